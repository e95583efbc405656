// The rating bar and the grey progress bar: capsule geometry and what lands on screen.
#include "Bildpruefung.h"
#include "CustomProgressIndicator.h"
#include "Kapselbalken.h"
#include "WertungView.h"

#include <QTest>

#include <limits>

namespace {
const QColor rot(255, 0, 0);
const QColor gruen(0, 255, 0);
const QColor blau(0, 0, 255);
const QColor grau(128, 128, 128); // white level 0.5
} // namespace

class Balkentest : public QObject {
    Q_OBJECT

private slots:
    void geometrie_data() {
        QTest::addColumn<QSizeF>("bounds");
        QTest::addColumn<double>("wert");
        QTest::addColumn<qreal>("rand");
        QTest::addColumn<bool>("sichtbar");
        QTest::addColumn<QRectF>("umriss");
        QTest::addColumn<qreal>("umrissradius");
        QTest::addColumn<QRectF>("fuellung");
        QTest::addColumn<qreal>("fuellradius");

        // Rating bar, 4 points from the bounds.
        QTest::newRow("leer") << QSizeF(100, 20) << 0.0 << 4.0 << false << QRectF() << 0.0
                              << QRectF() << 0.0;
        QTest::newRow("negativ") << QSizeF(100, 20) << -5.0 << 4.0 << false << QRectF() << 0.0
                                 << QRectF() << 0.0;
        QTest::newRow("halb") << QSizeF(100, 20) << 50.0 << 4.0 << true << QRectF(4, 4, 92, 12)
                              << 6.0 << QRectF(6, 6, 42, 8) << 4.0;
        QTest::newRow("voll") << QSizeF(100, 20) << 100.0 << 4.0 << true << QRectF(4, 4, 92, 12)
                              << 6.0 << QRectF(6, 6, 88, 8) << 4.0;
        // floor(92 x 0.33) = 30
        QTest::newRow("abgerundet") << QSizeF(100, 20) << 33.0 << 4.0 << true
                                    << QRectF(4, 4, 92, 12) << 6.0 << QRectF(6, 6, 26, 8) << 4.0;
        // floor(92 x 0.05) = 4 leaves nothing inside the gap: outline only.
        QTest::newRow("nur Umriss") << QSizeF(100, 20) << 5.0 << 4.0 << true << QRectF(4, 4, 92, 12)
                                    << 6.0 << QRectF() << 0.0;
        QTest::newRow("hoch") << QSizeF(200, 40) << 100.0 << 4.0 << true << QRectF(4, 4, 192, 32)
                              << 16.0 << QRectF(6, 6, 188, 28) << 14.0;
        QTest::newRow("zu flach") << QSizeF(100, 8) << 100.0 << 4.0 << false << QRectF() << 0.0
                                  << QRectF() << 0.0;

        // Progress bar, 1 point from the bounds; its values are not clamped.
        QTest::newRow("Fortschritt halb")
            << QSizeF(100, 14) << 50.0 << 1.0 << true << QRectF(1, 1, 98, 12) << 6.0
            << QRectF(3, 3, 45, 8) << 4.0;
        // floor(98 x 1.2) = 117: past the outline's right end.
        QTest::newRow("Fortschritt 120")
            << QSizeF(100, 14) << 120.0 << 1.0 << true << QRectF(1, 1, 98, 12) << 6.0
            << QRectF(3, 3, 113, 8) << 4.0;
        // Huge values still fill up to the bounds instead of vanishing.
        QTest::newRow("Fortschritt riesig")
            << QSizeF(100, 14) << 1e300 << 1.0 << true << QRectF(1, 1, 98, 12) << 6.0
            << QRectF(3, 3, 196, 8) << 4.0;
    }

    void geometrie() {
        QFETCH(QSizeF, bounds);
        QFETCH(double, wert);
        QFETCH(qreal, rand);
        const Kapselbalken b = kapselbalken(bounds, wert, 100, rand);
        QTEST(b.sichtbar, "sichtbar");
        if (!b.sichtbar)
            return;
        QTEST(b.umriss, "umriss");
        QTEST(b.umrissradius, "umrissradius");
        QTEST(b.fuellung, "fuellung");
        if (!b.fuellung.isEmpty())
            QTEST(b.fuellradius, "fuellradius");
    }

    void wertWirdGekappt_data() {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<double>("gespeichert");
        QTest::newRow("0") << 0 << 0.0;
        QTest::newRow("73") << 73 << 73.0;
        QTest::newRow("100") << 100 << 100.0;
        QTest::newRow("250") << 250 << 100.0;
        QTest::newRow("-20") << -20 << -20.0;
    }

    void wertWirdGekappt() {
        QFETCH(int, prozent);
        WertungView v;
        v.drawabalken(prozent);
        QTEST(v.wert(), "gespeichert");
    }

    void farbcodes() {
        WertungView v;
        QCOMPARE(v.farbe(), blau);
        v.drawaRect(3);
        QCOMPARE(v.farbe(), gruen);
        v.drawaRect(1);
        QCOMPARE(v.farbe(), rot);
        v.drawaRect(0);
        QCOMPARE(v.farbe(), rot);
        v.drawaRect(4);
        QCOMPARE(v.farbe(), rot);
        QCOMPARE(v.farbcode(), 4);
        v.drawaRect(2);
        QCOMPARE(v.farbe(), blau);
        v.drawabalken(40);
        QCOMPARE(v.farbe(), blau); // the value leaves the colour alone
    }

