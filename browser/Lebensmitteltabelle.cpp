#include "Lebensmitteltabelle.h"

#include "Lokalisierung.h"

QString Lebensmitteltabelle::kennung(int spalte) {
    static const QStringList kennungen = {QStringLiteral("name"), QStringLiteral("eigen"),
                                          QStringLiteral("such")};
    return kennungen.value(spalte);
}

Lebensmitteltabelle::Lebensmitteltabelle(const QStringList& datenbank, const QStringList& eigene,
                                         const QStringList& treffer, QObject* parent)
    : QAbstractTableModel(parent), m_datenbank(datenbank), m_eigene(eigene), m_treffer(treffer) {}

void Lebensmitteltabelle::neuLaden() {
    beginResetModel();
    endResetModel();
}

void Lebensmitteltabelle::trefferGeaendert() {
    if (rowCount() > 0)
        emit dataChanged(index(0, Such), index(rowCount() - 1, Such), {Qt::DisplayRole});
}

const QStringList& Lebensmitteltabelle::liste(int spalte) const {
    switch (spalte) {
    case Eigen: return m_eigene;
    case Such: return m_treffer;
    default: return m_datenbank;
    }
}

std::optional<QString> Lebensmitteltabelle::eintrag(int spalte, int zeile) const {
    const QStringList& l = liste(spalte);
    if (spalte < 0 || spalte >= AnzahlSpalten || zeile < 0 || zeile >= l.size())
        return std::nullopt;
    return l[zeile];
}

int Lebensmitteltabelle::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_datenbank.size());
}

int Lebensmitteltabelle::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : AnzahlSpalten;
}

QVariant Lebensmitteltabelle::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    const auto e = eintrag(index.column(), index.row());
    return e ? lokalisiert(*e) : QString();
}

QVariant Lebensmitteltabelle::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titel = {QStringLiteral("Lebensmittel"), QStringLiteral("Eigene"),
                                      QStringLiteral("Suche")};
    return lokalisiert(titel.value(section));
}
