// Reading a food file straight into records. The generic reader builds the whole tree of the
// archive first (every group, value and string of it) and then converts it; for a database of
// 100,000 foods that tree is many times the file. This reader knows the one shape our files and
// the original program's have and builds the records as it goes. Whatever else it meets, a
// fault or a form it does not know, it leaves to the generic reader, which then accepts the file
// or says precisely what is wrong with it: so this reader only ever accepts what the generic
// one accepts, with the same result.
#include "ArchiveFormat.h"
#include "Lebensmittelarchiv.h"
#include "Naehrwerttafel.h"

#include <QStringDecoder>

#include <array>
#include <cstring>
#include <map>

namespace Lebensmittelarchiv {
namespace {

using namespace typedstream;

// Thrown to leave the file to the generic reader.
struct Unbekannt {};

enum class Klassenart : quint8 { Andere, Zeichenkette, Datensatz, Verzeichnis };

struct Klasse {
    QByteArrayView name;
    qint64 version = 0;
    int oberklasse = -1; // index in the class list
    bool fertig = false;
    Klassenart art = Klassenart::Andere;
};

// One entry of the object table, which numbers objects and classes together.
struct Eintrag {
    enum class Art : quint8 { Klasse, Objekt, Zeichenkette };
    Art art;
    // Klasse: index in the class list. Zeichenkette: where its UTF-8 bytes are, length -1 for a
    // string without bytes.
    qint32 wert;
    qint32 laenge;
};

// The type strings of the groups this reader reads, told apart once per shared string.
enum class Typ : quint8 { Anderer, Objekt, Ganzzahl, Bytes, Zahl, Zahlen, Zahlenfeld };

Typ typVon(QByteArrayView text) {
    if (text == "@")
        return Typ::Objekt;
    if (text == "i")
        return Typ::Ganzzahl;
    if (text == "+")
        return Typ::Bytes;
    if (text == "f")
        return Typ::Zahl;
    if (text == "fffffffffffffffff")
        return Typ::Zahlen;
    if (text == "[17f]")
        return Typ::Zahlenfeld;
    return Typ::Anderer;
}

// A string object's place in the table, or none for nil.
constexpr int nil = -1;

class Leser {
public:
    explicit Leser(QByteArrayView daten) : m_d(daten) {}

    Lebensmittelverzeichnis lesen() {
        std::map<QString, Datenmodul> verzeichnis;
        eintraegeLesen([](qint64) {},
                       [&](int schluesselEintrag, const Rohsatz& r) {
                           QString schluessel = text(schluesselEintrag);
                           Datenmodul d;
                           if (r.name == schluesselEintrag) {
                               d.setName(schluessel);
                           } else if (r.name != nil) {
                               const QString n = text(r.name);
                               // The same text as the key is kept once.
                               d.setName(n == schluessel ? schluessel : n);
                           }
                           for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
                               d.setWert(Datenmodul::Feld(i), r.werte[size_t(i)]);
                           for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
                               if (r.kennzeichen[size_t(k)] != nil)
                                   d.setKennzeichen(Datenmodul::Kennzeichen(k),
                                                    text(r.kennzeichen[size_t(k)]));
                           // Our files are written in key order, so the hint at the end makes each
                           // insertion cheap; in any other order it costs a search, as an insertion
                           // without one would.
                           const size_t vorher = verzeichnis.size();
                           verzeichnis.emplace_hint(verzeichnis.end(), std::move(schluessel),
                                                    std::move(d));
                           if (verzeichnis.size() == vorher)
                               throw Unbekannt{}; // a key twice
                       });
        return Lebensmittelverzeichnis(std::move(verzeichnis));
    }

    Naehrwerttafel tafel() {
        // The texts take no more UTF-16 units than the file has bytes.
        Naehrwerttafel::Aufbau aufbau(m_d.size());
        eintraegeLesen([&](qint64 anzahl) { aufbau.reserve(anzahl); },
                       [&](int schluesselEintrag, const Rohsatz& r) {
                           Naehrwerttafel::Aufbau::Eintrag e;
                           e.schluessel = bytesVon(schluesselEintrag);
                           if (r.name == schluesselEintrag) {
                               e.nameArt = Naehrwerttafel::Aufbau::Name::WieSchluessel;
                           } else if (r.name != nil) {
                               e.nameArt = Naehrwerttafel::Aufbau::Name::Eigener;
                               e.name = bytesVon(r.name);
                           }
                           e.werte = r.werte;
                           for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
                               e.kennzeichen[size_t(k)] =
                                   kennzeichencode(aufbau, r.kennzeichen[size_t(k)]);
                           if (!aufbau.hinzufuegen(e))
                               throw Unbekannt{};
                       });
        auto t = aufbau.fertig();
        if (!t)
            throw Unbekannt{}; // a key twice
        return std::move(*t);
    }

private:
    // A record as read: its texts as table entries, nil for none.
    struct Rohsatz {
        int name = nil;
        std::array<float, Datenmodul::AnzahlFelder> werte{};
        std::array<int, Datenmodul::AnzahlKennzeichen> kennzeichen{};
    };

