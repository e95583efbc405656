#pragma once

#include <QString>
#include <QStringDecoder>

#include <memory>
#include <vector>

// Names given to the foods of a table from outside it, such as the English names of an imported
// database: one per place of the table, held in one text. Built by appending and not changed
// afterwards; a copy shares the text.
class Namensspalte {
public:
    Namensspalte() = default;
    // For a table of anzahl foods whose names take at most hoechstensZeichen UTF-16 units
    // (their UTF-8 bytes are always enough).
    Namensspalte(qsizetype anzahl, qsizetype hoechstensZeichen);

    // The name of the food at a place, decoded from UTF-8 (invalid bytes become U+FFFD). A place
    // that has a name keeps it.
    void setzen(qsizetype stelle, QByteArrayView utf8);
    // Gives back the room not used.
    void abschliessen();

    // How many foods have a name.
    qsizetype anzahl() const { return m_anzahl; }
    bool isEmpty() const { return m_anzahl == 0; }
    bool hat(qsizetype stelle) const;
    // The name at a place, a null string for none.
    QString name(qsizetype stelle) const;
    // The same pointing into the column's text rather than holding a copy: the text is kept until
    // the program ends (Bleibendetexte).
    QString bleibenderName(qsizetype stelle) const;

    // Where each place's name lies in the text; a kept table (Tafelablage) stores these bytes.
    static constexpr quint32 keiner = 0xffffffff;
    struct Ort {
        quint32 anfang = keiner;
        quint32 laenge = 0;
    };
    // The column over places and a text held elsewhere, such as a mapped file, which halter
    // keeps. Nothing is checked here: the caller has checked that every place lies in the text.
    Namensspalte(std::shared_ptr<const void> halter, const Ort* orte, qsizetype stellen,
                 const QChar* text, qsizetype textLaenge, qsizetype anzahl);
    const Ort* orte() const { return m_orte; }
    qsizetype stellen() const { return m_stellen; }
    QStringView text() const { return QStringView(m_text).first(m_benutzt); }

private:
    QStringView nameText(qsizetype stelle) const;

    QString m_text;
    qsizetype m_benutzt = 0;
    // The places while the column is built here; m_orte points into them or elsewhere.
    std::shared_ptr<std::vector<Ort>> m_eigeneOrte;
    std::shared_ptr<const void> m_halter;
    const Ort* m_orte = nullptr;
    qsizetype m_stellen = 0;
    qsizetype m_anzahl = 0;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};
