#pragma once

#include <QPixmap>
#include <QWidget>

// Shows one of three face images, scaled to the view's bounds. The owner gives the images once
// (usually ":/bilder/smile.png", ":/bilder/nocrie-nosmile.png", ":/bilder/crie.png") and then
// picks the face by number. Without a first image the view shows nothing.
class FaceView : public QWidget {
    Q_OBJECT

public:
    explicit FaceView(QWidget* parent = nullptr);

    // Replace the first, second or third image; a null pixmap removes it. No redraw.
    void setImage(const QPixmap& bild);
    void setImage2(const QPixmap& bild);
    void setImage3(const QPixmap& bild);
    // 1, 2 or 3 shows that image; any other number shows nothing. Redraws.
    void entscheidung(int nummer);

    int entscheidungszahl() const { return m_entscheidungszahl; }
    const QPixmap& image() const { return bild; }
    const QPixmap& image2() const { return bild2; }
    const QPixmap& image3() const { return bild3; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap bild;
    QPixmap bild2;
    QPixmap bild3;
    int m_entscheidungszahl = 0;
};
