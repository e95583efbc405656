/*
 * Keeps a row of labels lined up with a table view's columns and writes an evaluation's sums into
 * them. modellPruefen() ties the line to the view's current model, spaltenAbgleichen() reads the
 * column identifiers from its header and makes the labels, and anordnen() places them from the
 * header's geometry. anzeigen() and anordnen() both find a label by its identifier, so the sums do
 * not depend on the order of the columns.
 */
#include "Planfusszeile.h"

#include "Plantabelle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>

#include <array>
#include <utility>

namespace {

// The value columns by identifier, with the decimals the table shows them with.
struct Wertspalte {
    const char* kennung;
    Datenmodul::Feld feld;
    int stellen;
};
// The order of the rows does not matter, since anzeigen() finds the label by `kennung` and the sum
// by `feld`. An identifier for which the model has no column is skipped there.
constexpr std::array<Wertspalte, Datenmodul::AnzahlFelder> wertspalten = {{
    {"kal", Datenmodul::Kal, 1},
    {"protein", Datenmodul::Protein, 1},
    {"fett", Datenmodul::Fett, 1},
    {"kh", Datenmodul::Kh, 1},
    {"bs", Datenmodul::Bs, 1},
    {"chol", Datenmodul::Chol, 1},
    {"na", Datenmodul::Na, 1},
    {"ka", Datenmodul::Ka, 1},
    {"ca", Datenmodul::Ca, 1},
    {"ph", Datenmodul::Ph, 1},
    {"ma", Datenmodul::Ma, 1},
    {"fe", Datenmodul::Fe, 2},
    {"vita", Datenmodul::Vita, 1},
    {"b1", Datenmodul::B1, 2},
    {"b2", Datenmodul::B2, 2},
    {"b6", Datenmodul::B6, 2},
    {"vitc", Datenmodul::Vitc, 1},
}};

const QString nameKennung = QStringLiteral("name");
const QString mengenKennung = QStringLiteral("menge");

} // namespace

Planfusszeile::Planfusszeile(QTableView* tabelle, QWidget* parent)
    : QWidget(parent), m_tabelle(tabelle), m_flaeche(new QWidget(this)) {
    setObjectName(QStringLiteral("planfusszeile"));
    QHeaderView* kopf = tabelle->horizontalHeader();
    connect(kopf, &QHeaderView::sectionResized, this, &Planfusszeile::anordnen);
    connect(kopf, &QHeaderView::sectionMoved, this, &Planfusszeile::anordnen);
    connect(kopf, &QHeaderView::geometriesChanged, this, &Planfusszeile::anordnen);
    connect(tabelle->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &Planfusszeile::anordnen);
    // The line's place depends on where the viewport lies, which can change without any header
    // signal, for instance when the vertical header grows wider. Its own events pass through the
    // same filter.
    tabelle->installEventFilter(this);
    tabelle->viewport()->installEventFilter(this);
    installEventFilter(this);
    setFixedHeight(fontMetrics().height() + 8);
    modellPruefen();
}

// Called from the constructor, on show and before sums are written, because a view emits no signal
// when it is given another model. When the model is the same it returns at once.
void Planfusszeile::modellPruefen() {
    QAbstractItemModel* modell = m_tabelle->model();
    if (modell == m_modell)
        return;
    // `m_modell` is a QPointer and turns null when the model is destroyed, so a dead model is not
    // touched here. Without the disconnect, a replaced model that lives on would still trigger the
    // matching of columns.
    if (m_modell)
        disconnect(m_modell, nullptr, this, nullptr);
    m_modell = modell;
    if (modell) {
        connect(modell, &QAbstractItemModel::headerDataChanged, this,
                &Planfusszeile::spaltenAbgleichen);
        connect(modell, &QAbstractItemModel::columnsInserted, this,
                &Planfusszeile::spaltenAbgleichen);
        connect(modell, &QAbstractItemModel::columnsRemoved, this,
                &Planfusszeile::spaltenAbgleichen);
        connect(modell, &QAbstractItemModel::modelReset, this, &Planfusszeile::spaltenAbgleichen);
    }
    spaltenAbgleichen();
}

