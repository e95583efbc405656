#pragma once

#include <QSlider>

// A horizontal slider over a float range in fixed steps (kilograms in halves, metres in
// hundredths). It keeps the float it was last given or moved to, so a value set from a text
// field reads back exactly even where it falls between two steps.
class FloatSlider : public QSlider {
    Q_OBJECT
public:
    FloatSlider(double minimum, double maximum, double schritt, QWidget* parent = nullptr);

    float floatValue() const { return m_wert; }
    // The value truncated to a whole number.
    int intValue() const;
    // Sets the value and the nearest step's position without sending floatValueChanged.
    void setFloatValue(float wert);

signals:
    // The user moved the slider, by mouse or keyboard.
    void floatValueChanged(float wert);

private:
    int position(float wert) const;

    double m_minimum;
    double m_schritt;
    float m_wert;
    bool m_setzt = false;
};
