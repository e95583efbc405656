/*
 * Turns one computed overview of a period into table cells and headers. setzen replaces the stored
 * result as a whole, and every later request is answered from that copy without caching. data
 * passes the roles for number and text to wert and the background to farbcode; both tell the
 * averages row, which follows the last day, from the day rows. Shown text is formatted from the
 * same number that WertRolle hands out raw.
 */
#include "Uebersichtsmodell.h"

#include "Tagebuchexport.h"

#include <QColor>
#include <QCoreApplication>
#include <QLocale>

Uebersichtsmodell::Uebersichtsmodell(QObject* parent) : QAbstractTableModel(parent) {}

// The number of rows changes with the period, 8 for a week and 32 for a month of 31 days, so views
// are told to drop their indexes by a full reset.
void Uebersichtsmodell::setzen(Uebersichtsrechnung::Uebersicht uebersicht) {
    beginResetModel();
    m_uebersicht = std::move(uebersicht);
    endResetModel();
}

int Uebersichtsmodell::rowCount(const QModelIndex& parent) const {
    // A flat table has no children below a valid index. The averages row exists even before the
    // first setzen, with empty cells.
    return parent.isValid() ? 0 : int(m_uebersicht.tage.size()) + 1;
}

int Uebersichtsmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : anzahlSpalten;
}

// Expects a cell inside the table, which data has checked. An invalid QVariant marks an empty
// cell, so a day without entries differs from a day with 0 kcal.
QVariant Uebersichtsmodell::wert(int zeile, int spalte) const {
    if (zeile == durchschnittszeile()) {
        const Uebersichtsrechnung::Durchschnitt& d = m_uebersicht.durchschnitt;
        // The face column must be ruled out before the share lookup below, as its index would lie
        // one past the end of anteile.
        if (d.tage == 0 || spalte == spalteGesicht)
            return {};
        if (spalte == spalteEnergie)
            return d.energie;
        return d.anteile[size_t(spalte - ersteAnteilsspalte)].prozent;
    }
    const Planbewertung::Ergebnis& b = m_uebersicht.tage[zeile].bewertung;
    if (b.leer)
        return {};
    if (spalte == spalteEnergie)
        return b.energie;
    if (spalte == spalteGesicht)
        return gesichtsnummer(b.urteil);
    return b.anteile[size_t(spalte - ersteAnteilsspalte)].prozent;
}

std::optional<int> Uebersichtsmodell::farbcode(int zeile, int spalte) const {
    // Energy in kcal and the face carry no colour.
    if (spalte < ersteAnteilsspalte || spalte >= spalteGesicht)
        return std::nullopt;
    const size_t feld = size_t(spalte - ersteAnteilsspalte);
    if (zeile == durchschnittszeile())
        return m_uebersicht.durchschnitt.tage > 0 ? m_uebersicht.durchschnitt.anteile[feld].farbcode
                                                  : std::nullopt;
    const Planbewertung::Ergebnis& b = m_uebersicht.tage[zeile].bewertung;
    return b.leer ? std::nullopt : Planbewertung::farbcodeVon(b.anteile[feld].balken.stufe);
}

QVariant Uebersichtsmodell::data(const QModelIndex& index, int role) const {
    // checkIndex also compares row and column with the current table size, so the lookups below
    // need no bounds checks.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int zeile = index.row();
    const int spalte = index.column();
    switch (role) {
    case WertRolle:
        return wert(zeile, spalte);
    case Qt::DisplayRole: {
        const QVariant w = wert(zeile, spalte);
        if (!w.isValid())
            return {};
        if (spalte == spalteGesicht)
            return gesichtsname(w.toInt());
        // Truncated as the plan shows its kcal and its bars' lengths.
        const QString zahl = QLocale().toString(qint64(w.toFloat()));
        // A share of 99.9 reads 99 %, while WertRolle still gives 99.9.
        return spalte == spalteEnergie ? zahl : zahl + QStringLiteral(" %");
    }
    case Qt::BackgroundRole:
        if (const auto code = farbcode(zeile, spalte))
            return farbeVonCode(code);
        return {};
    case Qt::TextAlignmentRole:
        return spalte == spalteGesicht ? int(Qt::AlignCenter)
                                       : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant Uebersichtsmodell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical) {
        // Headers get a bare section number without checkIndex, so the range is tested here before
        // tage is indexed.
        if (section < 0 || section > durchschnittszeile())
            return {};
        if (section == durchschnittszeile())
            return QCoreApplication::translate("Tafelrat", "Durchschnitt");
        const QLocale locale;
        const QDate tag = m_uebersicht.tage[section].datum;
        return locale.dayName(tag.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') +
               locale.toString(tag, QLocale::ShortFormat);
    }
    if (section == spalteEnergie)
        return QCoreApplication::translate("Tafelrat", "Energie (kcal)");
    if (section == ersteAnteilsspalte)
        return QCoreApplication::translate("Tafelrat", "Energie (% Ziel)");
    if (section == spalteGesicht)
        return QCoreApplication::translate("Tafelrat", "Bewertung");
    // Section 1 was handled above, so section 2 asks for the name of field 1.
    if (section > ersteAnteilsspalte && section < spalteGesicht)
        return QStringLiteral("%1 (%)").arg(
            Tagebuchexport::wertname(Datenmodul::Feld(section - ersteAnteilsspalte)));
    return {};
}

QColor farbeVonCode(std::optional<int> farbcode) {
    // No code counts as 0 and yields an invalid colour.
    switch (farbcode.value_or(0)) {
    case 1:
        return QColor(255, 190, 190);
    case 2:
        return QColor(190, 205, 255);
    case 3:
        return QColor(190, 245, 190);
    default:
        return {};
    }
}

QString gesichtsname(int gesicht) {
    switch (gesicht) {
    case 1:
        return QCoreApplication::translate("Tafelrat", "gut");
    case 2:
        return QCoreApplication::translate("Tafelrat", "mittel");
    case 3:
        return QCoreApplication::translate("Tafelrat", "schlecht");
    default:
        return {};
    }
}
