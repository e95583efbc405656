// The two energy-split pies: wedge angles and what lands on screen.
#include "Bildpruefung.h"
#include "Naehrstofftorten.h"
#include "NahrstoffraumView.h"

#include <QTest>

#include <cmath>

namespace {

// Checks the two pies first as data, through the six wedges naehrstofftorten returns, and then as
// pixels of a rendered NahrstoffraumView. Wedges 0 to 2 form the left pie with the recommended
// shares, wedges 3 to 5 the right pie with the actual ones, both in the order green, blue, yellow.
// The view takes its shares as percentages through wert1 to wert3, and the pixel tests sample it
// at angles chosen from the same boundaries that the data test expects.
const Energieanteile empfohlen{0.15f, 0.55f, 0.30f};
const QColor gruen(0, 255, 0);
const QColor blau(0, 0, 255);
const QColor gelb(255, 255, 0);

// The pixel halfway out from a pie's centre in the direction of the angle.
QColor beiWinkel(const QImage& bild, QPointF mitte, qreal radius, qreal grad) {
    // std::cos and std::sin take radians. Adding the sine moves the point upward, because y counts
    // from the bottom edge here.
    const qreal w = grad * M_PI / 180;
    return farbeBei(bild, mitte.x() + radius / 2 * std::cos(w),
                    mitte.y() + radius / 2 * std::sin(w));
}

} // namespace

class Naehrstoffraumtest : public QObject {
    Q_OBJECT

private slots:
    // A share times 360 is the width of its wedge, and each wedge starts where the one before it
    // ends: 0.15, 0.55 and 0.30 give 54, 198 and 108 degrees, hence boundaries at 54, 252 and 360.
    // Shares are not normalised: a sum of 0.9 stops at 324 and leaves a gap, a sum of 1.2 runs on
    // to 432.
    void winkel_data() {
        QTest::addColumn<Energieanteile>("ist");
        QTest::addColumn<QList<qreal>>("grenzen"); // right pie: green, blue, yellow boundaries
        QTest::newRow("empfohlen") << empfohlen << QList<qreal>{0, 54, 252, 360};
        QTest::newRow("Luecke") << Energieanteile{0.2f, 0.5f, 0.2f}
                                << QList<qreal>{0, 72, 252, 324};
        QTest::newRow("nichts") << Energieanteile{0, 0, 0} << QList<qreal>{0, 0, 0, 0};
        QTest::newRow("zu viel") << Energieanteile{0.3f, 0.6f, 0.3f}
                                 << QList<qreal>{0, 108, 324, 432};
    }