    template <typename Anzahl, typename Ablage>
    void eintraegeLesen(Anzahl angekuendigt, Ablage ablegen) {
        if (m_d.size() < format::header.size() ||
            std::memcmp(m_d.data(), format::header.constData(), size_t(format::header.size())))
            throw Unbekannt{};
        m_pos = format::header.size();
        typ(Typ::Objekt);
        if (byte() != format::tagNew)
            throw Unbekannt{};
        neuerEintrag(Eintrag::Art::Objekt);
        if (klasse().art != Klassenart::Verzeichnis)
            throw Unbekannt{};
        typ(Typ::Ganzzahl);
        const qint64 anzahl = ganzzahl(byte(), false);
        if (anzahl < 0)
            throw Unbekannt{};
        // Room as announced, though no more than the bytes can hold: an entry takes at least 20.
        const qint64 platz = std::min<qint64>(anzahl, m_d.size() / 20);
        angekuendigt(platz);
        // A key, a record and usually a name: three entries of the table each.
        m_tabelle.reserve(size_t(platz) * 3 + 16);
        for (qint64 i = 0; i < anzahl; ++i) {
            typ(Typ::Objekt);
            const int schluesselEintrag = zeichenkette();
            if (schluesselEintrag == nil)
                throw Unbekannt{};
            typ(Typ::Objekt);
            ablegen(schluesselEintrag, datensatz());
        }
        if (byte() != format::tagEnd || m_pos != m_d.size())
            throw Unbekannt{};
    }

    QByteArrayView bytesVon(int e) const {
        const Eintrag& z = m_tabelle[size_t(e)];
        return z.laenge < 0 ? QByteArrayView() : m_d.sliced(z.wert, z.laenge);
    }

    // The code of a mark in the table being built; short texts, which the marks are, are looked
    // up by their bytes.
    quint16 kennzeichencode(Naehrwerttafel::Aufbau& aufbau, int e) {
        if (e == nil)
            return 0;
        const Eintrag& z = m_tabelle[size_t(e)];
        std::optional<quint16> code;
        if (z.laenge >= 0 && z.laenge <= qint32(sizeof(quint64))) {
            quint64 muster = 0;
            std::memcpy(&muster, m_d.data() + z.wert, size_t(z.laenge));
            for (size_t i = 0; i < m_kurzeCodesAnzahl; ++i)
                if (m_kurzeCodes[i].laenge == z.laenge && m_kurzeCodes[i].muster == muster)
                    return m_kurzeCodes[i].code;
            code = aufbau.kennzeichencode(text(e));
            if (code && m_kurzeCodesAnzahl < m_kurzeCodes.size())
                m_kurzeCodes[m_kurzeCodesAnzahl++] = {muster, z.laenge, *code};
        } else {
            code = aufbau.kennzeichencode(text(e));
        }
        if (!code)
            throw Unbekannt{};
        return *code;
    }

    qint8 byte() {
        if (m_pos >= m_d.size())
            throw Unbekannt{};
        return qint8(m_d[m_pos++]);
    }

    quint32 littleEndian(int n) {
        if (m_d.size() - m_pos < n)
            throw Unbekannt{};
        quint32 v = 0;
        for (int i = 0; i < n; ++i)
            v |= quint32(quint8(m_d[m_pos + i])) << (8 * i);
        m_pos += n;
        return v;
    }

    qint64 ganzzahl(qint8 kopf, bool vorzeichenlos) {
        if (kopf >= format::smallestByte)
            return vorzeichenlos ? qint64(quint8(kopf)) : qint64(kopf);
        if (kopf == format::tagInt16) {
            const quint16 v = quint16(littleEndian(2));
            return vorzeichenlos ? qint64(v) : qint64(qint16(v));
        }
        if (kopf == format::tagInt32) {
            const quint32 v = littleEndian(4);
            return vorzeichenlos ? qint64(v) : qint64(qint32(v));
        }
        throw Unbekannt{};
    }

    int verweis(qint8 kopf, size_t tabellengroesse) {
        const qint64 n = ganzzahl(kopf, false) + format::referenceOffset;
        if (n < 0 || quint64(n) >= tabellengroesse)
            throw Unbekannt{};
        return int(n);
    }

    QByteArrayView bytes(qint8 kopf) {
        const qint64 laenge = ganzzahl(kopf, true);
        if (laenge > m_d.size() - m_pos)
            throw Unbekannt{};
        const QByteArrayView b = m_d.sliced(m_pos, laenge);
        m_pos += laenge;
        return b;
    }

