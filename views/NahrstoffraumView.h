#pragma once

#include <QWidget>

// Two pies side by side: on the left the recommended energy split (15 % protein, 55 %
// carbohydrate, 30 % fat), on the right the split the owner pushes in. Green is protein, blue
// carbohydrate, yellow fat. No labels, legend or frame: those belong to the window.
class NahrstoffraumView : public QWidget {
    Q_OBJECT

public:
    explicit NahrstoffraumView(QWidget* parent = nullptr);

    // Shares of the energy in percent. Call in this order; only wert3 redraws.
    void wert1(float proteinProzent);
    void wert2(float kohlenhydratProzent);
    void wert3(float fettProzent);
    // Gram amounts, kept for the owner; they do not change the drawing. Redraws.
    void grammkreisMitProtein(int protein, int kohlenhydraten, int fett);

    float proteinistwert() const { return m_proteinistwert; }
    float kohlenhydratistwert() const { return m_kohlenhydratistwert; }
    float fettistwert() const { return m_fettistwert; }
    int proteingramm() const { return aa; }
    int kohlenhydratgramm() const { return bb; }
    int fettgramm() const { return cc; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float a = 15;
    float b = 55;
    float c = 30;
    float m_proteinsollwert = a / 100;
    float m_kohlenhydratsollwert = b / 100;
    float m_fettsollwert = c / 100;
    float m_proteinistwert = m_proteinsollwert;
    float m_kohlenhydratistwert = m_kohlenhydratsollwert;
    float m_fettistwert = m_fettsollwert;
    int aa = 0;
    int bb = 0;
    int cc = 0;
};
