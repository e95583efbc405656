#include "Namensfaltung.h"

namespace Namensfaltung {

namespace {

bool nurAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString asciiKlein(const QString& text) {
    QString klein = text;
    for (QChar& c : klein)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return klein;
}

// Letters that have no decomposition into a base letter and a mark, spelt as a German or English
// reader would type them; none for any other.
QStringView ersatz(QChar c) {
    switch (c.unicode()) {
    case u'ß':
        return u"ss";
    case u'æ':
        return u"ae";
    case u'œ':
        return u"oe";
    case u'ø':
        return u"o";
    case u'ł':
        return u"l";
    case u'đ':
        return u"d";
    default:
        return {};
    }
}

// Appends the grundform of a text beyond ASCII.
void grundformAnhaengen(const QString& text, QString& ziel) {
    // The compatibility decomposition splits "ä" into "a" and its dots and ligatures such as "ﬁ"
    // into their letters; the marks then go.
    const QString zerlegt = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    for (const QChar c : zerlegt) {
        if (c.isMark())
            continue;
        const QStringView ersetzt = c.unicode() < 0x80 ? QStringView() : ersatz(c);
        if (ersetzt.isEmpty())
            ziel += c;
        else
            ziel += ersetzt;
    }
}

QString grundform(const QString& text) {
    if (nurAscii(text))
        return asciiKlein(text);
    QString form;
    grundformAnhaengen(text, form);
    return form;
}

bool zieht(QStringView grundform) {
    return grundform.contains(QLatin1String("ae")) || grundform.contains(QLatin1String("oe")) ||
           grundform.contains(QLatin1String("ue"));
}

// Writes the grundform with its umlauts spelt with an "e" drawn together, and returns its size.
qsizetype zusammenziehen(const QChar* grundform, qsizetype laenge, QChar* ziel) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < laenge; ++i) {
        const QChar c = grundform[i];
        ziel[n++] = c;
        const bool umlautvokal = c == u'a' || c == u'o' || c == u'u';
        if (umlautvokal && i + 1 < laenge && grundform[i + 1] == u'e')
            ++i;
    }
    return n;
}

QString zusammengezogen(const QString& grundform) {
    if (!zieht(grundform))
        return grundform;
    QString form(grundform.size(), Qt::Uninitialized);
    form.resize(zusammenziehen(grundform.constData(), grundform.size(), form.data()));
    return form;
}

// What QString::simplified and grundform make of an ASCII text, appended.
void asciiAnhaengen(const QString& text, QString& ziel) {
    const qsizetype beginn = ziel.size();
    ziel.resize(beginn + text.size());
    QChar* const form = ziel.data() + beginn;
    qsizetype laenge = 0;
    bool zwischenraum = false;
    for (const QChar c : text) {
        // QChar::isSpace within ASCII.
        if (c == u' ' || (c >= u'\t' && c <= u'\r')) {
            zwischenraum = laenge > 0;
            continue;
        }
        if (zwischenraum)
            form[laenge++] = u' ';
        zwischenraum = false;
        form[laenge++] = c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
    }
    ziel.resize(beginn + laenge);
}

} // namespace

Faltung falten(const QString& text) {
    Faltung f;
    f.grundform = grundform(text);
    f.zusammengezogen = zusammengezogen(f.grundform);
    return f;
}

qsizetype anhaengen(const QString& text, QString& ziel) {
    const qsizetype beginn = ziel.size();
    if (nurAscii(text))
        asciiAnhaengen(text, ziel);
    else
        grundformAnhaengen(text.simplified(), ziel);
    const qsizetype laenge = ziel.size() - beginn;
    if (zieht(QStringView(ziel).sliced(beginn))) {
        const qsizetype ende = ziel.size();
        ziel.resize(ende + laenge);
        QChar* const formen = ziel.data();
        ziel.resize(ende + zusammenziehen(formen + beginn, laenge, formen + ende));
    }
    return laenge;
}

} // namespace Namensfaltung
