#include "Namensfaltung.h"

#include <optional>
#include <vector>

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

// Whether it holds "ae", "oe" or "ue".
bool zieht(QStringView grundform) {
    for (qsizetype i = 1; i < grundform.size(); ++i)
        if (grundform[i] == u'e' &&
            (grundform[i - 1] == u'a' || grundform[i - 1] == u'o' || grundform[i - 1] == u'u'))
            return true;
    return false;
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

// The grundform of one character on its own, asked of Qt once per character and kept; none where
// the grundform of a text holding it need not be the characters' grundforms one after the other:
// a surrogate, or a character whose decomposition holds a mark that the canonical order may move
// and that leaves something behind when folded.
std::optional<QStringView> einzeln(char16_t c) {
    struct Form {
        quint32 anfang = 0;
        quint8 laenge = 0;
        enum : quint8 { Ungefragt, Keine, Gilt } zustand = Ungefragt;
    };
    thread_local std::vector<Form> formen(65536);
    thread_local QString zeichen;
    Form& f = formen[c];
    if (f.zustand == Form::Ungefragt) {
        f.zustand = Form::Keine;
        if (!QChar::isSurrogate(c)) {
            bool gilt = true;
            for (const QChar teil : QString(QChar(c)).normalized(QString::NormalizationForm_KD))
                if (teil.combiningClass() != 0)
                    for (const QChar g : QString(teil).toCaseFolded())
                        gilt &= g.isMark();
            const QString form = grundform(QString(QChar(c)));
            if (gilt && form.size() <= 0xFF) {
                f = {quint32(zeichen.size()), quint8(form.size()), Form::Gilt};
                zeichen += form;
            }
        }
    }
    if (f.zustand != Form::Gilt)
        return std::nullopt;
    return QStringView(zeichen).sliced(f.anfang, f.laenge);
}

// What QString::simplified and grundform make of a text, appended character by character; false
// with ziel as it was where that is not the same.
bool einzelnAnhaengen(const QString& text, QString& ziel) {
    const qsizetype beginn = ziel.size();
    // Nearly every character gives one; the room grows for those that give more.
    ziel.resize(beginn + text.size());
    QChar* form = ziel.data() + beginn;
    qsizetype laenge = 0;
    const auto schreiben = [&](QChar c) { form[laenge++] = c; };
    bool zwischenraum = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
            zwischenraum = laenge > 0;
            continue;
        }
        std::optional<QStringView> einzelform;
        if (c.unicode() >= 0x80) {
            einzelform = einzeln(c.unicode());
            if (!einzelform) {
                ziel.resize(beginn);
                return false;
            }
        }
        // This character's form, a blank before it and one unit for each character after it.
        const qsizetype noetig =
            laenge + 1 + (einzelform ? einzelform->size() : 1) + (text.size() - i - 1);
        if (beginn + noetig > ziel.size()) {
            ziel.resize(beginn + noetig);
            form = ziel.data() + beginn;
        }
        if (zwischenraum)
            schreiben(u' ');
        zwischenraum = false;
        if (!einzelform)
            schreiben(c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c);
        else
            for (const QChar f : *einzelform)
                schreiben(f);
    }
    ziel.resize(beginn + laenge);
    return true;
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
    if (!einzelnAnhaengen(text, ziel))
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
