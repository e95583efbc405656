#pragma once

#include <QWidget>

class NahrstoffraumView;
class QBoxLayout;
class QLabel;

// The energy split with its two captions. The circles sit 45 points above the view's middle with
// a radius of a fifth of its width, so the view is kept narrow enough for its height, centred;
// the captions stand under the circles and are never cut off at the bottom.
class Kreisrahmen : public QWidget {
public:
    static constexpr int unterrand = 90;

    // Takes the view and both captions as its children.
    Kreisrahmen(NahrstoffraumView* kreis, QLabel* links, QLabel* rechts);

    QSize sizeHint() const override { return {400, 250}; }
    QSize minimumSizeHint() const override { return {200, 170}; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    NahrstoffraumView* m_kreis;
    QLabel* m_links;
    QLabel* m_rechts;
};

// The legend of the slices' colours, centred in a row: protein, carbohydrate, fat.
QBoxLayout* energielegende(const QString& eiweiss, const QString& kohlenhydrate,
                           const QString& fett);
