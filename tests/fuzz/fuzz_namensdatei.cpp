// The names file of an imported database on any bytes: every name read belongs to a key of the
// database, holds no line break, and is found under its key.
#include "Lebensmittelspeicher.h"
#include "Pruefung.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lebensmittelverzeichnis daten;
    for (const char* key : {"Apfel", "Birne", "Erbse (Konserve) ", "apfelmus", "Äpfel"})
        daten.insert(QString::fromUtf8(key), Datenmodul());
    Lebensmittelspeicher::Datenbank db;
    db.daten = Naehrwerttafel(daten);
    Lebensmittelspeicher::namenLesen(QByteArrayView(data, qsizetype(size)), db);
    PRUEFEN(db.englischeNamen.anzahl() <= db.daten.size());
    for (qsizetype i = 0; i < db.daten.size(); ++i) {
        if (!db.englischeNamen.hat(i))
            continue;
        const QString name = db.englischeNamen.name(i);
        PRUEFEN(!name.contains(u'\n'), db.daten.schluessel(i));
        PRUEFEN(db.englischerName(db.daten.schluessel(i)) == name, db.daten.schluessel(i));
    }
    return 0;
}
