/*
 * Maps a range of decimal values onto the whole-number steps of a slider and keeps the exact value
 * beside the position.
 */
#include "FloatSlider.h"

#include "Ganzzahl.h"

#include <algorithm>
#include <cmath>

FloatSlider::FloatSlider(double minimum, double maximum, double schritt, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), m_minimum(minimum), m_schritt(schritt),
      m_wert(float(minimum)) {
    const int schritte = int(std::lround((maximum - minimum) / schritt));
    setRange(0, schritte);
    setSingleStep(1);
    setPageStep(std::max(1, schritte / 10));
    connect(this, &QSlider::valueChanged, this, [this](int pos) {
        if (m_setzt)
            return;
        // Computed in double and rounded once, so that step 180 of 0.01 is the float nearest
        // 1.8 and not 180 x 0.01f.
        m_wert = float(m_minimum + pos * m_schritt);
        emit floatValueChanged(m_wert);
    });
}

int FloatSlider::intValue() const {
    return abschneiden(m_wert);
}

void FloatSlider::setFloatValue(float wert) {
    m_wert = wert;
    // setValue emits valueChanged at once; the flag stops the handler from replacing the exact
    // value with the nearest step and reporting it.
    m_setzt = true;
    setValue(position(wert));
    m_setzt = false;
}

int FloatSlider::position(float wert) const {
    const double schritte = (double(wert) - m_minimum) / m_schritt;
    // NaN would pass through clamp, and lround has no defined result for it.
    if (std::isnan(schritte))
        return minimum();
    return int(std::lround(std::clamp(schritte, double(minimum()), double(maximum()))));
}
