#pragma once

// Checks inside a fuzz target: a broken property ends the run as a crash does, so that libFuzzer
// keeps the input and the replay fails on it.

#include "Datenmodul.h"

#include <QByteArray>
#include <QString>

#include <bit>
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void verletzt(const char* was, const QString& wie = QString()) {
    std::fprintf(stderr, "property broken: %s %s\n", was, wie.toLocal8Bit().constData());
    std::abort();
}

#define PRUEFEN(bedingung, ...)                                                                    \
    do {                                                                                           \
        if (!(bedingung))                                                                          \
            verletzt(#bedingung __VA_OPT__(, ) __VA_ARGS__);                                       \
    } while (false)

// The same keys, names, marks and values, bit for bit.
inline bool gleich(const Lebensmittelverzeichnis& a, const Lebensmittelverzeichnis& b) {
    if (a.keys() != b.keys())
        return false;
    for (auto it = a.cbegin(), jt = b.cbegin(); it != a.cend(); ++it, ++jt) {
        const Datenmodul& x = it.value();
        const Datenmodul& y = jt.value();
        if (x.name() != y.name())
            return false;
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            if (std::bit_cast<quint32>(x.wert(Datenmodul::Feld(f))) !=
                std::bit_cast<quint32>(y.wert(Datenmodul::Feld(f))))
                return false;
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            if (x.kennzeichen(Datenmodul::Kennzeichen(k)) !=
                y.kennzeichen(Datenmodul::Kennzeichen(k)))
                return false;
    }
    return true;
}
