/*
 * Renders a widget off screen into an image, saves images as PNG and checks the command line's
 * target folder; failures go to stderr and into the return value, so the caller decides on the
 * exit code.
 */
#include "Bildausgabe.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>

namespace Bildausgabe {

QImage aufnahme(QWidget& widget) {
    QImage bild(widget.size() * pixeldichte, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixeldichte);
    bild.fill(widget.palette().color(QPalette::Window));
    widget.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

bool speichern(const QImage& bild, const QString& pfad) {
    if (bild.save(pfad, "PNG"))
        return true;
    QTextStream(stderr) << "cannot write " << pfad << "\n";
    return false;
}

std::optional<QDir> ordner(const QApplication& app, const char* programm) {
    // arguments() includes the program name, so exactly one folder argument gives a size of 2.
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: " << programm << " <folder>\n";
        return std::nullopt;
    }
    QDir ordner(app.arguments().at(1));
    if (!ordner.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << ordner.path() << "\n";
        return std::nullopt;
    }
    return ordner;
}

} // namespace Bildausgabe
