// The names file of an imported database on any bytes: every name read has a key without a tab
// and neither holds a line break.
#include "Lebensmittelspeicher.h"
#include "Pruefung.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer datei(&bytes);
    PRUEFEN(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    const QHash<QString, QString> namen = Lebensmittelspeicher::namenLesen(datei);
    for (auto it = namen.cbegin(); it != namen.cend(); ++it) {
        PRUEFEN(!it.key().isEmpty());
        PRUEFEN(!it.key().contains(u'\t'), it.key());
        PRUEFEN(!it.key().contains(u'\n') && !it.value().contains(u'\n'), it.key());
    }
    return 0;
}
