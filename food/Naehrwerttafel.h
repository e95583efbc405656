#pragma once

#include "Datenmodul.h"

#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// The food database held flat: every key and name in one text, the numbers and the marks of each
// food in one row, the rows in the order of the keys. A million foods take a fraction of what a
// dictionary of records takes and are read without an allocation per food. Not changed once
// built; a copy shares the text.
class Naehrwerttafel {
public:
    Naehrwerttafel() = default;
    // The foods of a dictionary (a file the direct reader leaves to the generic one, a test).
    // Throws typedstream::ArchiveError when the marks take more distinct texts than a row holds.
    explicit Naehrwerttafel(const Lebensmittelverzeichnis& verzeichnis);

    qsizetype size() const { return m_anzahl; }
    bool isEmpty() const { return m_anzahl == 0; }

    // The place of a key, -1 for none.
    qsizetype stelle(QStringView schluessel) const;
    bool contains(QStringView schluessel) const { return stelle(schluessel) >= 0; }

    // The key at a place.
    QString schluessel(qsizetype i) const { return schluesselText(i).toString(); }
    QStringView schluesselText(qsizetype i) const {
        return teil(m_orte[i].anfang, m_orte[i].laenge);
    }
    QStringList keys() const;
    // Every key in order, each pointing into the table's text rather than holding a copy: the
    // text is kept until the program ends (Bleibendetexte).
    QStringList bleibendeSchluessel() const;

    Datenmodul lebensmittel(qsizetype i) const;
    // The food of a key, an empty record for none.
    Datenmodul value(QStringView schluessel) const {
        const qsizetype i = stelle(schluessel);
        return i < 0 ? Datenmodul() : lebensmittel(i);
    }
    float wert(qsizetype i, Datenmodul::Feld feld) const { return m_zeilen[i].werte[feld]; }
    const Datenmodul::Text& kennzeichen(qsizetype i, Datenmodul::Kennzeichen k) const {
        return m_kennzeichentexte[kennzeichencode(i, k)];
    }
    // A mark as its code, the place of its text in kennzeichentexte(); the same text always
    // has the same code.
    quint16 kennzeichencode(qsizetype i, Datenmodul::Kennzeichen k) const {
        const quint16 code = m_zeilen[i].kennzeichen[k];
        return code < m_kennzeichentexte.size() ? code : 0;
    }

    // The same foods as a dictionary.
    Lebensmittelverzeichnis verzeichnis() const;

    // Decodes UTF-8 to ziel, which has room for one unit per byte, and returns the end; ASCII,
    // which nearly every name is, is widened without the decoder.
    static QChar* dekodieren(QChar* ziel, QByteArrayView utf8, QStringDecoder& decoder);

    class Aufbau;

    // One food as the table holds it, and apart from it where its key lies in the text (so that
    // going through the keys does not touch the numbers); a kept table (Tafelablage) stores these
    // bytes as they are.
    static constexpr quint32 nameWieSchluessel = 0xffffffff;
    static constexpr quint32 keinName = 0xfffffffe;
    struct Zeile {
        quint32 name = keinName;
        quint32 nameLaenge = 0;
        std::array<quint16, Datenmodul::AnzahlKennzeichen> kennzeichen{};
        std::array<float, Datenmodul::AnzahlFelder> werte{};
    };
    struct Schluesselort {
        quint32 anfang = 0;
        quint32 laenge = 0;
    };

    // The table over rows and a text held elsewhere, such as a mapped file, which halter keeps.
    // The rows' places and mark codes are checked as they are used: one outside the text gives an
    // empty text, one beyond the marks none.
    Naehrwerttafel(std::shared_ptr<const void> halter, const Schluesselort* orte,
                   const Zeile* zeilen, qsizetype anzahl, const QChar* text, qsizetype textLaenge,
                   std::vector<Datenmodul::Text> kennzeichentexte);

    // The parts, for keeping the table.
    const Schluesselort* schluesselorte() const { return m_orte; }
    const Zeile* zeilen() const { return m_zeilen; }
    QStringView text() const { return m_text; }
    const std::vector<Datenmodul::Text>& kennzeichentexte() const { return m_kennzeichentexte; }

private:
    // A text of a row; empty for a place outside the text, which a damaged kept table could hold.
    QStringView teil(quint32 anfang, quint32 laenge) const {
        if (qint64(anfang) + qint64(laenge) > m_text.size())
            return QStringView(m_text.constData(), 0);
        return QStringView(m_text.constData() + anfang, qsizetype(laenge));
    }

    // What holds the rows and the text: a vector and a string built here, or a mapped file.
    std::shared_ptr<const void> m_halter;
    const Schluesselort* m_orte = nullptr;
    const Zeile* m_zeilen = nullptr;
    qsizetype m_anzahl = 0;
    QString m_text;
    // Code 0 is nil.
    std::vector<Datenmodul::Text> m_kennzeichentexte{std::nullopt};
};

// A table built food by food. The texts come as UTF-8 and are decoded straight into the table's
// text, which is taken at once for the most they can need.
class Naehrwerttafel::Aufbau {
public:
    // hoechstensZeichen: at least the UTF-16 units every key and name to come decode to; their
    // UTF-8 bytes are always enough.
    explicit Aufbau(qsizetype hoechstensZeichen);

    enum class Name : quint8 { Keiner, WieSchluessel, Eigener };
    struct Eintrag {
        QByteArrayView schluessel;
        Name nameArt = Name::Keiner;
        QByteArrayView name;
        std::array<float, Datenmodul::AnzahlFelder> werte{};
        // Codes from kennzeichencode.
        std::array<quint16, Datenmodul::AnzahlKennzeichen> kennzeichen{};
    };
    // Room for that many foods.
    void reserve(qint64 anzahl) {
        m_orte.reserve(size_t(anzahl));
        m_zeilen.reserve(size_t(anzahl));
    }
    // False when a text is no valid UTF-8, the texts need more room than announced or a mark code
    // was not given by kennzeichencode.
    bool hinzufuegen(const Eintrag& e);
    // The code of a mark (0 for nil); the same text always gets the same code. None when there
    // are more distinct texts than a row can tell apart.
    std::optional<quint16> kennzeichencode(const Datenmodul::Text& text);
    // The table with its rows in key order; none when a key came twice.
    std::optional<Naehrwerttafel> fertig();

private:
    std::optional<std::pair<quint32, quint32>> anhaengen(QByteArrayView utf8);
    bool kennzeichenGueltig(const Eintrag& e) const;
    QStringView schluesselText(const Schluesselort& o) const {
        return QStringView(m_text.constData() + o.anfang, qsizetype(o.laenge));
    }

    QString m_text;
    std::vector<Schluesselort> m_orte;
    std::vector<Zeile> m_zeilen;
    std::vector<Datenmodul::Text> m_kennzeichentexte{std::nullopt};
    qsizetype m_benutzt = 0;
    bool m_geordnet = true;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QHash<QString, quint16> m_codes;
    std::optional<quint16> m_codeOhneBytes; // a string object without bytes
};
