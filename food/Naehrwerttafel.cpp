/*
 * Holds foods as flat arrays: one UTF-16 text with keys and names end to end, a place (offset and
 * length) per key, and a row of values per food, at the same index as its place. An Aufbau
 * collects entries through hinzufuegen, and fertig sorts them if needed and hands the arrays to a
 * table. The table reads them through plain pointers, which m_halter keeps valid. Ascending key
 * order is what the binary search in stelle rests on. Labels are stored once each, and rows refer
 * to them by a 16-bit code.
 */
#include "Naehrwerttafel.h"

#include "Archive.h"
#include "Bleibendetexte.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

Naehrwerttafel::Naehrwerttafel(const Lebensmittelverzeichnis& verzeichnis) {
    qsizetype zeichen = 0;
    for (auto it = verzeichnis.cbegin(); it != verzeichnis.cend(); ++it)
        zeichen += it.key().size() + it.value().name().value_or(QString()).size();
    Aufbau aufbau(zeichen);
    for (auto it = verzeichnis.cbegin(); it != verzeichnis.cend(); ++it) {
        const Datenmodul& d = it.value();
        const QByteArray schluessel = it.key().toUtf8();
        QByteArray name;
        Aufbau::Eintrag e;
        e.schluessel = schluessel;
        if (d.name() == it.key()) {
            e.nameArt = Aufbau::Name::WieSchluessel;
        } else if (d.name()) {
            name = d.name()->toUtf8();
            e.nameArt = Aufbau::Name::Eigener;
            e.name = name;
        }
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            e.werte[size_t(f)] = d.wert(Datenmodul::Feld(f));
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k) {
            const auto code = aufbau.kennzeichencode(d.kennzeichen(Datenmodul::Kennzeichen(k)));
            // No code is left for another label, so the whole conversion is given up rather than
            // storing a row with a wrong label.
            if (!code)
                throw typedstream::ArchiveError(
                    0,
                    QCoreApplication::translate("Tafelrat", "Zu viele verschiedene Kennzeichen"));
            e.kennzeichen[size_t(k)] = *code;
        }
        aufbau.hinzufuegen(e);
    }
    *this = std::move(*aufbau.fertig());
}

// Binary search for the first key not less than the one sought, or -1 if that key is a different
// one. Places before unten hold smaller keys, and places from oben on hold none smaller. With A,
// C, E and D sought, C moves unten to 2, E moves oben to 2, and E is not D, so the result is -1.
qsizetype Naehrwerttafel::stelle(QStringView schluessel) const {
    qsizetype unten = 0, oben = m_anzahl;
    while (unten < oben) {
        const qsizetype mitte = unten + (oben - unten) / 2;
        if (schluesselText(mitte) < schluessel)
            unten = mitte + 1;
        else
            oben = mitte;
    }
    if (unten == m_anzahl || schluesselText(unten) != schluessel)
        return -1;
    return unten;
}

QStringList Naehrwerttafel::keys() const {
    QStringList liste;
    liste.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        liste << schluessel(i);
    return liste;
}

QStringList Naehrwerttafel::bleibendeSchluessel() const {
    // Must come before the loop, which takes its pieces out of the text handed over here.
    Bleibendetexte::behalten(m_text, m_halter);
    QStringList liste;
    liste.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        liste << Bleibendetexte::teil(schluesselText(i));
    return liste;
}

// Builds a full record from row i, which must lie in 0 to size() - 1, as nothing checks it. The
// name and key are copied out of the shared text, so the record does not depend on the table's
// lifetime.
Datenmodul Naehrwerttafel::lebensmittel(qsizetype i) const {
    const Zeile& z = m_zeilen[i];
    Datenmodul d;
    // nameWieSchluessel and keinName are markers in place of an offset; nameLaenge counts only
    // when z.name is neither. With keinName the record's name stays unset.
    if (z.name == nameWieSchluessel)
        d.setName(schluesselText(i).toString());
    else if (z.name != keinName)
        d.setName(teil(z.name, z.nameLaenge).toString());
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
        d.setWert(Datenmodul::Feld(f), z.werte[size_t(f)]);
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        d.setKennzeichen(Datenmodul::Kennzeichen(k), m_kennzeichentexte[z.kennzeichen[size_t(k)]]);
    return d;
}

