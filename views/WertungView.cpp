/*
 * Holds a rating's percentage and colour and paints them as a capsule bar through kapselbalken and
 * kapselbalkenZeichnen.
 */
#include "WertungView.h"

#include "Zeichnen.h"

#include <QPainter>

namespace {
constexpr qreal umrissabstand = 4;
}

WertungView::WertungView(QWidget* parent) : QWidget(parent) {}

void WertungView::drawaRect(int farbcode) {
    a = farbcode;
    switch (farbcode) {
    case 1:
        color = QColor(255, 0, 0);
        break;
    case 2:
        color = QColor(0, 0, 255);
        break;
    case 3:
        color = QColor(0, 255, 0);
        break;
    // The unknown code is still stored, so farbcode() may then not correspond to farbe().
    default:
        break;
    }
    update();
}

void WertungView::drawabalken(int prozent) {
    // Negative values stay as they are; kapselbalken treats them as nothing to draw. At 120 x 20,
    // 50 percent gives a fill 56 - 4 = 52 wide.
    m_value = prozent > 100 ? 100.0 : static_cast<double>(prozent);
    update();
}

QSize WertungView::sizeHint() const {
    return {120, 20};
}

void WertungView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    vonUntenLinks(painter, *this);
    kapselbalkenZeichnen(painter, kapselbalken(size(), m_value, m_maxValue, umrissabstand), color,
                         color);
}