    // A shared string: its index in the shared-string table.
    size_t geteilt() {
        const qint8 kopf = byte();
        if (kopf == format::tagNew) {
            const qint8 laengenkopf = byte();
            if (laengenkopf == format::tagNil)
                throw Unbekannt{};
            const QByteArrayView text = bytes(laengenkopf);
            m_geteilt.push_back({text, typVon(text)});
            return m_geteilt.size() - 1;
        }
        if (kopf == format::tagNil)
            throw Unbekannt{};
        return size_t(verweis(kopf, m_geteilt.size()));
    }

    Typ naechsterTyp() { return m_geteilt[geteilt()].typ; }

    // The type string of the next group, which must be the one given.
    void typ(Typ erwartet) {
        // Nearly every type string is a reference of one byte to one already read.
        if (m_pos < m_d.size()) {
            const qint8 kopf = qint8(m_d[m_pos]);
            const size_t n = size_t(qint64(kopf) + format::referenceOffset);
            if (kopf >= format::smallestByte && n < m_geteilt.size()) {
                ++m_pos;
                if (m_geteilt[n].typ != erwartet)
                    throw Unbekannt{};
                return;
            }
        }
        if (naechsterTyp() != erwartet)
            throw Unbekannt{};
    }

    int neuerEintrag(Eintrag::Art art, qint32 wert = 0, qint32 laenge = 0) {
        m_tabelle.push_back({art, wert, laenge});
        return int(m_tabelle.size()) - 1;
    }

    // The class at the start of a literal object, new or by reference.
    const Klasse& klasse() {
        const qint8 kopf = byte();
        if (kopf == format::tagNew)
            return m_klassen[size_t(neueKlasse(1))];
        if (kopf == format::tagNil)
            throw Unbekannt{};
        const Eintrag& e = m_tabelle[size_t(verweis(kopf, m_tabelle.size()))];
        if (e.art != Eintrag::Art::Klasse)
            throw Unbekannt{};
        return m_klassen[size_t(e.wert)];
    }

    // A class written out, with its chain; no chain we accept is longer than three.
    int neueKlasse(int tiefe) {
        if (tiefe > 3)
            throw Unbekannt{};
        const int k = int(m_klassen.size());
        m_klassen.emplace_back();
        neuerEintrag(Eintrag::Art::Klasse, k);
        const QByteArrayView name = m_geteilt[geteilt()].text;
        const qint64 version = ganzzahl(byte(), false);
        int oberklasse = -1;
        const qint8 kopf = byte();
        if (kopf == format::tagNew) {
            oberklasse = neueKlasse(tiefe + 1);
        } else if (kopf != format::tagNil) {
            const Eintrag& e = m_tabelle[size_t(verweis(kopf, m_tabelle.size()))];
            if (e.art != Eintrag::Art::Klasse)
                throw Unbekannt{};
            oberklasse = e.wert;
        }
        Klasse& c = m_klassen[size_t(k)];
        c.name = name;
        c.version = version;
        c.oberklasse = oberklasse;
        c.fertig = true;
        c.art = art(k);
        return k;
    }

    // What a class chain stands for, decided once per class: the spellings the generic
    // conversion accepts, with their versions.
    Klassenart art(int k) const {
        std::array<const Klasse*, 4> kette{};
        size_t n = 0;
        for (int c = k; c >= 0; c = m_klassen[size_t(c)].oberklasse) {
            if (n == kette.size() || !m_klassen[size_t(c)].fertig)
                return Klassenart::Andere; // too long, or running into itself
            kette[n++] = &m_klassen[size_t(c)];
        }
        const auto ist = [&](size_t i, QByteArrayView name, qint64 version) {
            return kette[i]->name == name && kette[i]->version == version;
        };
        if (n == 0 || !ist(n - 1, "NSObject", 0))
            return Klassenart::Andere;
        if (n == 2 && ist(0, "NSString", 1))
            return Klassenart::Zeichenkette;
        if (n == 3 && ist(0, "NSMutableString", 1) && ist(1, "NSString", 1))
            return Klassenart::Zeichenkette;
        if (n == 2 && ist(0, "Datenmodul", 0))
            return Klassenart::Datensatz;
        if (n == 2 && ist(0, "NSDictionary", 0))
            return Klassenart::Verzeichnis;
        if (n == 3 && ist(0, "NSMutableDictionary", 0) && ist(1, "NSDictionary", 0))
            return Klassenart::Verzeichnis;
        return Klassenart::Andere;
    }

