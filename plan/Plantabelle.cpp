/*
 * Turns the day's plan and the foods' records into a table without keeping a copy of either: each
 * cell is worked out when the view asks for it, by looking up the entry of the row and then its
 * food by key. Changes flow the other way as signals: setData and dropMimeData only report what
 * was typed or dropped, and the table alters when the plan or the foods announce a change. A
 * changed set of entries resets the model, while changed amounts or foods only refresh cells. The
 * plan and the foods are held by reference and must outlive the table.
 */
#include "Plantabelle.h"

#include "Einheiten.h"
#include "Kennzeichenerklaerung.h"
#include "Lebensmittelbestand.h"
#include "Lokalisierung.h"
#include "Mengeneingabe.h"
#include "Mengenrechnung.h"
#include "Tagesplan.h"

#include <QCoreApplication>

#include <QLocale>
#include <QMimeData>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int nameSpalte = 0;
constexpr int mengenSpalte = 1;
constexpr int mahlzeitSpalte = 2;
constexpr int ersteWertspalte = 3;
// With 17 values and four marks, the marks begin at column 3 + 17 = 20 and the table has 24
// columns. Cells and headers turn a column into a field or mark by subtracting these starts, so
// the enumerations, the titles and kennungen must keep the same order.
constexpr int ersteKennzeichenspalte = ersteWertspalte + Datenmodul::AnzahlFelder;
constexpr int anzahlSpalten = ersteKennzeichenspalte + Datenmodul::AnzahlKennzeichen;

// einheit must point to a string even when there is no unit, since headerData reads its first
// character.
struct Spaltentitel {
    const char* titel;
    const char* einheit; // empty for none
};

// The columns before and after the values; the values' titles are the stored values' names.
const std::array<Spaltentitel, ersteWertspalte + Datenmodul::AnzahlKennzeichen> titel = {{
    {QT_TRANSLATE_NOOP("Tafelrat", "Lebensmittel"), ""},
    {QT_TRANSLATE_NOOP("Tafelrat", "Menge"), "g"},
    {QT_TRANSLATE_NOOP("Tafelrat", "Mahlzeit"), ""},
    {QT_TRANSLATE_NOOP("Tafelrat", "Übergewicht"), ""},
    {QT_TRANSLATE_NOOP("Tafelrat", "Diabetes"), ""},
    {QT_TRANSLATE_NOOP("Tafelrat", "Gicht"), ""},
    {QT_TRANSLATE_NOOP("Tafelrat", "HKK"), ""},
}};

// Two decimals for the trace values, one for everything else.
int nachkommastellen(Datenmodul::Feld feld) {
    switch (feld) {
    case Datenmodul::Fe:
    case Datenmodul::B1:
    case Datenmodul::B2:
    case Datenmodul::B6:
        return 2;
    default:
        return 1;
    }
}

} // namespace

// headerData indexes this list by column number, so it needs exactly anzahlSpalten names in column
// order.
const QStringList& Plantabelle::kennungen() {
    static const QStringList k = {
        QStringLiteral("name"),     QStringLiteral("menge"),   QStringLiteral("mahlzeit"),
        QStringLiteral("kal"),      QStringLiteral("protein"), QStringLiteral("fett"),
        QStringLiteral("kh"),       QStringLiteral("bs"),      QStringLiteral("chol"),
        QStringLiteral("na"),       QStringLiteral("ka"),      QStringLiteral("ca"),
        QStringLiteral("ph"),       QStringLiteral("ma"),      QStringLiteral("fe"),
        QStringLiteral("vita"),     QStringLiteral("b1"),      QStringLiteral("b2"),
        QStringLiteral("b6"),       QStringLiteral("vitc"),    QStringLiteral("uebergewicht"),
        QStringLiteral("diabetes"), QStringLiteral("gicht"),   QStringLiteral("hkk")};
    return k;
}

Plantabelle::Plantabelle(const Tagesplan& plan, const Lebensmittelbestand& bestand, QObject* parent)
    : QAbstractTableModel(parent), m_plan(plan), m_bestand(bestand) {
    // The plan has changed already when it says so: a reset is the one way to follow a change
    // of the rows afterwards.
    connect(&plan, &Tagesplan::eintraegeGeaendert, this, [this] {
        beginResetModel();
        endResetModel();
    });
    // The whole row is refreshed, as the food's values are scaled by the amount. Unlike a reset,
    // this keeps the view's selection and current cell.
    connect(&plan, &Tagesplan::mengeGeaendert, this, [this](int zeile) {
        emit dataChanged(index(zeile, 0), index(zeile, anzahlSpalten - 1));
    });
    // A changed or deleted own food can alter names, values and marks, but it adds or removes no
    // row by itself, so refreshing the cells is enough.
    connect(&bestand, &Lebensmittelbestand::eigenesGeaendert, this,
            &Plantabelle::alleZeilenGeaendert);
    connect(&bestand, &Lebensmittelbestand::eigenesEntfernt, this,
            &Plantabelle::alleZeilenGeaendert);
}

