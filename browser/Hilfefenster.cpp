#include "Hilfefenster.h"

#include "Kennzeichenerklaerung.h"
#include "Lokalisierung.h"
#include "Textfenster.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextBrowser>

namespace {

// Localised first, escaped second: lokalisiert gets the plain source text, and a <, > or & in its
// result is shown as a character instead of being read as markup.
QString t(const char* text) {
    return lokalisiert(QString::fromUtf8(text)).toHtmlEscaped();
}

// Both values go into one arg call, which replaces the places in a single pass, so a "%2" inside a
// title would stay text.
QString absatz(const char* titel, const char* text) {
    return QStringLiteral("<h3>%1</h3><p>%2</p>").arg(t(titel), t(text));
}

// The native form names the keys as the platform does. It is escaped too, since a key can itself
// be a character such as < or &.
QString taste(const QKeySequence& k) {
    return k.toString(QKeySequence::NativeText).toHtmlEscaped();
}

QString tastenliste() {
    struct Eintrag {
        QKeySequence taste;
        const char* was;
    };
    const Eintrag eintraege[] = {
        {QKeySequence::Find, QT_TRANSLATE_NOOP("Tafelrat", "Ins Suchfeld")},
        {QKeySequence(Qt::Key_Return),
         QT_TRANSLATE_NOOP("Tafelrat", "In der Tabelle: das gewählte Lebensmittel zeigen")},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown),
         QT_TRANSLATE_NOOP("Tafelrat", "Nächste Seite der Anzeige")},
        {QKeySequence(Qt::CTRL | Qt::Key_Return),
         QT_TRANSLATE_NOOP("Tafelrat", "Lebensmittel in den Tagesplan")},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         QT_TRANSLATE_NOOP("Tafelrat", "Tagesplan öffnen")},
        {QKeySequence::New, QT_TRANSLATE_NOOP("Tafelrat", "Neues Lebensmittel")},
        {QKeySequence::Print, QT_TRANSLATE_NOOP("Tafelrat", "Drucken")},
        {QKeySequence(Qt::CTRL | Qt::Key_W), QT_TRANSLATE_NOOP("Tafelrat", "Fenster schließen")},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), QT_TRANSLATE_NOOP("Tafelrat", "Beenden")},
        {QKeySequence::HelpContents, QT_TRANSLATE_NOOP("Tafelrat", "Das Handbuch")},
    };
    QString html = QStringLiteral("<table cellspacing=\"4\">");
    for (const Eintrag& e : eintraege)
        html +=
            QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(taste(e.taste), t(e.was));
    return html + QStringLiteral("</table>");
}

QString anleitung() {
    QString html = absatz(
        QT_TRANSLATE_NOOP("Tafelrat", "Lebensmittel finden"),
        QT_TRANSLATE_NOOP("Tafelrat",
                          "Die Tabelle zeigt die Lebensmittel der Datenbank, Ihre eigenen und die "
                          "Treffer der letzten Suche. Tippen Sie einen Teil des Namens ins "
                          "Suchfeld; ein Klick auf einen Namen oder die Eingabetaste zeigt das "
                          "Lebensmittel. Die Pfeiltasten wählen nur aus."));
    html +=
        absatz(QT_TRANSLATE_NOOP("Tafelrat", "Menge"),
               QT_TRANSLATE_NOOP(
                   "Tafelrat",
                   "Die Werte gelten für die eingestellte Menge. Stellen Sie sie am Regler oder "
                   "im Zahlenfeld daneben ein; am Regler ändern die Pfeiltasten sie um 1 g, Bild "
                   "auf und Bild ab um 10 g."));
    html +=
        absatz(QT_TRANSLATE_NOOP("Tafelrat", "Die fünf Seiten"),
               QT_TRANSLATE_NOOP(
                   "Tafelrat",
                   "Inhaltsstoffe, Anteil am Tagesbedarf, Broteinheiten und Relationen, die "
                   "Energieverteilung und die Profilsuche. Felder mit dem Wert 0 bleiben leer."));
    html += absatz(QT_TRANSLATE_NOOP("Tafelrat", "Profilsuche"),
                   QT_TRANSLATE_NOOP(
                       "Tafelrat",
                       "Haken Sie die Merkmale an, die gelten sollen, und geben Sie für Eiweiß und "
                       "Kalorien eine Zahl ein, zum Beispiel 12,5. Ein rot markiertes Feld enthält "
                       "keine Zahl; dann wird nicht gesucht."));
    html += absatz(
        QT_TRANSLATE_NOOP("Tafelrat", "Eigene Lebensmittel und Tagesplan"),
        QT_TRANSLATE_NOOP("Tafelrat",
                          "Neue Lebensmittel legen Sie über „Datei → Neues Lebensmittel …“ an. "
                          "Lebensmittel kommen in den Tagesplan, wenn Sie sie aus der Tabelle ins "
                          "Planfenster ziehen oder „Bearbeiten → Lebensmittel in den Tagesplan“ "
                          "wählen."));
    html += QStringLiteral("<h3>%1</h3>").arg(t(QT_TRANSLATE_NOOP("Tafelrat", "Tastatur"))) +
            tastenliste();
    html += QStringLiteral("<h3><a name=\"kennzeichen\"></a>%1</h3>")
                .arg(t(QT_TRANSLATE_NOOP("Tafelrat", "Bedeutung der Kennzeichen"))) +
            Kennzeichenerklaerung::legende();
    return html;
}

} // namespace

Hilfefenster::Hilfefenster(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("hilfefenster"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Tafelrat-Hilfe"));
    m_text = new QTextBrowser;
    m_text->setObjectName(QStringLiteral("hilfetext"));
    m_text->setHtml(anleitung());
    textfensterEinrichten(*this, m_text, 560, 600);
}

void Hilfefenster::anfangZeigen() {
    zeigen(QString());
}

void Hilfefenster::kennzeichenZeigen() {
    zeigen(QStringLiteral("kennzeichen"));
}

// An empty anchor means the beginning. The window may already be open behind others, hence raising
// and activating it besides showing it.
void Hilfefenster::zeigen(const QString& anker) {
    show();
    raise();
    activateWindow();
    if (anker.isEmpty())
        m_text->moveCursor(QTextCursor::Start);
    else
        m_text->scrollToAnchor(anker);
}