    void winkel() {
        QFETCH(Energieanteile, ist);
        QFETCH(QList<qreal>, grenzen);
        const auto s = naehrstofftorten(300, 250, empfohlen, ist);
        // The left pie is expected to be the same in every row, whatever the actual shares are.
        const qreal links[] = {0, 54, 252, 360};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(std::abs(s[i].startwinkel - links[i]) < 1e-3);
            QVERIFY(std::abs(s[i].endwinkel - links[i + 1]) < 1e-3);
            QVERIFY(std::abs(s[3 + i].startwinkel - grenzen[i]) < 1e-3);
            QVERIFY(std::abs(s[3 + i].endwinkel - grenzen[i + 1]) < 1e-3);
            QCOMPARE(s[i].farbe, s[3 + i].farbe);
        }
        QCOMPARE(s[0].farbe, gruen);
        QCOMPARE(s[1].farbe, blau);
        QCOMPARE(s[2].farbe, gelb);
    }

    // The radius is a fifth of the width, and the centres lie at a quarter and three quarters of
    // it. The height only moves the centres, to half of it plus 45: 250 / 2 + 45 = 170.
    void lage_data() {
        QTest::addColumn<QSizeF>("groesse");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<QPointF>("links");
        QTest::addColumn<QPointF>("rechts");
        QTest::newRow("300x250") << QSizeF(300, 250) << 60.0 << QPointF(75, 170)
                                 << QPointF(225, 170);
        QTest::newRow("200x120") << QSizeF(200, 120) << 40.0 << QPointF(50, 105)
                                 << QPointF(150, 105);
        QTest::newRow("200x400") << QSizeF(200, 400) << 40.0 << QPointF(50, 245)
                                 << QPointF(150, 245);
    }

    void lage() {
        QFETCH(QSizeF, groesse);
        const auto s = naehrstofftorten(groesse.width(), groesse.height(), empfohlen, empfohlen);
        for (const Tortenstueck& t : s)
            QTEST(t.radius, "radius");
        QTEST(s[0].mitte, "links");
        QTEST(s[3].mitte, "rechts");
    }

    // Before any setter is called the right pie shows the recommended shares too, so both centres
    // are held to the same colours. The point 62 above a centre is just outside the radius of 60.
    void frischeAnsicht() {
        NahrstoffraumView v;
        v.resize(300, 250);
        const QImage bild = gerendert(v);
        for (QPointF mitte : {QPointF(75, 170), QPointF(225, 170)}) {
            // Counter-clockwise from the right, with y upward.
            QCOMPARE(beiWinkel(bild, mitte, 60, 27), gruen);
            QCOMPARE(beiWinkel(bild, mitte, 60, 150), blau);
            QCOMPARE(beiWinkel(bild, mitte, 60, 300), gelb);
            QCOMPARE(qAlpha(farbeBei(bild, mitte.x(), mitte.y() + 62).rgba()), 0);
        }
        QCOMPARE(qAlpha(farbeBei(bild, 150.5, 20.5).rgba()), 0); // no background
    }

    void keineAnteileRechtsLeer() {
        NahrstoffraumView v;
        v.resize(300, 250);
        v.wert1(0);
        v.wert2(0);
        v.wert3(0);
        const QImage bild = gerendert(v);
        // The left pie ends at x 75 + 60 = 135, so the half from x 150 on holds nothing but the
        // right pie.
        QImage rechts = bild.copy(150, 0, 150, 250);
        QVERIFY(ganzDurchsichtig(rechts));
        QCOMPARE(beiWinkel(bild, {75, 170}, 60, 27), gruen);
    }

    void lueckeBisNullGrad() {
        NahrstoffraumView v;
        v.resize(300, 250);
        v.wert1(20);
        v.wert2(50);
        v.wert3(20);
        QCOMPARE(v.fettistwert(), 0.2f);
        const QImage bild = gerendert(v);
        QCOMPARE(beiWinkel(bild, {225, 170}, 60, 60), gruen);
        QCOMPARE(beiWinkel(bild, {225, 170}, 60, 80), blau);
        QCOMPARE(beiWinkel(bild, {225, 170}, 60, 300), gelb);
        // 342 degrees is the middle of the gap between 324 and 360.
        QCOMPARE(qAlpha(beiWinkel(bild, {225, 170}, 60, 342).rgba()), 0);
    }

    void ueberVollLiegtGelbUeberGruen() {
        NahrstoffraumView v;
        v.resize(300, 250);
        v.wert1(30);
        v.wert2(60);
        v.wert3(30); // yellow runs from 324 to 432 degrees
        const QImage bild = gerendert(v);
        // 432 degrees is 72 past a full turn, so yellow covers green from 0 to 72 because it is
        // painted later. Green stays visible from 72 to 108, where the next point lies.
        QCOMPARE(beiWinkel(bild, {225, 170}, 60, 40), gelb);
        QCOMPARE(beiWinkel(bild, {225, 170}, 60, 90), gruen);
    }

    // The grams are stored and can be read back, but the picture depends on the shares alone, so
    // both images have to be equal pixel for pixel.
    void grammAendernDieZeichnungNicht() {
        NahrstoffraumView v;
        v.resize(300, 250);
        const QImage vorher = gerendert(v);
        v.grammkreisMitProtein(12, 40, 7);
        QCOMPARE(v.proteingramm(), 12);
        QCOMPARE(v.kohlenhydratgramm(), 40);
        QCOMPARE(v.fettgramm(), 7);
        QCOMPARE(gerendert(v), vorher);
    }
};

QTEST_MAIN(Naehrstoffraumtest)
#include "tst_naehrstoffraum.moc"