// Tooltips and the text an editor starts with depend on this function, so all rows are announced
// as changed.
void Plantabelle::setPortionsgewicht(Portionsgewicht portionsgewicht) {
    m_portionsgewicht = std::move(portionsgewicht);
    alleZeilenGeaendert();
}

// Gives nothing if the entry was not entered in portions or the food's portion has no usable
// weight; the cell then speaks in grams alone.
std::optional<QString> Plantabelle::inPortionen(const Planeintrag& eintrag) const {
    if (!eintrag.portion || !m_portionsgewicht)
        return std::nullopt;
    const std::optional<float> gramm = m_portionsgewicht(eintrag);
    // Written as a negation so that a weight that is no number is turned away as well as zero and
    // negative ones, before it is divided by.
    if (!gramm || !(*gramm > 0))
        return std::nullopt;
    // Rounded to two decimals: 60 g at 30 g a portion is 2, and 50 g is 1.666…, times 100 rounds
    // to 167, so 1.67.
    const float anzahl = std::round(eintrag.menge / *gramm * 100) / 100;
    return QStringLiteral("%1 %2").arg(Mengeneingabe::anzeigen(anzahl), *eintrag.portion);
}

void Plantabelle::alleZeilenGeaendert() {
    // An empty table has no last row; the index for row -1 would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, anzahlSpalten - 1));
}

int Plantabelle::rowCount(const QModelIndex& parent) const {
    // A cell has no children, which Qt expects a table model to say by returning 0 for a valid
    // parent.
    return parent.isValid() ? 0 : int(m_plan.eintraege().size());
}

int Plantabelle::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : anzahlSpalten;
}

// The row must exist; data checks that first. Amount and meal come from the entry and need no
// food. For an unknown food the name cell shows the key, the marks stay blank and the values are
// 0.
QString Plantabelle::anzeige(int spalte, int zeile) const {
    const Planeintrag& eintrag = m_plan.eintraege()[zeile];
    if (spalte == mengenSpalte)
        return Mengeneingabe::anzeigen(eintrag.menge);
    if (spalte == mahlzeitSpalte)
        return mahlzeitName(eintrag.mahlzeit);
    const Datenmodul* r = m_bestand.lebensmittel(eintrag.schluessel);
    if (spalte == nameSpalte)
        return r ? lokalisiert(r->name().value_or(QString()))
                 : QCoreApplication::translate("Tafelrat", "%1 (unbekannt)")
                       .arg(eintrag.schluessel);
    // Tested before the values, because what is left below is taken for a field. Column 20 is mark
    // 0; column 5 is field 5 - 3 = 2.
    if (spalte >= ersteKennzeichenspalte)
        return r ? r->kennzeichen(Datenmodul::Kennzeichen(spalte - ersteKennzeichenspalte))
                       .value_or(QString())
                 : QString();
    const auto feld = Datenmodul::Feld(spalte - ersteWertspalte);
    const float wert = r ? Mengenrechnung::malAnteil(r->wert(feld), eintrag.menge) : 0.0f;
    // The decimals depend on the field, not on the value: an unknown food's zero has two decimals
    // under iron and one under energy.
    return QLocale().toString(double(wert), 'f', nachkommastellen(feld));
}

QVariant Plantabelle::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::ToolTipRole:
        // An amount without portions falls through both tests and ends without a tooltip.
        if (index.column() == mengenSpalte)
            if (const auto portionen = inPortionen(m_plan.eintraege()[index.row()]))
                return QCoreApplication::translate("Tafelrat", "%1 (%2 g)")
                    .arg(*portionen, anzeige(mengenSpalte, index.row()));
        if (index.column() == nameSpalte &&
            !m_bestand.lebensmittel(m_plan.eintraege()[index.row()].schluessel))
            return QCoreApplication::translate("Tafelrat",
                                               "Dieses Lebensmittel steht in keiner Datenbank; es "
                                               "zählt in der Auswertung mit 0.");
        return {};
    // The editor opens with the portions, such as "2 Scheibe", while the cell itself shows grams.
    // Whoever handles mengeEingegeben must therefore be able to read both forms.
    case Qt::EditRole:
        if (index.column() == mengenSpalte)
            if (const auto portionen = inPortionen(m_plan.eintraege()[index.row()]))
                return *portionen;
        return anzeige(index.column(), index.row());
    case Qt::DisplayRole:
        return anzeige(index.column(), index.row());
    case Qt::TextAlignmentRole:
        if (index.column() == nameSpalte || index.column() == mahlzeitSpalte)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        if (index.column() >= ersteKennzeichenspalte)
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool Plantabelle::setData(const QModelIndex& index, const QVariant& value, int role) {
    // An invalid index has column -1 and is refused by the column test.
    if (role != Qt::EditRole || index.column() != mengenSpalte || index.row() >= rowCount())
        return false;
    // The plan decides; a taken amount comes back through its change signal.
    emit mengeEingegeben(index.row(), value.toString());
    // True means that the text was handed on, not that the amount was accepted. A refused text
    // leaves the plan, and so the cell, as it was.
    return true;
}

