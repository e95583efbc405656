// The Swiss importer on any text: it refuses the file with a message, or gives foods whose keys
// are their names, whose names are fit to show and to go into the names file, whose values are
// finite numbers a food can have, and which survive the food file unchanged.
#include "Lebensmittelarchiv.h"
#include "Pruefung.h"
#include "SchweizerImport.h"

#include <cmath>
#include <cstdint>

namespace {

// A German name made unique by its ID has that added: the name itself is at most 200 long.
bool zeigbar(QString name) {
    for (const QChar c : std::as_const(name))
        if (c.category() == QChar::Other_Control)
            return false;
    if (const qsizetype id = name.lastIndexOf(QStringLiteral(" (ID ")); id > 0)
        name.truncate(id);
    return !name.isEmpty() && name.toUcs4().size() <= 200;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SchweizerImport::Ergebnis e;
    try {
        e = SchweizerImport::lesen(QByteArrayView(data, qsizetype(size)));
    } catch (const Importfehler& f) {
        PRUEFEN(!f.meldung().isEmpty());
        return 0;
    }
    PRUEFEN(!e.daten.isEmpty());
    for (auto it = e.daten.cbegin(); it != e.daten.cend(); ++it) {
        PRUEFEN(it.value().name() == it.key(), it.key());
        PRUEFEN(zeigbar(it.key()), it.key());
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f) {
            const float w = it.value().wert(Datenmodul::Feld(f));
            PRUEFEN(std::isfinite(w) && w >= 0, it.key());
        }
    }
    for (auto it = e.englisch.cbegin(); it != e.englisch.cend(); ++it) {
        PRUEFEN(e.daten.contains(it.key()), it.key());
        PRUEFEN(zeigbar(it.value()), it.value());
    }
    PRUEFEN(gleich(Lebensmittelarchiv::lesen(Lebensmittelarchiv::schreiben(e.daten)), e.daten));
    return 0;
}
