#pragma once

#include <QImage>
#include <QWidget>

// Renders a widget without any background into a transparent image, so that every pixel that is
// not transparent was painted by the widget itself.
inline QImage gerendert(QWidget& widget, qreal dpr = 1) {
    QImage bild(widget.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    widget.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

// The pixel covering the point (x, y), given in points with the origin at the bottom left.
inline QColor farbeBei(const QImage& bild, qreal x, qreal y) {
    const qreal dpr = bild.devicePixelRatio();
    return bild.pixelColor(int(x * dpr), int(bild.height() - y * dpr));
}

inline bool enthaeltFarbe(const QImage& bild, QRgb farbe) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == farbe)
                return true;
    return false;
}

inline bool ganzDurchsichtig(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) != 0)
                return false;
    return true;
}
