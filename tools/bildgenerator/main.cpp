// Renders one SVG image to a square PNG: tafelrat-bildgenerator <input.svg> <output.png> <pixels>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // No application object: the images hold no text, so no fonts and no platform are needed.
    QTextStream fehler(stderr);
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    bool zahl = false;
    const int pixel = args.size() == 4 ? args[3].toInt(&zahl) : 0;
    if (!zahl || pixel <= 0 || pixel > 4096) {
        fehler << "usage: tafelrat-bildgenerator <input.svg> <output.png> <pixels 1..4096>\n";
        return 2;
    }

    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        fehler << "cannot read SVG image " << args[1] << "\n";
        return 1;
    }
    QImage bild(pixel, pixel, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&painter);
    painter.end();

    if (!bild.convertToFormat(QImage::Format_ARGB32).save(args[2], "PNG")) {
        fehler << "cannot write " << args[2] << "\n";
        return 1;
    }
    return 0;
}