    void frischerBalkenZeichnetNichts() {
        WertungView v;
        v.resize(100, 20);
        v.drawaRect(1);
        QVERIFY(ganzDurchsichtig(gerendert(v)));
        v.drawabalken(-3);
        QVERIFY(ganzDurchsichtig(gerendert(v)));
    }

    void halberBalken() {
        WertungView v;
        v.resize(100, 20);
        v.drawabalken(50); // no colour given: blue
        const QImage bild = gerendert(v);
        QCOMPARE(farbeBei(bild, 7.5, 10.5), blau);  // left end of the fill
        QCOMPARE(farbeBei(bild, 46.5, 10.5), blau); // right end, fill ends at 48
        QCOMPARE(qAlpha(farbeBei(bild, 49.5, 10.5).rgba()), 0);
        QCOMPARE(qAlpha(farbeBei(bild, 75.5, 10.5).rgba()), 0); // inside the outline, unfilled
        QCOMPARE(qAlpha(farbeBei(bild, 50.5, 5.5).rgba()), 0);  // gap between outline and fill
        QCOMPARE(qAlpha(farbeBei(bild, 50.5, 2.5).rgba()), 0);  // outside the outline
        QVERIFY(qAlpha(farbeBei(bild, 75.5, 15.5).rgba()) > 0); // outline's upper edge
        QVERIFY(qAlpha(farbeBei(bild, 75.5, 3.5).rgba()) > 0);  // outline's lower edge
        QCOMPARE(farbeBei(bild, 75.5, 15.5).toRgb().blue(), 255);
    }

    void vollerBalkenInRot() {
        WertungView v;
        v.resize(100, 20);
        v.drawabalken(250);
        v.drawaRect(1);
        const QImage bild = gerendert(v);
        QCOMPARE(farbeBei(bild, 50.5, 10.5), rot);
        QCOMPARE(farbeBei(bild, 92.5, 10.5), rot); // fill ends 2 points inside the outline
        QCOMPARE(qAlpha(farbeBei(bild, 94.5, 10.5).rgba()), 0);
    }

    void scharfBeiDoppelterPixeldichte() {
        WertungView v;
        v.resize(100, 20);
        v.drawabalken(100);
        const QImage bild = gerendert(v, 2);
        QCOMPARE(bild.size(), QSize(200, 40));
        // The 1-point outline along the top lies between 15.5 and 16.5 points: exactly two
        // device rows, fully covered, with nothing above or below.
        const int x = 100;
        QCOMPARE(qAlpha(bild.pixel(x, 6)), 0);
        QCOMPARE(bild.pixelColor(x, 7), blau);
        QCOMPARE(bild.pixelColor(x, 8), blau);
        QCOMPARE(qAlpha(bild.pixel(x, 9)), 0);
        // The fill's upper edge at 14 points falls on a device row boundary.
        QCOMPARE(qAlpha(bild.pixel(x, 11)), 0);
        QCOMPARE(bild.pixelColor(x, 12), blau);
    }

    void fortschrittsbalken() {
        CustomProgressIndicator p;
        p.resize(100, 14);
        QCOMPARE(p.maxValue(), 100.0);
        QCOMPARE(p.minValue(), 0.0);
        QVERIFY(ganzDurchsichtig(gerendert(p)));

        p.setDoubleValue(50);
        QImage bild = gerendert(p);
        QCOMPARE(farbeBei(bild, 25.5, 7.5), grau);
        QCOMPARE(farbeBei(bild, 46.5, 7.5), grau); // fill ends at 48
        QCOMPARE(qAlpha(farbeBei(bild, 49.5, 7.5).rgba()), 0);
        const QColor umriss = farbeBei(bild, 60.5, 12.5);
        QVERIFY(umriss.alpha() > 0);
        QCOMPARE(umriss.red(), 0);

        p.setDoubleValue(120);
        QCOMPARE(p.doubleValue(), 120.0);
        bild = gerendert(p);
        QCOMPARE(farbeBei(bild, 98.5, 7.5), grau); // beyond the outline, up to the bounds

        for (double riesig : {1e300, std::numeric_limits<double>::infinity()}) {
            p.setDoubleValue(riesig);
            bild = gerendert(p);
            QCOMPARE(farbeBei(bild, 50.5, 7.5), grau);
            QCOMPARE(farbeBei(bild, 98.5, 7.5), grau);
        }
        p.setMaxValue(0);
        p.setDoubleValue(10);
        QCOMPARE(farbeBei(gerendert(p), 98.5, 7.5), grau);
    }

    void minimumVerschiebtNichts() {
        CustomProgressIndicator p;
        p.resize(100, 14);
        p.setMinValue(40);
        p.setMaxValue(200);
        p.setDoubleValue(100);
        QCOMPARE(p.minValue(), 40.0);
        // Half of 200, counted from 0: floor(98 x 0.5) = 49, fill up to 48.
        const QImage bild = gerendert(p);
        QCOMPARE(farbeBei(bild, 4.5, 7.5), grau);
        QCOMPARE(farbeBei(bild, 46.5, 7.5), grau);
        QCOMPARE(qAlpha(farbeBei(bild, 49.5, 7.5).rgba()), 0);
    }
};

QTEST_MAIN(Balkentest)
#include "tst_balken.moc"
