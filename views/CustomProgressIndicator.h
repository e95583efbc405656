#pragma once

#include <QWidget>

// Plain grey bar in a black capsule outline, showing a value against a maximum (100 unless
// changed). The bar always starts at 0.
class CustomProgressIndicator : public QWidget {
    Q_OBJECT

public:
    explicit CustomProgressIndicator(QWidget* parent = nullptr);

    // Stored unchanged (no clamping: above the maximum the fill runs past the outline). Redraws.
    void setDoubleValue(double wert);
    // Stored only; no redraw.
    void setMaxValue(double maximum);
    void setMinValue(double minimum);

    double doubleValue() const { return m_value; }
    double maxValue() const { return m_maxValue; }
    double minValue() const { return m_minValue; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_value = 0;
    double m_maxValue = 100;
    double m_minValue = 0;
};
