#pragma once

#include <QStringList>

#include <vector>

// The hits of the last search as two parallel lists: the text each hit is listed under, and its
// key. Database hits are kept as positions in the database's name lists, so that a search with
// tens of thousands of hits copies no names.
class Suchtreffer {
public:
    // How database hits are listed: the name search lists them under their shown name, the
    // profile search under their key.
    enum class Liste { UnterAngezeigtemNamen, UnterSchluessel };

    Suchtreffer() = default;
    // The lists are shared, not copied.
    Suchtreffer(QStringList schluessel, QStringList angezeigt, Liste art);

    // An entry listed and keyed by its own text: "-" or an own food's name.
    void text(const QString& t);
    // The database food at a position of the name lists.
    void datenbank(qsizetype position);
    void reserve(qsizetype n) { m_eintraege.reserve(size_t(n)); }

    qsizetype size() const { return qsizetype(m_eintraege.size()); }
    bool isEmpty() const { return m_eintraege.empty(); }
    QString angezeigt(qsizetype i) const;
    QString schluessel(qsizetype i) const;
    QStringList alleAngezeigt() const;
    QStringList alleSchluessel() const;

private:
    QStringList m_schluessel;
    QStringList m_angezeigt;
    Liste m_art = Liste::UnterSchluessel;
    QStringList m_texte;
    // A database position, or -(1 + index into m_texte).
    std::vector<qint32> m_eintraege;
};