    // A string object as the value of a "@" group: its table entry, or nil.
    int zeichenkette() {
        const qint8 kopf = byte();
        if (kopf == format::tagNil)
            return nil;
        if (kopf != format::tagNew) {
            const int e = verweis(kopf, m_tabelle.size());
            if (m_tabelle[size_t(e)].art != Eintrag::Art::Zeichenkette)
                throw Unbekannt{};
            return e;
        }
        const int e = neuerEintrag(Eintrag::Art::Objekt);
        if (klasse().art != Klassenart::Zeichenkette)
            throw Unbekannt{};
        typ(Typ::Bytes);
        const qint8 laengenkopf = byte();
        qint32 anfang = 0;
        qint32 laenge = -1;
        if (laengenkopf != format::tagNil) {
            const QByteArrayView b = bytes(laengenkopf);
            anfang = qint32(b.data() - m_d.data());
            laenge = qint32(b.size());
        }
        if (byte() != format::tagEnd)
            throw Unbekannt{};
        m_tabelle[size_t(e)] = {Eintrag::Art::Zeichenkette, anfang, laenge};
        return e;
    }

    // The text of a string object. Short texts, which are the marks, are decoded once and then
    // shared by every record that holds them.
    QString text(int e) {
        const Eintrag& z = m_tabelle[size_t(e)];
        if (z.laenge < 0)
            return QString();
        const QByteArrayView b = m_d.sliced(z.wert, z.laenge);
        if (b.size() > qsizetype(sizeof(quint64)))
            return dekodiert(b);
        quint64 muster = 0;
        std::memcpy(&muster, b.data(), size_t(b.size()));
        for (size_t i = 0; i < m_kurzeAnzahl; ++i)
            if (m_kurze[i].laenge == b.size() && m_kurze[i].muster == muster)
                return m_kurze[i].text;
        QString t = dekodiert(b);
        if (m_kurzeAnzahl < m_kurze.size())
            m_kurze[m_kurzeAnzahl++] = {muster, b.size(), t};
        return t;
    }

    QString dekodiert(QByteArrayView b) {
        QString t = m_utf8.decode(b);
        if (m_utf8.hasError())
            throw Unbekannt{};
        return t;
    }

    float zahl() {
        const qint8 kopf = byte();
        if (kopf == format::tagFloat) {
            const quint32 bits = littleEndian(4);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        return float(ganzzahl(kopf, false));
    }

    Rohsatz datensatz() {
        // A record by reference (one record under two keys) is left to the generic reader.
        if (byte() != format::tagNew)
            throw Unbekannt{};
        neuerEintrag(Eintrag::Art::Objekt);
        if (klasse().art != Klassenart::Datensatz)
            throw Unbekannt{};
        Rohsatz r;
        typ(Typ::Objekt);
        r.name = zeichenkette();
        // The 17 floats as 17 groups, as one group or as one array.
        const Typ erste = naechsterTyp();
        const bool einzeln = erste == Typ::Zahl;
        if (!einzeln && erste != Typ::Zahlen && erste != Typ::Zahlenfeld)
            throw Unbekannt{};
        for (int i = 0; i < Datenmodul::AnzahlFelder; ++i) {
            if (einzeln && i > 0)
                typ(Typ::Zahl);
            r.werte[size_t(i)] = zahl();
        }
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k) {
            typ(Typ::Objekt);
            r.kennzeichen[size_t(k)] = zeichenkette();
        }
        if (byte() != format::tagEnd)
            throw Unbekannt{};
        return r;
    }

    struct Kurz {
        quint64 muster = 0;
        qsizetype laenge = -1;
        QString text;
    };

    QByteArrayView m_d;
    qsizetype m_pos = 0;
    struct Geteilt {
        QByteArrayView text;
        Typ typ;
    };
    std::vector<Geteilt> m_geteilt;
    std::vector<Eintrag> m_tabelle;
    std::vector<Klasse> m_klassen;
    std::array<Kurz, 16> m_kurze;
    size_t m_kurzeAnzahl = 0;
    struct KurzerCode {
        quint64 muster = 0;
        qint32 laenge = -1;
        quint16 code = 0;
    };
    std::array<KurzerCode, 16> m_kurzeCodes;
    size_t m_kurzeCodesAnzahl = 0;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

} // namespace

namespace {

// What the reader makes of the bytes, or none for a file it leaves to the generic reader.
template <typename Ergebnis>
std::optional<Ergebnis> direkt(QByteArrayView daten, Ergebnis (Leser::*lesen)()) {
    // The table numbers entries with 32-bit values.
    if (daten.size() > std::numeric_limits<qint32>::max())
        return std::nullopt;
    try {
        Leser leser(daten);
        return (leser.*lesen)();
    } catch (const Unbekannt&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<Lebensmittelverzeichnis> direktLesen(QByteArrayView daten) {
    return direkt(daten, &Leser::lesen);
}

std::optional<Naehrwerttafel> direktTafelLesen(QByteArrayView daten) {
    return direkt(daten, &Leser::tafel);
}

} // namespace Lebensmittelarchiv
