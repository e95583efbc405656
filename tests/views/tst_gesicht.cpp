// The face view: which image it shows, and which part of it.
#include "Bildpruefung.h"
#include "FaceView.h"
#include "Gesichtsausschnitt.h"

#include <QPainter>
#include <QTest>

namespace {

// A QPixmap needs a running GUI application, so these images are built inside the test functions
// and not as constants at namespace scope.
QPixmap einfarbig(int seite, const QColor& farbe) {
    QPixmap p(seite, seite);
    p.fill(farbe);
    return p;
}

// Four quadrants: top left red, top right green, bottom left blue, bottom right yellow.
QPixmap viergeteilt(int seite) {
    // A new pixmap has undefined content. The four rectangles cover it completely only when the
    // side length is even, as with the 20 used below.
    QPixmap p(seite, seite);
    QPainter painter(&p);
    const int h = seite / 2;
    painter.fillRect(0, 0, h, h, Qt::red);
    painter.fillRect(h, 0, h, h, Qt::green);
    painter.fillRect(0, h, h, h, Qt::blue);
    painter.fillRect(h, h, h, h, Qt::yellow);
    return p;
}

QColor mitte(const QImage& bild) {
    return bild.pixelColor(bild.width() / 2, bild.height() / 2);
}

} // namespace

// The first test checks the rectangle calculation alone, the others render a FaceView and inspect
// pixels. Each test creates its own view, so no image or number carries over.
class Gesichttest : public QObject {
    Q_OBJECT

private slots:
    // The origin is at the top left here, so a bottom left part has a y offset: 20 - 10 = 10 in
    // the source of the larger image. The smaller one covers 5 / 10 of the 40 point view, 20
    // points, and starts at y = 40 - 20 = 20.
    void ausschnitt_data() {
        QTest::addColumn<QSizeF>("erstes");
        QTest::addColumn<QSizeF>("gezeichnet");
        QTest::addColumn<QRectF>("quelle");
        QTest::addColumn<QRectF>("ziel");
        QTest::newRow("gleich gross") << QSizeF(128, 128) << QSizeF(128, 128)
                                      << QRectF(0, 0, 128, 128) << QRectF(0, 0, 40, 40);
        // A larger image shows only its bottom left part, stretched over the view.
        QTest::newRow("groesser") << QSizeF(10, 10) << QSizeF(20, 20) << QRectF(0, 10, 10, 10)
                                  << QRectF(0, 0, 40, 40);
        // A smaller image fills only the view's bottom left part.
        QTest::newRow("kleiner") << QSizeF(10, 10) << QSizeF(5, 5) << QRectF(0, 0, 5, 5)
                                 << QRectF(0, 20, 20, 20);
    }

    void ausschnitt() {
        QFETCH(QSizeF, erstes);
        QFETCH(QSizeF, gezeichnet);
        const Gesichtsausschnitt a = gesichtsausschnitt(erstes, gezeichnet, QSizeF(40, 40));
        QTEST(a.quelle, "quelle");
        QTEST(a.ziel, "ziel");
    }

    void nummerWaehltBild() {
        FaceView v;
        v.resize(40, 40);
        QVERIFY(ganzDurchsichtig(gerendert(v)));
        v.setImage(einfarbig(10, Qt::red));
        v.setImage2(einfarbig(10, Qt::green));
        v.setImage3(einfarbig(10, Qt::blue));
        QVERIFY(ganzDurchsichtig(gerendert(v))); // number 0 after creation

        // The order matters: the closing 2 follows three numbers that draw nothing and shows that
        // the images are still held and selectable afterwards.
        const struct {
            int nummer;
            QColor farbe;
        } faelle[] = {{1, Qt::red},         {2, Qt::green},       {3, Qt::blue},
                      {0, Qt::transparent}, {4, Qt::transparent}, {-1, Qt::transparent},
                      {2, Qt::green}};
        for (const auto& f : faelle) {
            v.entscheidung(f.nummer);
            QCOMPARE(v.entscheidungszahl(), f.nummer);
            // The centre pixel is enough because all three images are 10 x 10 and so fill the
            // view. Comparing rgba() values makes an unpainted pixel equal Qt::transparent, both
            // being 0.
            QCOMPARE(mitte(gerendert(v)).rgba(), f.farbe.rgba());
        }
    }

    // The first image supplies the reference size for the others, so without it even numbers 2 and
    // 3 draw nothing although their images are set.
    void ohneErstesBildNichts() {
        FaceView v;
        v.resize(40, 40);
        v.setImage2(einfarbig(10, Qt::green));
        v.setImage3(einfarbig(10, Qt::blue));
        for (int nummer : {1, 2, 3}) {
            v.entscheidung(nummer);
            QVERIFY(ganzDurchsichtig(gerendert(v)));
        }
        v.setImage(einfarbig(10, Qt::red));
        // Setting a null pixmap must bring back the state of a view that never had a first image.
        v.setImage(QPixmap()); // removed again
        v.entscheidung(2);
        QVERIFY(ganzDurchsichtig(gerendert(v)));
    }

    // Here the reference size exists but the selected image does not; the view must stay empty and
    // not fall back to the first image.
    void fehlendesBildNichts() {
        FaceView v;
        v.resize(40, 40);
        v.setImage(einfarbig(10, Qt::red));
        v.entscheidung(3);
        QVERIFY(ganzDurchsichtig(gerendert(v)));
    }

    // A square image in an 80 x 20 view would leave the sides empty if its proportions were kept,
    // so painted corners prove the stretching.
    void gestrecktOhneSeitenverhaeltnis() {
        FaceView v;
        v.resize(80, 20);
        v.setImage(einfarbig(10, Qt::red));
        v.entscheidung(1);
        const QImage bild = gerendert(v);
        for (QPoint p : {QPoint(0, 0), QPoint(79, 0), QPoint(0, 19), QPoint(79, 19)})
            QCOMPARE(bild.pixelColor(p), QColor(Qt::red));
    }

    void quelleInGroesseDesErstenBildes() {
        FaceView v;
        v.resize(40, 40);
        v.setImage(einfarbig(10, Qt::red));
        v.setImage2(viergeteilt(20));
        v.setImage3(einfarbig(5, Qt::blue));

        // The second image is twice the size of the first, so only a 10 x 10 part of its 20 x 20
        // pixels is used.
        v.entscheidung(2);
        QImage bild = gerendert(v);
        // Only the blue bottom left quadrant, over the whole view.
        for (QPoint p : {QPoint(2, 2), QPoint(37, 2), QPoint(2, 37), QPoint(37, 37)})
            QCOMPARE(bild.pixelColor(p), QColor(Qt::blue));

        v.entscheidung(3);
        bild = gerendert(v);
        // Half the reference size covers x 0 to 20 and y 20 to 40: (10, 30) lies inside, (10, 10)
        // above it and (30, 30) to its right.
        QCOMPARE(bild.pixelColor(10, 30), QColor(Qt::blue));
        QCOMPARE(qAlpha(bild.pixel(10, 10)), 0);
        QCOMPARE(qAlpha(bild.pixel(30, 30)), 0);
    }
};

QTEST_MAIN(Gesichttest)
#include "tst_gesicht.moc"