Lebensmittelverzeichnis Naehrwerttafel::verzeichnis() const {
    Lebensmittelverzeichnis v;
    for (qsizetype i = 0; i < size(); ++i)
        v.insert(schluesselText(i).toString(), lebensmittel(i));
    return v;
}

// Writes the text at ziel and returns the end of what was written. The leading ASCII bytes are
// widened one by one, and the decoder gets only the rest. For "Käse", five bytes, K is copied and
// the other four bytes decode to three units. ziel needs room for the result, since nothing is
// checked here.
QChar* Naehrwerttafel::dekodieren(QChar* ziel, QByteArrayView utf8, QStringDecoder& decoder) {
    const auto* bytes = reinterpret_cast<const uchar*>(utf8.data());
    qsizetype i = 0;
    while (i < utf8.size() && bytes[i] < 0x80) {
        ziel[i] = QChar(char16_t(bytes[i]));
        ++i;
    }
    if (i == utf8.size())
        return ziel + i;
    return decoder.appendToBuffer(ziel + i, utf8.sliced(i));
}

Naehrwerttafel::Aufbau::Aufbau(qsizetype hoechstensZeichen)
    // Taken uninitialised: what is not written is never touched.
    : m_text(hoechstensZeichen, Qt::Uninitialized) {}

std::optional<std::pair<quint32, quint32>> Naehrwerttafel::Aufbau::anhaengen(QByteArrayView utf8) {
    QChar* const anfang = m_text.data() + m_benutzt;
    // Compares bytes with free UTF-16 units before decoding, as UTF-8 never yields more units than
    // it has bytes.
    if (utf8.size() > m_text.size() - m_benutzt)
        return std::nullopt; // more than was announced
    QChar* const ende = dekodieren(anfang, utf8, m_utf8);
    if (m_utf8.hasError())
        return std::nullopt;
    const auto laenge = qsizetype(ende - anfang);
    const std::pair<quint32, quint32> stelle{quint32(m_benutzt), quint32(laenge)};
    // Moved on only after success, so the next call writes over whatever a failed one left behind.
    m_benutzt += laenge;
    return stelle;
}

bool Naehrwerttafel::Aufbau::kennzeichenGueltig(const Eintrag& e) const {
    return std::all_of(e.kennzeichen.begin(), e.kennzeichen.end(),
                       [this](quint16 c) { return c < m_kennzeichentexte.size(); });
}

bool Naehrwerttafel::Aufbau::hinzufuegen(const Eintrag& e) {
    // Checked before any text is appended. lebensmittel later uses the codes as indexes without a
    // check, so none past the end may get into a row.
    if (!kennzeichenGueltig(e))
        return false;
    Zeile z;
    const auto schluessel = anhaengen(e.schluessel);
    if (!schluessel)
        return false;
    const Schluesselort ort{schluessel->first, schluessel->second};
    if (e.nameArt == Name::WieSchluessel) {
        z.name = nameWieSchluessel;
    } else if (e.nameArt == Name::Eigener) {
        const auto name = anhaengen(e.name);
        if (!name)
            return false;
        // A name equal to its key is held once.
        if (QStringView(m_text.constData() + name->first, qsizetype(name->second)) ==
            schluesselText(ort)) {
            // The name was appended last, so stepping back by its length frees exactly its room.
            // With "Apfel" as key at 10 and as name at 15, m_benutzt returns from 20 to 15.
            m_benutzt -= name->second;
            z.name = nameWieSchluessel;
        } else {
            std::tie(z.name, z.nameLaenge) = *name;
        }
    }
    z.kennzeichen = e.kennzeichen;
    z.werte = e.werte;
    // An equal key clears the flag as well as a smaller one, so an order still flagged has no
    // duplicates, and fertig can skip both the sort and the duplicate check.
    if (m_geordnet && !m_orte.empty() && !(schluesselText(m_orte.back()) < schluesselText(ort)))
        m_geordnet = false;
    // Place and row are added together, after the last possible failure, so that both arrays keep
    // the same length and index.
    m_orte.push_back(ort);
    m_zeilen.push_back(z);
    return true;
}

