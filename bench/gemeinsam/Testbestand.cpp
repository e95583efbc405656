/*
 * Builds food databases of a requested size by repeating a list of template foods under numbered
 * names. The templates are read from the Swiss table or, if that gives none, generated; vorlagen
 * decides this once per process. bestand fills one database per size and keeps it, and einrichten
 * installs such a database on disk. A table that cannot be parsed or a failed installation ends
 * the process with code 1.
 */
#include "Testbestand.h"

#include "Importinstallation.h"
#include "SchweizerImport.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace Testbestand {
namespace {

struct Vorlage {
    QString name;
    QString englisch;
    Datenmodul werte;
};

std::vector<Vorlage> ausSchweizerTabelle() {
    std::vector<Vorlage> v;
    const QByteArray& text = schweizerTabelle();
    if (text.isEmpty())
        return v;
    try {
        const SchweizerImport::Ergebnis e = SchweizerImport::lesen(QByteArrayView(text));
        for (auto it = e.daten.cbegin(); it != e.daten.cend(); ++it)
            v.push_back({it.key(), e.englisch.value(it.key()), it.value()});
    } catch (const Importfehler& f) {
        // Ending here prevents a fallback to synthetic foods while herkunft still names the table.
        std::fprintf(stderr, "Swiss table unreadable: %s\n", qUtf8Printable(f.text()));
        std::exit(1);
    }
    return v;
}

std::vector<Vorlage> synthetisch() {
    static const char* silben[] = {"Ap",   "fel", "Bir", "ne",    "Kar",   "tof",  "Lin", "sen",
                                   "Brot", "Kä",  "se",  "Wurst", "Milch", "Reis", "Nu",  "del",
                                   "Öl",   "Grü", "ße",  "Tee",   "Zu",    "cker", "Ei",  "Mus"};
    static const char* zusaetze[] = {", roh", ", gekocht", " (Konserve)", ", getrocknet", ""};
    static const char* marken[] = {"+", "0", "-"};
    std::vector<Vorlage> v;
    for (int i = 0; i < 1000; ++i) {
        // i is split into three base-24 digits, shifted by 0, 7 and 14 places, so each i gets its
        // own triple of syllables. For i = 30 the digits 6, 1, 0 pick Lin, Brot and Nu, which
        // gives "Linbrotnu, roh".
        QString name;
        for (int n = i, s = 0; s < 3; ++s, n /= 24)
            name += QString::fromUtf8(silben[(n + s * 7) % 24]);
        name = name.left(1).toUpper() + name.mid(1).toLower() + QString::fromUtf8(zusaetze[i % 5]);
        Datenmodul d;
        // The remainder keeps the values between 0 and 996/7, about 142.3; i = 30 gives 113/7,
        // about 16.1, for field 0.
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            d.setWert(Datenmodul::Feld(f), float((i * 37 + f * 11) % 997) / 7.0f);
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            d.setKennzeichen(Datenmodul::Kennzeichen(k), QString::fromLatin1(marken[(i + k) % 3]));
        v.push_back({name, QStringLiteral("Food %1").arg(name), d});
    }
    return v;
}

const std::vector<Vorlage>& vorlagen() {
    static const std::vector<Vorlage> v = [] {
        auto s = ausSchweizerTabelle();
        return s.empty() ? synthetisch() : s;
    }();
    return v;
}

} // namespace

const QByteArray& schweizerTabelle() {
    static const QByteArray text = [] {
        const QString pfad = qEnvironmentVariable("TAFELRAT_SCHWEIZ_CSV");
        QFile f(pfad);
        return !pfad.isEmpty() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return text;
}

QString herkunft() {
    return schweizerTabelle().isEmpty() ? QStringLiteral("synthetisch")
                                        : QStringLiteral("Schweizer Tabelle");
}

const Bestand& bestand(int anzahl) {
    static std::map<int, Bestand> cache;
    // std::map keeps its elements in place, so references handed out earlier stay valid when
    // another size is added.
    auto [it, neu] = cache.try_emplace(anzahl);
    if (!neu)
        return it->second;
    const std::vector<Vorlage>& v = vorlagen();
    Bestand& b = it->second;
    for (int i = 0; i < anzahl; ++i) {
        const Vorlage& vorlage = v[size_t(i) % v.size()];
        // The first round keeps the names and later ones add a number: with 1,000 templates, i =
        // 2500 takes template 500 in round 2 and appends " 3".
        const int runde = i / int(v.size());
        const QString suffix = runde == 0 ? QString() : QStringLiteral(" %1").arg(runde + 1);
        const QString key = vorlage.name + suffix;
        Datenmodul d = vorlage.werte;
        d.setName(key);
        b.daten.insert(key, d);
        if (!vorlage.englisch.isEmpty())
            b.englisch.insert(key, vorlage.englisch + suffix);
    }
    return b;
}

void einrichten(int anzahl) {
    const Bestand& b = bestand(anzahl);
    if (const auto grund = Importinstallation::einrichten(b.daten, b.englisch)) {
        std::fprintf(stderr, "cannot install the database: %s\n", qUtf8Printable(*grund));
        std::exit(1);
    }
}

} // namespace Testbestand
