/*
 * Stores the value and its limits as given and leaves all drawing to the shared capsule helpers,
 * called from paintEvent with the current size. Setting the maximum does not repaint, so when both
 * change, set it before the value.
 */
#include "CustomProgressIndicator.h"

#include "Zeichnen.h"

#include <QPainter>

namespace {
constexpr qreal umrissabstand = 1;
const QColor umrissfarbe{0, 0, 0};
const QColor fuellfarbe = QColor::fromRgbF(0.5, 0.5, 0.5);
} // namespace

CustomProgressIndicator::CustomProgressIndicator(QWidget* parent) : QWidget(parent) {}

void CustomProgressIndicator::setDoubleValue(double wert) {
    m_value = wert;
    // update() only queues a repaint, so several values set in a row are normally drawn once.
    update();
}

void CustomProgressIndicator::setMaxValue(double maximum) {
    m_maxValue = maximum;
}

void CustomProgressIndicator::setMinValue(double minimum) {
    m_minValue = minimum;
}

QSize CustomProgressIndicator::sizeHint() const {
    return {120, 14};
}

void CustomProgressIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    vonUntenLinks(painter, *this);
    kapselbalkenZeichnen(painter, kapselbalken(size(), m_value, m_maxValue, umrissabstand),
                         umrissfarbe, fuellfarbe);
}