void Planfusszeile::spaltenAbgleichen() {
    QAbstractItemModel* modell = m_modell;
    m_kennungen.clear();
    const int spalten = modell ? modell->columnCount() : 0;
    for (int s = 0; s < spalten; ++s) {
        const QString kennung =
            modell->headerData(s, Qt::Horizontal, Plantabelle::KennungRolle).toString();
        // Appended before the check below, even when empty, so that the index in `m_kennungen`
        // stays the logical column. Labels already made are reused, which keeps their text over a
        // model reset.
        m_kennungen << kennung;
        if (kennung.isEmpty() || m_felder.contains(kennung))
            continue;
        auto* label = new QLabel(m_flaeche);
        label->setObjectName(QStringLiteral("summe") + kennung);
        label->setAlignment(kennung == nameKennung ? Qt::AlignLeft | Qt::AlignVCenter
                                                   : Qt::AlignRight | Qt::AlignVCenter);
        QFont fett = label->font();
        fett.setBold(true);
        label->setFont(fett);
        m_felder.insert(kennung, label);
    }
    if (QLabel* name = m_felder.value(nameKennung))
        name->setText(QCoreApplication::translate("Tafelrat", "Summe"));
    // A label added to a parent already on screen starts hidden; anordnen() makes it visible and
    // gives it its place.
    anordnen();
}

void Planfusszeile::anzeigen(const Planbewertung::Ergebnis& e) {
    // The table may have been given its model after this line was made.
    modellPruefen();
    // The default locale sets the separators: in German, 1234.56 with one decimal reads "1.234,6".
    const QLocale ort;
    if (QLabel* menge = m_felder.value(mengenKennung))
        menge->setText(ort.toString(e.menge, 'f', 1));
    for (const Wertspalte& w : wertspalten)
        if (QLabel* label = m_felder.value(QLatin1String(w.kennung)))
            label->setText(ort.toString(e.summen[size_t(w.feld)], 'f', w.stellen));
}

bool Planfusszeile::eventFilter(QObject* objekt, QEvent* ereignis) {
    // By the time these events arrive the widget already has its new geometry, so it can be
    // measured here. The event is not consumed; the base class lets it go on to its receiver.
    if (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::Move ||
        ereignis->type() == QEvent::Show)
        anordnen();
    if (objekt == this && ereignis->type() == QEvent::Show)
        modellPruefen();
    return QWidget::eventFilter(objekt, ereignis);
}

void Planfusszeile::anordnen() {
    const QWidget* ansicht = m_tabelle->viewport();
    // The viewport's left edge in this widget; both may have different parents.
    const QPoint links = mapFromGlobal(ansicht->mapToGlobal(QPoint(0, 0)));
    m_flaeche->setGeometry(links.x(), 0, ansicht->width(), height());
    const QHeaderView* kopf = m_tabelle->horizontalHeader();
    // `s` is a logical column, and the header maps it to its current position, so moved columns
    // need no change to `m_kennungen`.
    for (int s = 0; s < m_kennungen.size(); ++s) {
        QLabel* label = m_felder.value(m_kennungen[s]);
        if (!label)
            continue;
        // A column scrolled out of the table takes its sum with it.
        const int x = kopf->sectionViewportPosition(s);
        // Part of a column is enough: at x = -40 with a width of 100, 60 pixels still show. Its
        // label starts at -37 with a width of 94, and `m_flaeche` cuts off the part left of the
        // viewport.
        const bool sichtbar = !kopf->isSectionHidden(s) && kopf->sectionSize(s) > 0 &&
                              x + kopf->sectionSize(s) > 0 && x < ansicht->width();
        label->setVisible(sichtbar);
        if (sichtbar)
            label->setGeometry(x + 3, 0, qMax(0, kopf->sectionSize(s) - 6), height());
    }
}
