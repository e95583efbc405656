// The weight course chart: the weekly projection, the bands and what lands on screen.
#include "Bildpruefung.h"
#include "Gewichtsverlauf.h"
#include "GewichtsverlaufView.h"

#include <QTest>

#include <cmath>

namespace {
// Checks the weight chart at three levels: the five weights gewichtsprognose projects, the bands
// and strokes verlaufsdiagramm builds from such weights, and the pixels GewichtsverlaufView
// paints. The two functions are compared with expected numbers, while the view is filled through
// its setters, rendered to an image and sampled at single points. One kilogram is one unit of
// height, so 80 kg lies at y 80, counted upward from the bottom edge.
const QColor rot(255, 0, 0);
const QColor gruen(0, 255, 0);
const QColor blau(0, 0, 255);
const QColor schwarz(0, 0, 0);

// The size matches the chart, whose bands end at x 322 and y 230. wert3 has to follow wert1 and
// wert2, because it computes the projection from them. The returned pointer is the caller's own
// view, so that a call can be chained.
GewichtsverlaufView* gefuellt(GewichtsverlaufView& v, int gewicht, int bedarf, int zufuhr,
                              float groesse) {
    v.resize(322, 230);
    v.wert1(gewicht);
    v.wert2(bedarf);
    v.wert3(zufuhr);
    v.wert4(groesse);
    return &v;
}
} // namespace

class Gewichtsverlauftest : public QObject {
    Q_OBJECT

private slots:
    // A daily gap of 1000 kcal counts as 1 kg a week, and the need scales with the weight reached.
    // In the second week of the first row it is 2500 * 79 / 80 = 2468.75, which leaves a gap of
    // 968.75 and takes off 0.96875 kg, giving 78.03125. A surplus adds weight by the same rule.
    void prognose_data() {
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("bedarf");
        QTest::addColumn<int>("zufuhr");
        QTest::addColumn<QList<float>>("wochen");
        // 1000 kcal a day below the need: 1 kg in the first week, then less as the need shrinks.
        QTest::newRow("abnehmen") << 80.f << 2500 << 1500
                                  << QList<float>{80, 79, 78.03125f, 77.09277f, 76.18362f};
        QTest::newRow("gleich") << 80.f << 2000 << 2000 << QList<float>{80, 80, 80, 80, 80};
        QTest::newRow("zunehmen") << 70.f << 2000 << 2500
                                  << QList<float>{70, 70.5f, 70.98571f, 71.45755f, 71.91591f};
    }

    void prognose() {
        QFETCH(float, start);
        QFETCH(int, bedarf);
        QFETCH(int, zufuhr);
        QFETCH(QList<float>, wochen);
        const Wochengewichte w = gewichtsprognose(start, bedarf, zufuhr);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(std::abs(w[i] - wochen[i]) < 1e-4, qPrintable(QString::number(i)));
    }

    // The first step gives 0 - 500 / 1000 = -0.5. The next scales the need by -0.5 / 0, which is
    // infinite in float arithmetic, so the diagram has to leave out the blue line as a whole.
    void ohneStartgewichtKeineZahlen() {
        const Wochengewichte w = gewichtsprognose(0, 2000, 1500);
        QCOMPARE(w[1], -0.5f);
        QVERIFY(!std::isfinite(w[2]));
        const Verlaufsdiagramm d = verlaufsdiagramm(w, 64.8f, 81);
        QVERIFY(!d.hatGewichtslinie);
        for (const auto& s : d.striche)
            QVERIFY(s.farbe != blau);
    }

    // At 1.80 m the limits are 20 * 3.24 = 64.8 kg and 25 * 3.24 = 81 kg. The lower band starts at
    // y 2 but is 64.8 high, so it ends at 66.8 and overlaps the healthy band by 2.
    void baender_data() {
        QTest::addColumn<float>("groesse");
        QTest::addColumn<QRectF>("oben");
        QTest::addColumn<QRectF>("unten");
        QTest::addColumn<QRectF>("gesund");
        QTest::newRow("1,80 m") << 1.80f << QRectF(2, 81, 320, 149) << QRectF(2, 2, 320, 64.8)
                                << QRectF(2, 64.8, 320, 16.2);
        // Before any height: all red.
        QTest::newRow("ohne") << 0.f << QRectF(2, 0, 320, 230) << QRectF(2, 2, 320, 0)
                              << QRectF(2, 0, 320, 0);
    }

    void baender() {
        QFETCH(float, groesse);
        const Verlaufsdiagramm d =
            verlaufsdiagramm({}, unteresBmiGewicht(groesse), oberesBmiGewicht(groesse));
        // The limits are computed in float and the expected rectangles in double, so an exact
        // comparison would fail on values such as 64.8.
        const auto gleich = [](QRectF a, QRectF b) {
            return std::abs(a.x() - b.x()) < 1e-4 && std::abs(a.y() - b.y()) < 1e-4 &&
                   std::abs(a.width() - b.width()) < 1e-4 &&
                   std::abs(a.height() - b.height()) < 1e-4;
        };
        QFETCH(QRectF, oben);
        QFETCH(QRectF, unten);
        QFETCH(QRectF, gesund);
        QVERIFY(gleich(d.zonen[0].rechteck, oben));
        QVERIFY(gleich(d.zonen[1].rechteck, unten));
        QVERIFY(gleich(d.zonen[2].rechteck, gesund));
        QCOMPARE(d.zonen[0].farbe, rot);
        QCOMPARE(d.zonen[1].farbe, rot);
        QCOMPARE(d.zonen[2].farbe, gruen);
    }

