#pragma once

#include <QColor>
#include <QWidget>

// Horizontal rating bar: a capsule outline with an inner fill showing 0 to 100 percent in the
// colour of the rating. The owner decides value and colour; the view only draws them.
class WertungView : public QWidget {
    Q_OBJECT

public:
    explicit WertungView(QWidget* parent = nullptr);

    // Colour code 1 red, 2 blue, 3 green; any other code keeps the colour. Redraws.
    void drawaRect(int farbcode);
    // Percent, already truncated by the caller; above 100 counts as 100, 0 or below draws
    // nothing. Redraws.
    void drawabalken(int prozent);

    double wert() const { return m_value; }
    double maximum() const { return m_maxValue; }
    QColor farbe() const { return color; }
    int farbcode() const { return a; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_value = 0;
    double m_maxValue = 100;
    QColor color{0, 0, 255};
    int a = 0;
};
