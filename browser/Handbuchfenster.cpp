#include "Handbuchfenster.h"

#include "Textfenster.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>

namespace {

// Markdown gives a picture no size, and the screenshots are drawn at twice the pixels: each is
// shown at most this wide, in its own proportions.
constexpr int groessteBildbreite = 640;

void bilderEinpassen(QTextBrowser& text) {
    QTextDocument* dokument = text.document();
    struct Bild {
        int anfang;
        int laenge;
        QTextImageFormat format;
    };
    QList<Bild> bilder;
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next())
        for (auto teil = block.begin(); !teil.atEnd(); ++teil) {
            const QTextFragment f = teil.fragment();
            if (f.charFormat().isImageFormat())
                bilder.append({f.position(), f.length(), f.charFormat().toImageFormat()});
        }
    for (Bild& b : bilder) {
        const QUrl ort = text.source().resolved(QUrl(b.format.name()));
        const QImage bild(QLatin1Char(':') + ort.path());
        if (bild.isNull() || bild.width() <= groessteBildbreite)
            continue;
        b.format.setWidth(groessteBildbreite);
        b.format.setHeight(qreal(bild.height()) * groessteBildbreite / bild.width());
        QTextCursor cursor(dokument);
        cursor.setPosition(b.anfang);
        cursor.setPosition(b.anfang + b.laenge, QTextCursor::KeepAnchor);
        cursor.setCharFormat(b.format);
    }
}

} // namespace

Handbuchfenster::Handbuchfenster(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("handbuchfenster"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Tafelrat-Handbuch"));
    m_text = new QTextBrowser;
    m_text->setObjectName(QStringLiteral("handbuchtext"));
    // Links to the web go to the user's browser; the pictures lie beside the text.
    m_text->setOpenExternalLinks(true);
    m_text->setSource(QUrl(QStringLiteral("qrc") + quelle()), QTextDocument::MarkdownResource);
    bilderEinpassen(*m_text);
    textfensterEinrichten(*this, m_text, 760, 680);
}

QString Handbuchfenster::quelle() {
    // The same rule as for the food names: English in an English locale, German otherwise.
    return QLocale().language() == QLocale::English ? QStringLiteral(":/handbuch/handbook.md")
                                                    : QStringLiteral(":/handbuch/handbuch.md");
}

void Handbuchfenster::zeigen() {
    show();
    raise();
    activateWindow();
    m_text->moveCursor(QTextCursor::Start);
}
