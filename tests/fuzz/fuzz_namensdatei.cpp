// The names file of an imported database on any bytes: every name read belongs to a key without
// a tab, neither holds a line break, and the names in the database's order are the names of the
// keys at those places.
#include "Lebensmittelspeicher.h"
#include "Pruefung.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lebensmittelspeicher::Datenbank db;
    for (const char* key : {"Apfel", "Birne", "Erbse (Konserve) ", "apfelmus", "Äpfel"})
        db.daten.insert(QString::fromUtf8(key), Datenmodul());
    Lebensmittelspeicher::namenLesen(QByteArrayView(data, qsizetype(size)), db);
    for (auto it = db.englischeNamen.cbegin(); it != db.englischeNamen.cend(); ++it) {
        PRUEFEN(!it.key().isEmpty());
        PRUEFEN(!it.key().contains(u'\t'), it.key());
        PRUEFEN(!it.key().contains(u'\n') && !it.value().contains(u'\n'), it.key());
    }
    PRUEFEN(db.englischeNamenInReihe.size() == db.daten.size());
    qsizetype i = 0;
    for (auto it = db.daten.keyBegin(); it != db.daten.keyEnd(); ++it, ++i) {
        const QString& inReihe = db.englischeNamenInReihe[i];
        if (!inReihe.isNull())
            PRUEFEN(db.englischeNamen.value(*it) == inReihe, *it);
    }
    return 0;
}
