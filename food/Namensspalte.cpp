/*
 * Appends decoded names to one text sized in advance and notes for each place where its name
 * begins and how long it is; reading turns a place back into a view of that text. A column is
 * either filled by setzen and then closed by abschliessen, or laid over finished places and text,
 * and both kinds are read through m_orte.
 */
#include "Namensspalte.h"

#include "Bleibendetexte.h"
#include "Naehrwerttafel.h"

Namensspalte::Namensspalte(qsizetype anzahl, qsizetype hoechstensZeichen)
    : m_text(hoechstensZeichen, Qt::Uninitialized),
      m_eigeneOrte(std::make_shared<std::vector<Ort>>(size_t(anzahl))),
      m_orte(m_eigeneOrte->data()), m_stellen(anzahl) {}

Namensspalte::Namensspalte(std::shared_ptr<const void> halter, const Ort* orte, qsizetype stellen,
                           const QChar* text, qsizetype textLaenge, qsizetype anzahl)
    : m_text(QString::fromRawData(text, textLaenge)), m_benutzt(textLaenge),
      m_halter(std::move(halter)), m_orte(orte), m_stellen(stellen), m_anzahl(anzahl) {}

void Namensspalte::setzen(qsizetype stelle, QByteArrayView utf8) {
    // A column over foreign memory has no m_eigeneOrte and takes no names. The room is tested in
    // bytes, the most units decoding can write: "ä" needs 2 free units though it fills 1.
    if (!m_eigeneOrte || stelle < 0 || stelle >= m_stellen || hat(stelle) ||
        utf8.size() > m_text.size() - m_benutzt)
        return;
    QChar* const anfang = m_text.data() + m_benutzt;
    const QChar* const ende = Naehrwerttafel::dekodieren(anfang, utf8, m_utf8);
    (*m_eigeneOrte)[size_t(stelle)] = {quint32(m_benutzt), quint32(ende - anfang)};
    // Advances by the units written, not the bytes read: "Käse" is 5 bytes but moves the end by 4.
    m_benutzt += ende - anfang;
    ++m_anzahl;
}

void Namensspalte::abschliessen() {
    // The room not used was never touched and takes no memory; giving it back would copy.
    m_text.resize(m_benutzt);
}

bool Namensspalte::hat(qsizetype stelle) const {
    return stelle >= 0 && stelle < m_stellen && m_orte[stelle].anfang != keiner;
}

QStringView Namensspalte::nameText(qsizetype stelle) const {
    if (!hat(stelle))
        return QStringView();
    const Ort& o = m_orte[stelle];
    // A place outside the text, which a damaged kept table could hold, gives no name.
    if (qint64(o.anfang) + qint64(o.laenge) > m_benutzt)
        return QStringView();
    return QStringView(m_text.constData() + o.anfang, qsizetype(o.laenge));
}

QString Namensspalte::name(qsizetype stelle) const {
    const QStringView n = nameText(stelle);
    // A name set from empty bytes gives an empty string that is not null, which keeps it apart
    // from no name.
    return n.isNull() ? QString() : n.toString();
}

QString Namensspalte::bleibenderName(qsizetype stelle) const {
    const QStringView n = nameText(stelle);
    if (n.isNull())
        return QString();
    // A text made by fromRawData does not own its memory, so the holder has to be kept along with
    // it.
    Bleibendetexte::behalten(m_text, m_halter);
    return Bleibendetexte::teil(n);
}
