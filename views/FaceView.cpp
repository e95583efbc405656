/*
 * Keeps three pixmaps and a number, and chooses between them only when painting.
 * gesichtsausschnitt then supplies the part to draw and its place in the view. The image setters
 * do not repaint, so entscheidung comes after them.
 */
#include "FaceView.h"

#include "Gesichtsausschnitt.h"

#include <QPainter>

FaceView::FaceView(QWidget* parent) : QWidget(parent) {}

void FaceView::setImage(const QPixmap& b) {
    bild = b;
}
void FaceView::setImage2(const QPixmap& b) {
    bild2 = b;
}
void FaceView::setImage3(const QPixmap& b) {
    bild3 = b;
}

void FaceView::entscheidung(int nummer) {
    m_entscheidungszahl = nummer;
    update();
}

QSize FaceView::sizeHint() const {
    return {64, 64};
}

void FaceView::paintEvent(QPaintEvent*) {
    // Needed even when another face is chosen, because the first image's size sets the scale for
    // all three.
    if (bild.isNull())
        return;
    const QPixmap* gezeigt = nullptr;
    switch (m_entscheidungszahl) {
    case 1:
        gezeigt = &bild;
        break;
    case 2:
        gezeigt = &bild2;
        break;
    case 3:
        gezeigt = &bild3;
        break;
    default:
        return;
    }
    if (gezeigt->isNull())
        return;

    // With a first image of 64x64, a drawn one of 64x32 and a view of 128x128, the scale is 2 and
    // the image fills the lower half of the view.
    const Gesichtsausschnitt ausschnitt =
        gesichtsausschnitt(bild.size(), gezeigt->size(), QSizeF(size()));
    if (ausschnitt.quelle.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(ausschnitt.ziel, *gezeigt, ausschnitt.quelle);
}
