/*
 * Positions the pie view and its two captions by hand on every resize, and separately builds the
 * colour legend as a layout for the caller to install. The positions rest on the same geometry as
 * naehrstofftorten, with a radius of a fifth of the width and centres 45 above the middle, so the
 * two must change together. The captions lie over the lower part of the pie view, which keeps the
 * full height.
 */
#include "Kreisrahmen.h"

#include "NahrstoffraumView.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

Kreisrahmen::Kreisrahmen(NahrstoffraumView* kreis, QLabel* links, QLabel* rechts)
    : m_kreis(kreis), m_links(links), m_rechts(rechts) {
    for (QWidget* w : {static_cast<QWidget*>(kreis), static_cast<QWidget*>(links),
                       static_cast<QWidget*>(rechts)})
        w->setParent(this);
    links->setAlignment(Qt::AlignCenter);
    rechts->setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Kreisrahmen::resizeEvent(QResizeEvent*) {
    // The radius breite / 5 must fit into height() / 2 - 45, the room above the centres, hence 2.5
    // * (height() - 90). A height of 250 allows 400, a height of 170 only 200.
    const int breite = std::max(0, std::min(width(), int(2.5 * (height() - unterrand))));
    const int x = (width() - breite) / 2;
    m_kreis->setGeometry(x, 0, breite, height());
    // Level with the circles' lowest point or below it, but inside the frame.
    const int radius = breite / 5;
    const int zeile = m_links->sizeHint().height();
    // At 400 x 250 this is 125 - 45 + 80 + 6 = 166, six below the circles. The inner max keeps
    // clamp's upper bound from dropping below its lower one, which would be undefined.
    const int y = std::clamp(height() / 2 - 45 + radius + 6, 0, std::max(0, height() - zeile));
    m_links->setGeometry(x, y, breite / 2, zeile);
    m_rechts->setGeometry(x + breite / 2, y, breite - breite / 2, zeile);
}

namespace {

// A coloured square with a name.
QWidget* legendeneintrag(const QColor& farbe, const QString& name) {
    auto* eintrag = new QWidget;
    auto* layout = new QHBoxLayout(eintrag);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* feld = new QLabel;
    feld->setFixedSize(14, 14);
    feld->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(farbe.name()));
    layout->addWidget(feld);
    layout->addWidget(new QLabel(name));
    return eintrag;
}

} // namespace

QBoxLayout* energielegende(const QString& eiweiss, const QString& kohlenhydrate,
                           const QString& fett) {
    auto* legende = new QHBoxLayout;
    legende->addStretch();
    // The colours must match those of the slices in Naehrstofftorten.cpp.
    legende->addWidget(legendeneintrag(QColor(0, 255, 0), eiweiss));
    legende->addWidget(legendeneintrag(QColor(0, 0, 255), kohlenhydrate));
    legende->addWidget(legendeneintrag(QColor(255, 255, 0), fett));
    legende->addStretch();
    return legende;
}