// Gives the code of a label, entering a new label on first use; an unset one is code 0. Returns
// none when the codes are used up.
std::optional<quint16> Naehrwerttafel::Aufbau::kennzeichencode(const Datenmodul::Text& text) {
    if (!text)
        return quint16(0);
    auto& texte = m_kennzeichentexte;
    const auto neu = [&]() -> std::optional<quint16> {
        // With 65535 texts the next one still gets code 65535; with 65536 the range of quint16 is
        // full.
        if (texte.size() > std::numeric_limits<quint16>::max())
            return std::nullopt;
        texte.push_back(text);
        return quint16(texte.size() - 1);
    };
    // A string without bytes is told apart from an empty one.
    if (text->isNull()) {
        // Kept outside m_codes, because Qt compares a null and an empty QString as equal and the
        // hash would give both the same code.
        if (!m_codeOhneBytes)
            m_codeOhneBytes = neu();
        return m_codeOhneBytes;
    }
    if (const auto it = m_codes.constFind(*text); it != m_codes.constEnd())
        return *it;
    const auto code = neu();
    if (code)
        m_codes.insert(*text, *code);
    return code;
}

std::optional<Naehrwerttafel> Naehrwerttafel::Aufbau::fertig() {
    if (!m_geordnet) {
        // Indexes are sorted instead of the entries, so that one order can be applied to places
        // and rows alike. The text itself stays where it is, as the places carry their offsets.
        std::vector<quint32> reihe(m_orte.size());
        std::iota(reihe.begin(), reihe.end(), 0u);
        std::stable_sort(reihe.begin(), reihe.end(), [this](quint32 a, quint32 b) {
            return schluesselText(m_orte[a]) < schluesselText(m_orte[b]);
        });
        // After sorting, equal keys are neighbours, so comparing each with the one before finds
        // every duplicate; one is enough to refuse the table.
        for (size_t i = 1; i < reihe.size(); ++i)
            if (schluesselText(m_orte[reihe[i - 1]]) == schluesselText(m_orte[reihe[i]]))
                return std::nullopt;
        std::vector<Schluesselort> orte;
        std::vector<Zeile> zeilen;
        orte.reserve(reihe.size());
        zeilen.reserve(reihe.size());
        for (const quint32 i : reihe) {
            orte.push_back(m_orte[i]);
            zeilen.push_back(m_zeilen[i]);
        }
        m_orte = std::move(orte);
        m_zeilen = std::move(zeilen);
    }
    // The room not used was never touched and takes no memory; giving it back would copy.
    m_text.resize(m_benutzt);
    struct Besitz {
        std::vector<Schluesselort> orte;
        std::vector<Zeile> zeilen;
    };
    auto besitz = std::make_shared<const Besitz>(Besitz{std::move(m_orte), std::move(m_zeilen)});
    Naehrwerttafel t;
    // Taken only once the vectors rest in the shared Besitz, and before besitz is moved into
    // m_halter. The move passes on ownership without relocating the arrays, so the pointers stay
    // valid.
    t.m_orte = besitz->orte.data();
    t.m_zeilen = besitz->zeilen.data();
    t.m_anzahl = qsizetype(besitz->zeilen.size());
    t.m_halter = std::move(besitz);
    t.m_text = std::move(m_text);
    t.m_kennzeichentexte = std::move(m_kennzeichentexte);
    return t;
}

// Wraps arrays and text that lie elsewhere without copying them, so halter must keep all three
// alive. The keys must already be in strictly ascending order and the label codes within
// kennzeichentexte; neither is checked here.
Naehrwerttafel::Naehrwerttafel(std::shared_ptr<const void> halter, const Schluesselort* orte,
                               const Zeile* zeilen, qsizetype anzahl, const QChar* text,
                               qsizetype textLaenge, std::vector<Datenmodul::Text> kennzeichentexte)
    : m_halter(std::move(halter)), m_orte(orte), m_zeilen(zeilen), m_anzahl(anzahl),
      m_text(QString::fromRawData(text, textLaenge)),
      m_kennzeichentexte(std::move(kennzeichentexte)) {}
