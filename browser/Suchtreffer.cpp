/*
 * Stores each hit as one signed number, so that own texts and database foods stay in a single list
 * in hit order. The accessors decide by its sign whether to read m_texte or a name list.
 */
#include "Suchtreffer.h"

Suchtreffer::Suchtreffer(QStringList schluessel, QStringList angezeigt, Liste art)
    : m_schluessel(std::move(schluessel)), m_angezeigt(std::move(angezeigt)), m_art(art) {}

void Suchtreffer::text(const QString& t) {
    m_texte << t;
    // Taken after the append, so the first text becomes -1 and reads back as m_texte[0]; 0 stays
    // free for the first database food.
    m_eintraege.push_back(-qint32(m_texte.size()));
}

void Suchtreffer::datenbank(qsizetype position) {
    m_eintraege.push_back(qint32(position));
}

QString Suchtreffer::angezeigt(qsizetype i) const {
    const qint32 e = m_eintraege[size_t(i)];
    if (e < 0)
        return m_texte[-e - 1];
    return m_art == Liste::UnterAngezeigtemNamen ? m_angezeigt[e] : m_schluessel[e];
}

QString Suchtreffer::schluessel(qsizetype i) const {
    const qint32 e = m_eintraege[size_t(i)];
    return e < 0 ? m_texte[-e - 1] : m_schluessel[e];
}

QStringList Suchtreffer::alleAngezeigt() const {
    QStringList l;
    for (qsizetype i = 0; i < size(); ++i)
        l << angezeigt(i);
    return l;
}

QStringList Suchtreffer::alleSchluessel() const {
    QStringList l;
    for (qsizetype i = 0; i < size(); ++i)
        l << schluessel(i);
    return l;
}
