// A food file as the program reads it at start (own foods, plan, an imported database): the
// load either refuses the bytes with a reason and no records, or gives records with finite
// values that come back unchanged when written and read again. The reader for our own files
// accepts nothing the generic reader refuses and gives what it gives.
#include "ArchiveReader.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Pruefung.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir ordner;
    static const QString pfad = ordner.filePath(QStringLiteral("TafelratCustomnutr.daten"));
    {
        QFile datei(pfad);
        PRUEFEN(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        PRUEFEN(datei.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    const QByteArrayView bytes(data, qsizetype(size));
    if (const auto direkt = Lebensmittelarchiv::direktLesen(bytes)) {
        Lebensmittelverzeichnis generisch;
        try {
            generisch = Lebensmittelarchiv::auslesen(typedstream::ArchiveReader::read(
                QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
        } catch (const typedstream::ArchiveError& e) {
            verletzt("the direct reader accepts what the generic one refuses:", e.text());
        }
        PRUEFEN(gleich(*direkt, generisch));
    }

    const Lebensmittelspeicher::Ladung l = Lebensmittelspeicher::laden(pfad);
    if (l.fehler) {
        PRUEFEN(!l.fehler->isEmpty());
        PRUEFEN(l.daten.isEmpty());
        return 0;
    }
    for (const Datenmodul& d : l.daten)
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            PRUEFEN(std::isfinite(d.wert(Datenmodul::Feld(f))));
    const QByteArray wieder = Lebensmittelarchiv::schreiben(l.daten);
    PRUEFEN(gleich(Lebensmittelarchiv::lesen(wieder), l.daten));
    return 0;
}
