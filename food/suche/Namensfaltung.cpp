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
// reader would type them.
QString ersatz(QChar c) {
    switch (c.unicode()) {
    case u'ß':
        return QStringLiteral("ss");
    case u'æ':
        return QStringLiteral("ae");
    case u'œ':
        return QStringLiteral("oe");
    case u'ø':
        return QStringLiteral("o");
    case u'ł':
        return QStringLiteral("l");
    case u'đ':
        return QStringLiteral("d");
    default:
        return QString(c);
    }
}

QString grundform(const QString& text) {
    if (nurAscii(text))
        return asciiKlein(text);
    // The compatibility decomposition splits "ä" into "a" and its dots and ligatures such as "ﬁ"
    // into their letters; the marks then go.
    const QString zerlegt = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString form;
    form.reserve(zerlegt.size());
    for (const QChar c : zerlegt) {
        if (c.isMark())
            continue;
        if (c.unicode() < 0x80)
            form += c;
        else
            form += ersatz(c);
    }
    return form;
}

QString zusammengezogen(const QString& grundform) {
    if (!grundform.contains(QLatin1String("ae")) && !grundform.contains(QLatin1String("oe")) &&
        !grundform.contains(QLatin1String("ue")))
        return grundform;
    QString form;
    form.reserve(grundform.size());
    for (qsizetype i = 0; i < grundform.size(); ++i) {
        const QChar c = grundform[i];
        form += c;
        const bool umlautvokal = c == u'a' || c == u'o' || c == u'u';
        if (umlautvokal && i + 1 < grundform.size() && grundform[i + 1] == u'e')
            ++i;
    }
    return form;
}

} // namespace

Faltung falten(const QString& text) {
    Faltung f;
    f.grundform = grundform(text);
    f.zusammengezogen = zusammengezogen(f.grundform);
    return f;
}

} // namespace Namensfaltung