QVariant Plantabelle::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= anzahlSpalten)
        return {};
    // Answered before the next test, which turns away all roles but display and tooltip.
    if (role == KennungRolle)
        return kennungen()[section];
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // A mark column's tooltip says what its marks mean.
    if (role == Qt::ToolTipRole && section >= ersteKennzeichenspalte)
        return Kennzeichenerklaerung::erklaerung(
            Datenmodul::Kennzeichen(section - ersteKennzeichenspalte));
    // titel leaves out the value columns, so a mark's place in it is the column less 17: column 20
    // gives 3, the first mark, and column 23 gives 6, the last.
    const Spaltentitel t =
        section < ersteWertspalte ? titel[size_t(section)]
        : section < ersteKennzeichenspalte
            ? Spaltentitel{Einheiten::name(Datenmodul::Feld(section - ersteWertspalte)),
                           Einheiten::einheit(Datenmodul::Feld(section - ersteWertspalte))}
            : titel[size_t(section - Datenmodul::AnzahlFelder)];
    QString text = lokalisiert(QString::fromUtf8(t.titel));
    if (*t.einheit)
        text += QStringLiteral("\n(%1)").arg(QString::fromUtf8(t.einheit));
    return text;
}

Qt::ItemFlags Plantabelle::flags(const QModelIndex& index) const {
    // Everywhere a drop is taken: onto a row, between rows and below the last one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f =
        Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    // The same column setData accepts.
    if (index.column() == mengenSpalte)
        f |= Qt::ItemIsEditable;
    return f;
}

QStringList Plantabelle::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

// The view passes one index per selected cell, in no promised order. The topmost row is looked for
// and only its food is carried, even if several rows are selected. The caller takes ownership of
// the returned object.
QMimeData* Plantabelle::mimeData(const QModelIndexList& indexes) const {
    int zeile = -1;
    for (const QModelIndex& i : indexes)
        if (i.isValid() && (zeile < 0 || i.row() < zeile))
            zeile = i.row();
    if (zeile < 0 || zeile >= rowCount())
        return nullptr;
    auto* daten = new QMimeData;
    daten->setText(m_plan.eintraege()[zeile].schluessel);
    return daten;
}

// Only copying is offered, because after a move Qt's view would remove the dragged rows itself.
// The plan does the moving: einfuegen takes the earlier entry of the food out when it puts in the
// new one.
Qt::DropActions Plantabelle::supportedDragActions() const {
    return Qt::CopyAction;
}

Qt::DropActions Plantabelle::supportedDropActions() const {
    return Qt::CopyAction;
}

// Qt passes a valid parent for a drop onto a cell, a row number for one between rows, and -1 for
// both row and column on empty space. The text is passed on as a key just as it came.
bool Plantabelle::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                               const QModelIndex& parent) {
    if (action == Qt::IgnoreAction || !data->hasText())
        return false;
    // Dropped onto a row, the food lands after it, in its meal; between rows it lands there;
    // below the last row, at the end of the chosen meal.
    Tagesplan::Stelle stelle;
    if (parent.isValid() && parent.row() < rowCount()) {
        stelle.mahlzeit = m_plan.eintraege()[parent.row()].mahlzeit;
        stelle.position = 0;
        // Counts the meal's entries up to and including the row hit, which is the place after it.
        // If the meal has rows 2 to 4 and the drop hits row 3, rows 2 and 3 give position 2.
        for (int zeile = 0; zeile <= parent.row(); ++zeile)
            if (m_plan.eintraege()[zeile].mahlzeit == stelle.mahlzeit)
                ++stelle.position;
    } else if (row >= 0) {
        stelle = m_plan.stelleVor(std::clamp(row, 0, rowCount()));
    } else {
        // The largest number stands for the end; Tagesplan::einfuegen clamps it to the meal's
        // count.
        stelle = {m_plan.mahlzeit(), std::numeric_limits<int>::max()};
    }
    emit einfuegenGewuenscht(data->text(), stelle.mahlzeit, stelle.position);
    return true;
}