    void festePunkte() {
        const Verlaufsdiagramm d = verlaufsdiagramm({250, 240, 230, 220, 210}, 64.8f, 81);
        QVERIFY(d.hatGewichtslinie);
        // The comparison goes by index, so it also fixes the order of the strokes: the four weight
        // segments come first, then the axes, week marks and arrow heads.
        const QList<Verlaufsdiagramm::Strich> erwartet{
            {QLineF(2, 250, 80, 240), 3.5, blau}, // starts above the axis: not rescaled
            {QLineF(80, 240, 160, 230), 3.5, blau},   {QLineF(160, 230, 240, 220), 3.5, blau},
            {QLineF(240, 220, 320, 210), 3.5, blau},  {QLineF(2, 2, 320, 2), 2.3, schwarz},
            {QLineF(80, 2, 81, 190), 0.3, schwarz},   {QLineF(160, 2, 161, 190), 0.3, schwarz},
            {QLineF(240, 2, 241, 190), 0.3, schwarz}, {QLineF(2, 2, 2, 230), 2.3, schwarz},
            {QLineF(320, 2, 313, 9), 2.3, schwarz},   {QLineF(2, 230, 9, 227), 2.3, schwarz},
        };
        QCOMPARE(qsizetype(d.striche.size()), erwartet.size());
        for (qsizetype i = 0; i < erwartet.size(); ++i) {
            QCOMPARE(d.striche[i].linie, erwartet[i].linie);
            QCOMPARE(d.striche[i].breite, erwartet[i].breite);
            QCOMPARE(d.striche[i].farbe, erwartet[i].farbe);
        }
    }

    // wert1 shows up in week 0 at once, but the later weeks stay 0 until wert3 runs the
    // projection.
    void erstWert3Rechnet() {
        GewichtsverlaufView v;
        v.wert1(80);
        v.wert2(2500);
        QCOMPARE(v.prognose()[0], 80.f);
        QCOMPARE(v.prognose()[1], 0.f);
        v.wert3(1500);
        QCOMPARE(v.prognose()[1], 79.f);
        v.wert4(1.80f);
        QVERIFY(std::abs(v.unteresbmigewicht() - 64.8f) < 1e-4);
        QVERIFY(std::abs(v.oberesbmigewicht() - 81.f) < 1e-4);
    }

    void gezeichnet() {
        GewichtsverlaufView v;
        const QImage bild = gerendert(*gefuellt(v, 80, 2500, 1500, 1.80f));
        QCOMPARE(farbeBei(bild, 100.5, 40.5), rot);    // below BMI 20
        // This point lies where the lower band (up to 66.8) and the healthy one (from 64.8)
        // overlap, so green also proves that the healthy band is painted over the red one.
        QCOMPARE(farbeBei(bild, 100.5, 66.5), gruen);  // 64.8 to 81 kg
        QCOMPARE(farbeBei(bild, 100.5, 150.5), rot);   // above BMI 25
        // Halfway along the first segment the line is at about 79.5.
        QCOMPARE(farbeBei(bild, 40.5, 79.5), blau);    // on the line from 80 to 79 kg
        QCOMPARE(farbeBei(bild, 120.5, 100.5), rot);   // no line up there
        QCOMPARE(farbeBei(bild, 200.5, 1.5), schwarz); // horizontal axis
        QCOMPARE(farbeBei(bild, 1.5, 200.5), schwarz); // vertical axis
        QCOMPARE(farbeBei(bild, 321.5, 100.5), rot);   // the bands are 320 wide from x 2
    }

    void ohneStartgewichtKeineLinie() {
        GewichtsverlaufView frisch;
        frisch.resize(322, 230);
        QImage bild = gerendert(frisch);
        QVERIFY(!enthaeltFarbe(bild, blau.rgba()));
        QCOMPARE(farbeBei(bild, 100.5, 20.5), rot); // the upper band reaches down to 0
        QCOMPARE(farbeBei(bild, 100.5, 229.5), rot);

        GewichtsverlaufView v;
        bild = gerendert(*gefuellt(v, 0, 2500, 1500, 1.80f));
        QVERIFY(!enthaeltFarbe(bild, blau.rgba()));
    }

    // In a view larger than the chart the drawing is not stretched: the same point stays green,
    // and above y 230 nothing is painted.
    void amUnterenRandVerankert() {
        GewichtsverlaufView v;
        gefuellt(v, 80, 2500, 1500, 1.80f)->resize(400, 300);
        const QImage bild = gerendert(v);
        QCOMPARE(farbeBei(bild, 100.5, 66.5), gruen);
        QCOMPARE(qAlpha(farbeBei(bild, 100.5, 240.5).rgba()), 0);
    }
};

QTEST_MAIN(Gewichtsverlauftest)
#include "tst_gewichtsverlauf.moc"
