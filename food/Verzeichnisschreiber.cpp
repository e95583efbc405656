// Writing a food file straight from the records, byte for byte as the generic writer writes the
// tree that einpacken builds, without building that tree: the same objects in the same order,
// numbered alike, the same smallest forms of numbers.
#include "ArchiveFormat.h"
#include "Lebensmittelarchiv.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace Lebensmittelarchiv {
namespace {

using namespace typedstream;

// The shared strings and classes a food file holds, each numbered at its first use.
enum Geteilt {
    Objekt,
    NSMutableDictionary,
    NSDictionary,
    NSObject,
    Ganzzahl,
    NSString,
    Bytes,
    Datenmodul_,
    Zahl,
    AnzahlGeteilte
};
constexpr std::array<std::string_view, AnzahlGeteilte> geteilteTexte = {
    "@", "NSMutableDictionary", "NSDictionary", "NSObject", "i", "NSString", "+", "Datenmodul",
    "f"};

// A class chain, own class first; classes are shared strings by name.
struct Glied {
    Geteilt name;
    qint8 version;
};
constexpr std::array<Glied, 3> verzeichnisKette = {
    {{NSMutableDictionary, 0}, {NSDictionary, 0}, {NSObject, 0}}};
constexpr std::array<Glied, 2> zeichenkettenKette = {{{NSString, 1}, {NSObject, 0}}};
constexpr std::array<Glied, 2> datensatzKette = {{{Datenmodul_, 0}, {NSObject, 0}}};

} // namespace

class Archivschreiber::Schreiber {
public:
    Schreiber(qsizetype anzahl, qsizetype erwarteteGroesse) {
        m_geteilt.fill(-1);
        m_klassen.fill(-1);
        // The first block holds the header and the root's start, under 100 bytes, without
        // asking for room.
        m_out.resize(64 * 1024 + erwarteteGroesse);
        m_p = m_out.data();
        std::memcpy(m_p, format::header.constData(), size_t(format::header.size()));
        m_p += format::header.size();
        geteilt(Objekt);
        neuesObjekt(verzeichnisKette);
        geteilt(Ganzzahl);
        ganzzahl(anzahl);
    }

    void eintrag(QStringView schluessel, const Eintrag& e) {
        platz(hoechstens(schluessel, e));
        geteilt(Objekt);
        const int nummer = zeichenkette(schluessel);
        geteilt(Objekt);
        datensatz(e, schluessel, nummer);
    }

    QByteArray beenden() {
        platz(1);
        roh(format::tagEnd);
        m_out.truncate(m_p - m_out.data());
        return std::move(m_out);
    }

private:
    // Bytes a record can take at most: frames, references and numbers of up to 5 bytes, and its
    // texts at 3 bytes a UTF-16 unit.
    static qsizetype hoechstens(QStringView schluessel, const Eintrag& e) {
        qsizetype n = 64 + 3 * schluessel.size() + 2 * Datenmodul::AnzahlFelder * 5;
        if (e.name)
            n += 32 + 3 * e.name->size();
        for (const auto& m : e.kennzeichen)
            if (m)
                n += 32 + 3 * m->size();
        return n;
    }

    // Room for n more bytes at m_p.
    void platz(qsizetype n) {
        const qsizetype benutzt = m_p - m_out.data();
        if (benutzt + n <= m_out.size())
            return;
        m_out.resize(std::max(2 * m_out.size(), benutzt + n + 64 * 1024));
        m_p = m_out.data() + benutzt;
    }

    void roh(qint8 b) { *m_p++ = char(b); }

    void littleEndian(quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            *m_p++ = char((v >> (8 * i)) & 0xff);
    }

    void ganzzahl(qint64 v) {
        if (v >= format::smallestByte && v <= 127) {
            roh(qint8(v));
        } else if (v >= -32768 && v <= 32767) {
            roh(format::tagInt16);
            littleEndian(quint32(v), 2);
        } else {
            roh(format::tagInt32);
            littleEndian(quint32(v), 4);
        }
    }

    void verweis(int nummer) { ganzzahl(qint64(nummer) - format::referenceOffset); }

    void bytes(const char* b, qsizetype n) {
        ganzzahl(n);
        std::memcpy(m_p, b, size_t(n));
        m_p += n;
    }

