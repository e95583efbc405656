/*
 * Packs a food table and its column of English names into one file of a header and six sections,
 * and later hands them back as pointers into a mapping of that file. Writing hashes the source
 * files, computes one check value for the table part and one for the names part, and passes all
 * pieces to a single atomic write. Reading goes from the header to the section sizes, the database
 * file, the table part and, on request, the names part, and gives up at the first mismatch. Both
 * directions rely on the same section order and the same rounding to eight bytes, so a change to
 * one needs the same change in the other.
 */
#include "Tafelablage.h"

#include "AtomicSave.h"
#include "Streuwert.h"

#include <QFile>

#include <cstring>

namespace Tafelablage {
namespace {

using Zeile = Naehrwerttafel::Zeile;
using Schluesselort = Naehrwerttafel::Schluesselort;
using Ort = Namensspalte::Ort;

// Exactly sixteen characters with no closing zero, so it is copied and compared by its size and
// never as a C string.
constexpr char kennung[16] = {'T', 'a', 'f', 'e', 'l', 'r', 'a', 't',
                              'T', 'a', 'f', 'e', 'l', ' ', ' ', '2'};
// Rows and places are kept as the program holds them, so a file made where numbers are held in
// another byte order or another layout is not taken.
constexpr quint32 bytefolge = 0x01020304;

// Copied to and from the file byte for byte. The fields add up to 120 bytes without gaps, so the
// first section after it already starts on a multiple of eight.
struct Kopf {
    char kennung[16];
    quint32 bytefolge;
    quint32 zeilengroesse;
    quint32 ortgroesse;
    // Brings the 64-bit fields that follow to offset 32. It is written as zero and not looked at
    // when reading.
    quint32 frei;
    qint64 datenbankGroesse;
    quint64 datenbankStreuwert;
    qint64 namenGroesse; // -1: no names file
    quint64 namenStreuwert;
    qint64 anzahl;
    qint64 textLaenge;
    qint64 kennzeichenBytes;
    qint64 englischTextLaenge;
    qint64 englischAnzahl;
    quint64 tafelPruefwert;    // over key places, rows, text and marks
    quint64 englischPruefwert; // over places and names
};

// The next multiple of eight, for n of zero or more: 13 gives 20 / 8 * 8 = 16, while 16 gives 23 /
// 8 * 8 = 16 and 0 stays 0.
qint64 aufgerundet(qint64 n) {
    return (n + 7) / 8 * 8;
}

// Depends only on the four source values in the header, not on the table's contents. Reading and
// writing both take it from a header, so they give the same number for the same source files.
quint64 herkunft(const Kopf& k) {
    Streuwert s;
    for (const qint64 w : {k.datenbankGroesse, qint64(k.datenbankStreuwert), k.namenGroesse,
                           qint64(k.namenStreuwert)})
        s.hinzu(&w, sizeof w);
    return s.wert();
}

// An empty file has size 0 and so stays distinct from a missing one.
struct Datei {
    qint64 groesse = -1;
    quint64 streuwert = 0;
};

// The check value of bytes of a file from ab on, read a piece at a time rather than through a
// mapping, so that checking a file does not make it part of the program's memory; none when
// fewer bytes could be read.
std::optional<quint64> streuwert(QFile& f, qint64 ab, qint64 laenge) {
    if (!f.seek(ab))
        return std::nullopt;
    Streuwert s;
    QByteArray stueck(4 * 1024 * 1024, Qt::Uninitialized);
    while (laenge > 0) {
        const qint64 n = f.read(stueck.data(), std::min<qint64>(stueck.size(), laenge));
        // The file ended or failed before laenge bytes were read; a value over fewer bytes must
        // not pass for the whole.
        if (n <= 0)
            return std::nullopt;
        s.hinzu(stueck.constData(), size_t(n));
        laenge -= n;
    }
    return s.wert();
}

// Size and check value of a file's bytes; size -1 for no file.
Datei datei(const QString& pfad) {
    QFile f(pfad);
    Datei d;
    if (!f.open(QIODevice::ReadOnly))
        return d;
    // A file that opens but cannot be read to its end keeps size -1 and so counts as missing.
    if (const auto w = streuwert(f, 0, f.size())) {
        d.groesse = f.size();
        d.streuwert = *w;
    }
    return d;
}

// The marks: their count, then each as its length (-1 for a string without bytes) and its
// UTF-16 units, code 0 (nil) left out.
QByteArray kennzeichenBytes(const std::vector<Datenmodul::Text>& texte) {
    QByteArray b;
    const auto zahl = [&b](qint32 n) { b.append(reinterpret_cast<const char*>(&n), sizeof n); };
    zahl(qint32(texte.size()));
    // Code 0 is skipped here but included in the count: nil and one text of two units give the
    // count 2, the length 2 and four bytes of text, 12 bytes in all. Every entry from 1 on must
    // hold a value, as it is dereferenced.
    for (size_t i = 1; i < texte.size(); ++i) {
        const QString& t = *texte[i];
        zahl(t.isNull() ? -1 : qint32(t.size()));
        b.append(reinterpret_cast<const char*>(t.constData()), t.size() * qsizetype(sizeof(QChar)));
    }
    return b;
}

// The reverse of kennzeichenBytes; an entry's position in the result is its code, so the order
// must be kept.
std::optional<std::vector<Datenmodul::Text>> kennzeichenLesen(QByteArrayView b) {
    qsizetype pos = 0;
    const auto zahl = [&]() -> std::optional<qint32> {
        if (b.size() - pos < qsizetype(sizeof(qint32)))
            return std::nullopt;
        qint32 n;
        // Copied rather than read in place, because a number need not lie on four bytes: after a
        // first text of one unit the next length is at offset 10.
        std::memcpy(&n, b.data() + pos, sizeof n);
        pos += sizeof n;
        return n;
    };
    const auto anzahl = zahl();
    // The count includes nil, so it is at least 1; 65536 is as many as 16-bit codes can number.
    if (!anzahl || *anzahl < 1 || *anzahl > 65536)
        return std::nullopt;
    std::vector<Datenmodul::Text> texte{std::nullopt};
    for (qint32 i = 1; i < *anzahl; ++i) {
        const auto laenge = zahl();
        // Halving the bytes left, instead of doubling the length, keeps a huge length from
        // overflowing. With 5 bytes left, a length of 3 is refused, since 5 / 2 is 2. The length
        // -1 counts as 0 here.
        if (!laenge || *laenge < -1 || (b.size() - pos) / 2 < qMax(*laenge, 0))
            return std::nullopt;
        if (*laenge < 0) {
            // A null string that is present, which is not the same as the nil of code 0.
            texte.emplace_back(QString());
            continue;
        }
        QString t(*laenge, Qt::Uninitialized);
        std::memcpy(t.data(), b.data() + pos, size_t(*laenge) * sizeof(QChar));
        pos += *laenge * qsizetype(sizeof(QChar));
        texte.emplace_back(std::move(t));
    }
    if (pos != b.size())
        return std::nullopt;
    return texte;
}

// Runs over the parts as if they were joined, so it equals what streuwert gives for the same
// stretch of the finished file.
quint64 pruefwert(std::initializer_list<QByteArrayView> teile) {
    Streuwert s;
    for (const QByteArrayView t : teile)
        s.hinzu(t.data(), size_t(t.size()));
    return s.wert();
}

// The mapped file, kept as long as a table or column points into it.
struct Abbildung {
    QFile datei;
    uchar* anfang = nullptr;
    // Unmaps while the file member still exists, as members are destroyed only after this body.
    // anfang stays null when opening or mapping failed.
    ~Abbildung() {
        if (anfang)
            datei.unmap(anfang);
    }
};

} // namespace

std::optional<Inhalt> lesen(const QString& pfad, const QString& datenbank, const QString& namen,
                            bool mitNamen) {
    auto abbildung = std::make_shared<Abbildung>();
    abbildung->datei.setFileName(pfad);
    if (!abbildung->datei.open(QIODevice::ReadOnly) ||
        abbildung->datei.size() < qint64(sizeof(Kopf)))
        return std::nullopt;
    const qint64 groesse = abbildung->datei.size();
    abbildung->anfang = abbildung->datei.map(0, groesse);
    if (!abbildung->anfang)
        return std::nullopt;
    const char* const z = reinterpret_cast<const char*>(abbildung->anfang);
    Kopf k;
    std::memcpy(&k, z, sizeof k);
    // Signs and the row count are checked before any of these numbers goes into an offset; a row
    // count must fit 32 bits.
    if (std::memcmp(k.kennung, kennung, sizeof kennung) != 0 || k.bytefolge != bytefolge ||
        k.zeilengroesse != sizeof(Zeile) || k.ortgroesse != sizeof(Ort) || k.anzahl < 0 ||
        k.anzahl > std::numeric_limits<quint32>::max() || k.textLaenge < 0 ||
        k.kennzeichenBytes < 0 || k.englischTextLaenge < 0 || k.englischAnzahl < 0)
        return std::nullopt;
    // The sections one after the other, each on eight bytes.
    const qint64 schluesselAb = sizeof(Kopf);
    const qint64 zeilenAb = schluesselAb + aufgerundet(k.anzahl * qint64(sizeof(Schluesselort)));
    const qint64 textAb = zeilenAb + aufgerundet(k.anzahl * qint64(sizeof(Zeile)));
    // Text lengths count UTF-16 units, hence the doubling: 5 units are 10 bytes and take up 16.
    const qint64 kennzeichenAb = textAb + aufgerundet(k.textLaenge * 2);
    const qint64 orteAb = kennzeichenAb + aufgerundet(k.kennzeichenBytes);
    const qint64 englischAb = orteAb + aufgerundet(k.anzahl * qint64(sizeof(Ort)));
    const qint64 ende = englischAb + aufgerundet(k.englischTextLaenge * 2);
    // The sections must fill the file exactly. This also keeps the pointers formed below within
    // the mapping, so it has to come before them.
    if (ende != groesse)
        return std::nullopt;

    const Datei db = datei(datenbank);
    if (db.groesse < 0 || db.groesse != k.datenbankGroesse || db.streuwert != k.datenbankStreuwert)
        return std::nullopt;
    // The places in rows are not looked at here: the table checks each as it is used.
    if (streuwert(abbildung->datei, schluesselAb,
                  kennzeichenAb + k.kennzeichenBytes - schluesselAb) != k.tafelPruefwert)
        return std::nullopt;
    // The checked stretch ends with the last byte of the marks; their filling belongs to the names
    // part. Damage beyond this point therefore does not stop a read without names.
    auto kennzeichen = kennzeichenLesen(QByteArrayView(z + kennzeichenAb, k.kennzeichenBytes));
    const auto* zeilen = reinterpret_cast<const Zeile*>(z + zeilenAb);
    if (!kennzeichen)
        return std::nullopt;
    const auto* text = reinterpret_cast<const QChar*>(z + textAb);

    const auto* schluessel = reinterpret_cast<const Schluesselort*>(z + schluesselAb);
    Inhalt inhalt{Naehrwerttafel(abbildung, schluessel, zeilen, qsizetype(k.anzahl), text,
                                 qsizetype(k.textLaenge), std::move(*kennzeichen)),
                  {},
                  herkunft(k)};
    // In this case the names file is not opened or compared, and herkunft still carries its values
    // as the header recorded them.
    if (!mitNamen)
        return inhalt;
    const Datei n = datei(namen);
    // Size -1 on both sides means there was no names file then and there is none now, which counts
    // as a match.
    if (n.groesse != k.namenGroesse || (n.groesse >= 0 && n.streuwert != k.namenStreuwert))
        return std::nullopt;
    // Starts right where the table's check stopped, at the filling after the marks, so that
    // together the two values cover everything behind the header.
    const qint64 englischTeilAb = kennzeichenAb + k.kennzeichenBytes;
    if (streuwert(abbildung->datei, englischTeilAb, ende - englischTeilAb) != k.englischPruefwert)
        return std::nullopt;
    const auto* orte = reinterpret_cast<const Ort*>(z + orteAb);
    inhalt.englisch = Namensspalte(abbildung, orte, qsizetype(k.anzahl),
                                   reinterpret_cast<const QChar*>(z + englischAb),
                                   qsizetype(k.englischTextLaenge), qsizetype(k.englischAnzahl));
    return inhalt;
}

std::optional<quint64> schreiben(const QString& pfad, const QString& datenbank,
                                 const QString& namen, const Naehrwerttafel& tafel,
                                 const Namensspalte& englisch) {
    const Datei db = datei(datenbank);
    if (db.groesse < 0)
        return std::nullopt;
    const Datei n = datei(namen);
    const qint64 anzahl = tafel.size();
    const QByteArray kennzeichen = kennzeichenBytes(tafel.kennzeichentexte());
    // A column for another table, or none: every place without a name.
    std::vector<Ort> ohneNamen;
    const Ort* orte = englisch.orte();
    if (englisch.stellen() != anzahl) {
        // The vector is declared outside this block because orte, and later the list of parts,
        // point into it until the file is written.
        ohneNamen.resize(size_t(anzahl));
        orte = ohneNamen.data();
    }
    const QStringView englischText = englisch.stellen() == anzahl ? englisch.text() : QStringView();

    const auto bytes = [](const void* p, qint64 n) {
        return QByteArrayView(static_cast<const char*>(p), n);
    };
    // These are views, not copies: the table, the column and the marks array must stay unchanged
    // until the write is done.
    const QByteArrayView schluessel =
        bytes(tafel.schluesselorte(), anzahl * qint64(sizeof(Schluesselort)));
    const QByteArrayView zeilen = bytes(tafel.zeilen(), anzahl * qint64(sizeof(Zeile)));
    const QByteArrayView text = bytes(tafel.text().data(), tafel.text().size() * 2);
    const QByteArrayView ortBytes = bytes(orte, anzahl * qint64(sizeof(Ort)));
    const QByteArrayView englischBytes = bytes(englischText.data(), englischText.size() * 2);
    static const char nullen[8] = {};
    // Gives 0 to 7 zero bytes: a part of 13 bytes gets 3, one of 16 gets none. The zeros are
    // static, so the view stays valid after the call.
    const auto fuellung = [](QByteArrayView teil) {
        return QByteArrayView(nullen, aufgerundet(teil.size()) - teil.size());
    };

    Kopf k{};
    std::memcpy(k.kennung, kennung, sizeof kennung);
    k.bytefolge = bytefolge;
    k.zeilengroesse = sizeof(Zeile);
    k.ortgroesse = sizeof(Ort);
    k.datenbankGroesse = db.groesse;
    k.datenbankStreuwert = db.streuwert;
    k.namenGroesse = n.groesse;
    k.namenStreuwert = n.streuwert;
    k.anzahl = anzahl;
    k.textLaenge = tafel.text().size();
    k.kennzeichenBytes = kennzeichen.size();
    k.englischTextLaenge = englischText.size();
    k.englischAnzahl = englisch.stellen() == anzahl ? englisch.anzahl() : 0;
    // The check values run over the sections as they lie in the file, with their filling.
    k.tafelPruefwert = pruefwert({schluessel, fuellung(schluessel), zeilen, fuellung(zeilen), text,
                                  fuellung(text), kennzeichen});
    // Begins with the filling of the marks, because that is where lesen starts its second check.
    k.englischPruefwert = pruefwert({fuellung(kennzeichen), ortBytes, fuellung(ortBytes),
                                     englischBytes, fuellung(englischBytes)});
    // The order must match the offsets in lesen and the order used for the check values. The
    // header is seen through a view too, so all its fields have to be set before the write.
    const QByteArrayView teile[] = {
        bytes(&k, sizeof k),    schluessel, fuellung(schluessel), zeilen,
        fuellung(zeilen),       text,       fuellung(text),       kennzeichen,
        fuellung(kennzeichen),  ortBytes,   fuellung(ortBytes),   englischBytes,
        fuellung(englischBytes)};
    // No result is taken from the write; the value returned depends only on the source files.
    AtomicSave::write(pfad, teile);
    return herkunft(k);
}

} // namespace Tafelablage
