#include "Lebensmitteltabelle.h"

#include "Lokalisierung.h"
#include "Suchtreffer.h"

#include <QMimeData>

#include <algorithm>

// A column outside the three gives an empty string, as value() does not fail on a bad index.
QString Lebensmitteltabelle::kennung(int spalte) {
    static const QStringList kennungen = {QStringLiteral("name"), QStringLiteral("eigen"),
                                          QStringLiteral("such")};
    return kennungen.value(spalte);
}

// The lists are held by reference and must outlive the model. The row count is formed last,
// because it reads the three references.
Lebensmitteltabelle::Lebensmitteltabelle(const QStringList& datenbank, const QStringList& eigene,
                                         const Suchtreffer& treffer, QObject* parent)
    : QAbstractTableModel(parent), m_datenbank(datenbank), m_eigene(eigene), m_treffer(treffer),
      m_zeilen(laengsteListe()) {}

int Lebensmitteltabelle::laengsteListe() const {
    return int(std::max({m_datenbank.size(), m_eigene.size(), m_treffer.size()}));
}

// A reset makes views drop their selection and current cell, which suits a change in any of the
// lists.
void Lebensmitteltabelle::neuLaden() {
    beginResetModel();
    m_zeilen = laengsteListe();
    endResetModel();
}

// Rows are only added or removed at the end, so indexes of the remaining rows stay valid. With 5
// rows and 8 hits, rows 5 to 7 are inserted; back at 5, the same rows are removed. The count
// changes between the begin and end calls, as Qt demands.
void Lebensmitteltabelle::trefferGeaendert() {
    const int zeilen = laengsteListe();
    if (zeilen > m_zeilen) {
        beginInsertRows({}, m_zeilen, zeilen - 1);
        m_zeilen = zeilen;
        endInsertRows();
    } else if (zeilen < m_zeilen) {
        beginRemoveRows({}, zeilen, m_zeilen - 1);
        m_zeilen = zeilen;
        endRemoveRows();
    }
    // The whole column is reported even when the row count stayed the same, since other names may
    // stand in it. Without rows there is no valid index to report.
    if (m_zeilen > 0)
        emit dataChanged(index(0, Such), index(m_zeilen - 1, Such), {Qt::DisplayRole});
}

// The row is checked against the list itself, not against m_zeilen, so a short column or a list
// that has just shrunk gives none. For a hit this is the name shown, not its key.
std::optional<QString> Lebensmitteltabelle::eintrag(int spalte, int zeile) const {
    if (zeile < 0)
        return std::nullopt;
    switch (spalte) {
    case Name:
        return zeile < m_datenbank.size() ? std::optional(m_datenbank[zeile]) : std::nullopt;
    case Eigen:
        return zeile < m_eigene.size() ? std::optional(m_eigene[zeile]) : std::nullopt;
    case Such:
        return zeile < m_treffer.size() ? std::optional(m_treffer.angezeigt(zeile)) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// Cells have no children, so a valid parent has no rows.
int Lebensmitteltabelle::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_zeilen;
}

int Lebensmitteltabelle::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : AnzahlSpalten;
}

QVariant Lebensmitteltabelle::data(const QModelIndex& index, int role) const {
    // The tooltip shows a name whole that its column cuts off.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const auto e = eintrag(index.column(), index.row());
    return e ? lokalisiert(*e) : QString();
}

QVariant Lebensmitteltabelle::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titel = {QStringLiteral(QT_TRANSLATE_NOOP("Tafelrat", "Lebensmittel")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("Tafelrat", "Eigene")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("Tafelrat", "Suche"))};
    return lokalisiert(titel.value(section));
}

// Empty cells can start a drag as well; mimeData then returns null and the view drops it.
Qt::ItemFlags Lebensmitteltabelle::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList Lebensmitteltabelle::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

// The topmost of the given rows counts, whatever their order. The indexes of a selected row can
// span all columns, so the column comes from m_ziehspalte. With rows 7 and 4 dragged from the own
// foods, the own food in row 4 is taken, or nothing if that list has only 3 entries.
QMimeData* Lebensmitteltabelle::mimeData(const QModelIndexList& indexes) const {
    int zeile = -1;
    for (const QModelIndex& i : indexes)
        if (i.isValid() && (zeile < 0 || i.row() < zeile))
            zeile = i.row();
    const int spalte = m_ziehspalte ? m_ziehspalte() : -1;
    if (zeile < 0)
        return nullptr;
    // The key, not the name shown: a search hit goes under its food's key.
    std::optional<QString> schluessel;
    switch (spalte) {
    case Name:
        schluessel = eintrag(Name, zeile);
        break;
    case Eigen:
        schluessel = eintrag(Eigen, zeile);
        break;
    case Such:
        if (zeile < m_treffer.size())
            schluessel = m_treffer.schluessel(zeile);
        break;
    default:
        break;
    }
    if (!schluessel)
        return nullptr;
    // The caller takes ownership of the returned object.
    auto* daten = new QMimeData;
    daten->setText(*schluessel);
    return daten;
}

Qt::DropActions Lebensmitteltabelle::supportedDragActions() const {
    return Qt::CopyAction;
}
