/*
 * Translates between a food's key and its shown name through two parallel lists, where one index
 * stands for one food.
 */
#include "Lebensmittelname.h"

#include "Lebensmittelbestand.h"

namespace Lebensmittelname {

QString anzeigen(const Lebensmittelbestand& bestand, const QString& schluessel) {
    const auto& liste = bestand.datenbankliste();
    const qsizetype i = liste.schluessel.indexOf(schluessel);
    // An own food is not in the database list and comes back unchanged, as its name is its key.
    return i >= 0 && i < liste.angezeigt.size() ? liste.angezeigt[i] : schluessel;
}

std::optional<QString> schluessel(const Lebensmittelbestand& bestand, const QString& name) {
    const auto& liste = bestand.datenbankliste();
    // Both sources are searched exactly before case is ignored, so an own food spelled exactly
    // wins over a database name differing in case.
    for (const Qt::CaseSensitivity fall : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (qsizetype i = 0; i < liste.angezeigt.size() && i < liste.schluessel.size(); ++i)
            if (liste.angezeigt[i].compare(name, fall) == 0)
                return liste.schluessel[i];
        for (const QString& eigenes : bestand.eigeneliste())
            if (eigenes.compare(name, fall) == 0)
                return eigenes;
    }
    return std::nullopt;
}

} // namespace Lebensmittelname