    void geteilt(Geteilt g) {
        if (m_geteilt[g] >= 0) {
            verweis(m_geteilt[g]);
            return;
        }
        m_geteilt[g] = m_geteilteAnzahl++;
        roh(format::tagNew);
        bytes(geteilteTexte[g].data(), qsizetype(geteilteTexte[g].size()));
    }

    template <size_t N> void klasse(const std::array<Glied, N>& kette) {
        for (const Glied& k : kette) {
            if (m_klassen[k.name] >= 0) {
                verweis(m_klassen[k.name]);
                return;
            }
            roh(format::tagNew);
            m_klassen[k.name] = m_naechste++;
            geteilt(k.name);
            ganzzahl(k.version);
        }
        roh(format::tagNil);
    }

    template <size_t N> int neuesObjekt(const std::array<Glied, N>& kette) {
        roh(format::tagNew);
        const int nummer = m_naechste++;
        klasse(kette);
        return nummer;
    }

    int zeichenkette(QStringView s) {
        const int nummer = neuesObjekt(zeichenkettenKette);
        geteilt(Bytes);
        // Plain ASCII goes straight into the file; anything else through Qt's encoder.
        const char16_t* u = s.utf16();
        bool ascii = true;
        for (qsizetype i = 0; i < s.size() && ascii; ++i)
            ascii = u[i] < 0x80;
        if (ascii) {
            ganzzahl(s.size());
            for (qsizetype i = 0; i < s.size(); ++i)
                *m_p++ = char(u[i]);
        } else {
            const QByteArray utf8 = s.toUtf8();
            bytes(utf8.constData(), utf8.size());
        }
        roh(format::tagEnd);
        return nummer;
    }

    void text(const std::optional<QStringView>& s) {
        if (s)
            zeichenkette(*s);
        else
            roh(format::tagNil);
    }

    // Whole values in the 32-bit range take the integer form, except -0.0 which would lose its
    // sign; everything else, NaN and infinities included, is written as IEEE bytes.
    void zahl(float f) {
        const bool ganz = std::isfinite(f) && std::trunc(f) == f && double(f) >= -2147483648.0 &&
                          double(f) < 2147483648.0 && !(f == 0 && std::signbit(f));
        if (ganz) {
            ganzzahl(qint64(f));
            return;
        }
        roh(format::tagFloat);
        littleEndian(std::bit_cast<quint32>(f), 4);
    }

    void datensatz(const Eintrag& e, QStringView schluessel, int schluesselNummer) {
        neuesObjekt(datensatzKette);
        geteilt(Objekt);
        // A record whose name is its key shares the key's string, as the dictionary does.
        if (e.name && *e.name == schluessel)
            verweis(schluesselNummer);
        else
            text(e.name);
        for (const float w : e.werte) {
            geteilt(Zahl);
            zahl(w);
        }
        for (const auto& m : e.kennzeichen) {
            geteilt(Objekt);
            text(m);
        }
        roh(format::tagEnd);
    }

    QByteArray m_out;
    char* m_p = nullptr;
    int m_naechste = 0;
    int m_geteilteAnzahl = 0;
    std::array<int, AnzahlGeteilte> m_geteilt{};
    std::array<int, AnzahlGeteilte> m_klassen{};
};

Archivschreiber::Archivschreiber(qsizetype anzahl, qsizetype erwarteteGroesse)
    : m_schreiber(std::make_unique<Schreiber>(anzahl, erwarteteGroesse)) {}

Archivschreiber::~Archivschreiber() = default;

void Archivschreiber::eintrag(QStringView schluessel, const Eintrag& e) {
    m_schreiber->eintrag(schluessel, e);
}

QByteArray Archivschreiber::beenden() {
    return m_schreiber->beenden();
}

QByteArray schreiben(const Lebensmittelverzeichnis& verzeichnis) {
    // Most records take 100 to 200 bytes.
    Archivschreiber schreiber(verzeichnis.size(), verzeichnis.size() * 160);
    for (auto it = verzeichnis.cbegin(); it != verzeichnis.cend(); ++it) {
        const Datenmodul& d = *it;
        Archivschreiber::Eintrag e;
        if (d.name())
            e.name = QStringView(*d.name());
        for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
            e.werte[size_t(i)] = d.wert(Datenmodul::Feld(i));
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            if (const auto& m = d.kennzeichen(Datenmodul::Kennzeichen(k)))
                e.kennzeichen[size_t(k)] = QStringView(*m);
        schreiber.eintrag(it.key(), e);
    }
    return schreiber.beenden();
}

} // namespace Lebensmittelarchiv
