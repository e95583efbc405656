// Shares of the daily need, the overall score and the relations, from shown values.
#include "Koerperwerte.h"
#include "Tagesbedarf.h"

#include <QTest>

#include <limits>

using namespace Tagesbedarf;

// Feeds hand-made amounts to rechnen() and relationenrechnen() and compares shares, colours,
// score, ratios and bread units with numbers worked out by hand. An Eingabe holds the energy and
// one amount per nutrient, placed in the order of naehrstoffe; stelle() finds a nutrient's place
// in it and in the resulting shares. A share's colour can depend on the row before it, which is
// why some tests also set a neighbour. The declarations here let the colour and the optional code
// serve as test columns.
Q_DECLARE_METATYPE(Anzeigefarbe)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Each nutrient at exactly its daily need: every share is 100.
Eingabe tagesration(float kal) {
    Eingabe e;
    e.kal = kal;
    // Filled by position, so the order must be that of naehrstoffe. Most scores below rest on
    // every one of these being exactly 100 %.
    e.werte = {1000, 350, 30, 550, 2000, 1400, 12, 1000, 1.2f, 1.6f, 1.7f, 100};
    return e;
}

// A field that is not in naehrstoffe gives the position one past the end, so only fields from that
// list may be passed.
size_t stelle(Datenmodul::Feld f) {
    return size_t(std::find(naehrstoffe.begin(), naehrstoffe.end(), f) - naehrstoffe.begin());
}

} // namespace

class Tagesbedarftest : public QObject {
    Q_OBJECT
private slots:
    void anteile_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<float>("wert");
        // Calcium is the first row; its colour is what a magnesium share of exactly 10 takes over.
        QTest::addColumn<float>("calcium");
        QTest::addColumn<int>("anteil");
        QTest::addColumn<Anzeigefarbe>("farbe");
        const auto rot = Anzeigefarbe::Rot;
        const auto gruen = Anzeigefarbe::Gruen;
        QTest::newRow("calcium 120 is 12, green")
            << int(Datenmodul::Ca) << 120.f << 120.f << 12 << gruen;
        // Above 10 a share is green, below it red, and at exactly 10 it keeps the colour of the
        // row before. Calcium has no row before it and is green at 10.
        QTest::newRow("calcium 100 is 10, green")
            << int(Datenmodul::Ca) << 100.f << 100.f << 10 << gruen;
        // 99 of 1000 is 9.9 %, cut to 9 and not rounded to 10.
        QTest::newRow("calcium 99 is 9, red") << int(Datenmodul::Ca) << 99.f << 99.f << 9 << rot;
        QTest::newRow("magnesium 35 is 10 in calcium's green")
            << int(Datenmodul::Ma) << 35.f << 120.f << 10 << gruen;
        // 50 of 1000 makes calcium 5 % and red, and magnesium's 10 follows it.
        QTest::newRow("magnesium 35 is 10 in calcium's red")
            << int(Datenmodul::Ma) << 35.f << 50.f << 10 << rot;
        // 38.5 of 350 is 11 %, so calcium's red at 0 no longer matters.
        QTest::newRow("magnesium 38.5 is 11, green")
            << int(Datenmodul::Ma) << 38.5f << 0.f << 11 << gruen;
        QTest::newRow("vitamin B1 0.6 is 50") << int(Datenmodul::B1) << 0.6f << 0.f << 50 << gruen;
        // v x 100 in float, divided by 1.2 in double: 15; all in float it would be 14.
        QTest::newRow("vitamin B1 divides in double")
            << int(Datenmodul::B1) << 0.18f << 0.f << 15 << gruen;
        // On paper 28.9 / 1.7 is 17, but the float 28.9 lies just below its decimal value, so the
        // quotient in double is cut to 16.
        QTest::newRow("vitamin B6 divides in double")
            << int(Datenmodul::B6) << 0.289f << 0.f << 16 << gruen;
        // 14.4 / 1.6 is just below 9 in double, exactly 9 in float.
        QTest::newRow("vitamin B2 divides in double")
            << int(Datenmodul::B2) << 0.144f << 0.f << 8 << rot;
        // Converting NaN to int is undefined in C++, so it has to be caught before the conversion.
        QTest::newRow("NaN gives 0, not the least int")
            << int(Datenmodul::Ph) << std::numeric_limits<float>::quiet_NaN() << 0.f << 0 << rot;
        // 19990 of 1000: shares are not capped at 100.
        QTest::newRow("vitamin A 1999 µg")
            << int(Datenmodul::Vita) << 19990.f << 0.f << 1999 << gruen;
        QTest::newRow("iron truncates") << int(Datenmodul::Fe) << 1.19f << 0.f << 9 << rot;
        // Negative amounts are not raised to 0: -55 of 550 is -10, and red.
        QTest::newRow("negative sodium") << int(Datenmodul::Na) << -55.f << 0.f << -10 << rot;
    }
    void anteile() {
        QFETCH(int, feld);
        QFETCH(float, wert);
        QFETCH(float, calcium);
        Eingabe e;
        // For the calcium rows the next line writes the same place again, so both columns must
        // hold the same amount there.
        e.werte[stelle(Datenmodul::Ca)] = calcium;
        e.werte[stelle(Datenmodul::Feld(feld))] = wert;
        const Anteil a = rechnen(e).anteile[stelle(Datenmodul::Feld(feld))];
        QTEST(a.prozent, "anteil");
        QTEST(a.farbe, "farbe");
    }

    // The chosen reference values: a woman of 30 against the D-A-CH values; each share carries
    // the need it was measured against, for showing it beside the share.
    void referenzwerte() {
        // One and the same day is measured twice: against the standard needs, where each share is
        // 100, and against the woman's table.
        const Eingabe e = tagesration(2000);
        const Referenzwerte::Tabelle frau = Referenzwerte::tabelle(
            Referenzwerte::Wahl::NachAlterUndGeschlecht, Geschlecht::Frau, 30);
        const Ergebnis standard = rechnen(e);
        const Ergebnis dach = rechnen(e, frau);
        const size_t na = stelle(Datenmodul::Na);
        const size_t fe = stelle(Datenmodul::Fe);
        QCOMPARE(standard.anteile[na].prozent, 100);
        QCOMPARE(standard.anteile[na].bedarf, 550.0);
        QCOMPARE(dach.anteile[na].prozent, 36); // 550 of 1500 mg
        QCOMPARE(dach.anteile[na].bedarf, 1500.0);
        QCOMPARE(dach.anteile[fe].prozent, 80); // 12 of 15 mg
        QCOMPARE(dach.anteile[stelle(Datenmodul::B1)].bedarf, 1.0);
        // Other needs change the shares and through them the score; only the difference is
        // checked, not the number.
        QVERIFY(dach.beurteilung.wert != standard.beurteilung.wert);
    }

    // The colour is handed on from row to row and not taken from calcium each time: potassium at
    // 10 turns red although calcium is green.
    void tenKeepsTheColourOfTheRowBefore() {
        Eingabe e;
        e.werte[stelle(Datenmodul::Ca)] = 150; // 15, green
        e.werte[stelle(Datenmodul::Ma)] = 35;  // 10: green from calcium
        e.werte[stelle(Datenmodul::Bs)] = 3;   // 10: green from magnesium
        e.werte[stelle(Datenmodul::Na)] = 0;   // 0, red
        e.werte[stelle(Datenmodul::Ka)] = 200; // 10: red from sodium
        const Ergebnis r = rechnen(e);
        QCOMPARE(r.anteile[stelle(Datenmodul::Bs)].farbe, Anzeigefarbe::Gruen);
        QCOMPARE(r.anteile[stelle(Datenmodul::Ka)].farbe, Anzeigefarbe::Rot);
    }

    // The score is the sum of the shares divided by the energy in hundreds of kcal, cut to a whole
    // number. At 2400 kcal that is 1100 / 24 = 45.8, so 45. The rows put 110 in green, 43 and 10
    // in blue and 9 in red, while 45 takes the colour of vitamin C.
    void beurteilung_data() {
        QTest::addColumn<Eingabe>("eingabe");
        QTest::addColumn<bool>("moeglich");
        QTest::addColumn<int>("wert");
        QTest::addColumn<Anzeigefarbe>("farbe");
        QTest::addColumn<std::optional<QString>>("boxtitel");
        QTest::addColumn<std::optional<int>>("farbcode");
        // The titles differ only in their number of blanks and are compared exactly: three go with
        // codes 1 and 3, two with code 2. No title at all is a case of its own, used at 45.
        const std::optional<QString> drei = QStringLiteral("   ");
        const std::optional<QString> zwei = QStringLiteral("  ");
        // Eleven shares of 100 count; vitamin A's 100 enters as 100 / 1000 = 0.
        QTest::newRow("1000 kcal: 1100 / 10")
            << tagesration(1000) << true << 110 << Anzeigefarbe::Gruen << drei << std::optional(3);
        QTest::newRow("2400 kcal: 45, colour of vitamin C")
            << tagesration(2400) << true << 45 << Anzeigefarbe::Gruen << std::optional<QString>()
            << std::optional(0);
        Eingabe wenigVitaminC = tagesration(2400);
        wenigVitaminC.werte[stelle(Datenmodul::Vitc)] = 5; // 5 %: red; the sum drops by 95
        wenigVitaminC.kal = 2300;                          // 1005 / 23 = 43
        QTest::newRow("43: blue") << wenigVitaminC << true << 43 << Anzeigefarbe::Blau << zwei
                                  << std::optional(2);
        Eingabe fuenfundvierzig = tagesration(2200);
        fuenfundvierzig.werte[stelle(Datenmodul::Vitc)] = 5.0f; // 1005 / 22 = 45, vitamin C red
        // The same score as at 2400 kcal, but vitamin C stands at 5 % here, so red replaces green.
        QTest::newRow("45 with red vitamin C") << fuenfundvierzig << true << 45 << Anzeigefarbe::Rot
                                               << std::optional<QString>() << std::optional(0);
        QTest::newRow("11000 kcal: 10, blue")
            << tagesration(11000) << true << 10 << Anzeigefarbe::Blau << zwei << std::optional(2);
        // 1100 / 111 is 9.9; cut to 9 it falls out of the blue range that 10 still belongs to.
        QTest::newRow("11100 kcal: 9, red")
            << tagesration(11100) << true << 9 << Anzeigefarbe::Rot << drei << std::optional(1);
        // Under 100 kcal there is no full hundred to divide by, and the score is 0 instead.
        QTest::newRow("99 kcal: 0, red")
            << tagesration(99) << true << 0 << Anzeigefarbe::Rot << drei << std::optional(1);
        // 100 kcal make the divisor 1, so the score shows the bare sum: 1100 + 1999 / 1000 = 1101.
        Eingabe vitaminA = tagesration(100);
        vitaminA.werte[stelle(Datenmodul::Vita)] = 19990; // share 1999 adds 1
        QTest::newRow("vitamin A 1999 adds 1")
            << vitaminA << true << 1101 << Anzeigefarbe::Gruen << drei << std::optional(3);
        vitaminA.werte[stelle(Datenmodul::Vita)] = 9990; // share 999 adds nothing
        QTest::newRow("vitamin A 999 adds 0")
            << vitaminA << true << 1100 << Anzeigefarbe::Gruen << drei << std::optional(3);
        // Zeroing five of twelve leaves seven shares above 0, just enough for a score. Vitamin A
        // is one of the seven although it adds nothing, hence 600 and not 700.
        Eingabe sieben = tagesration(100);
        for (Datenmodul::Feld f :
             {Datenmodul::Ph, Datenmodul::Fe, Datenmodul::B1, Datenmodul::B2, Datenmodul::B6})
            sieben.werte[stelle(f)] = 0;
        QTest::newRow("seven shares")
            << sieben << true << 600 << Anzeigefarbe::Gruen << drei << std::optional(3);
        // One share fewer, and there is no score: value 0, the standard colour, a text as title
        // and no colour code.
        Eingabe sechs = sieben;
        sechs.werte[stelle(Datenmodul::Vitc)] = 0;
        QTest::newRow("six shares: no score")
            << sechs << false << 0 << Anzeigefarbe::Standard
            << std::optional<QString>(QStringLiteral("keine Beurteilung möglich"))
            << std::optional<int>();
        // Seven amounts are above 0 here, but only six shares are, because counting happens after
        // truncation.
        Eingabe winzig = tagesration(1000);
        winzig.werte[stelle(Datenmodul::Ca)] = 9; // 0.9 %: truncated to 0, so not above 0
        for (Datenmodul::Feld f :
             {Datenmodul::Ph, Datenmodul::Fe, Datenmodul::B1, Datenmodul::B2, Datenmodul::B6})
            winzig.werte[stelle(f)] = 0;
        QTest::newRow("a share below 1 does not count")
            << winzig << false << 0 << Anzeigefarbe::Standard
            << std::optional<QString>(QStringLiteral("keine Beurteilung möglich"))
            << std::optional<int>();
        Eingabe riesig = tagesration(1000);
        // 3e38 is close to the largest float, so times 100 it overflows. The values must be
        // limited before they become int; the score then stops at the largest int.
        riesig.werte.fill(3e38f);
        QTest::newRow("huge values stay whole numbers")
            << riesig << true << 2147483647 << Anzeigefarbe::Gruen << drei << std::optional(3);
    }
    void beurteilung() {
        QFETCH(Eingabe, eingabe);
        const Beurteilung b = rechnen(eingabe).beurteilung;
        QTEST(b.moeglich, "moeglich");
        QTEST(b.wert, "wert");
        QTEST(b.farbe, "farbe");
        QTEST(b.boxtitel, "boxtitel");
        QTEST(b.farbcode, "farbcode");
    }

    void relationen_data() {
        QTest::addColumn<float>("zaehler");
        QTest::addColumn<float>("nenner");
        QTest::addColumn<float>("wert");
        QTest::addColumn<bool>("definiert");
        QTest::addColumn<std::optional<int>>("farbcode");
        QTest::addColumn<int>("balken");
        // A zero divisor is no error: the relation is marked undefined, with value 0, an empty bar
        // and the green code.
        QTest::newRow("divisor 0: green, empty")
            << 400.f << 0.f << 0.f << false << std::optional(3) << 0;
        QTest::newRow("0.8: red") << 400.f << 500.f << 0.8f << true << std::optional(1) << 8;
        // Above 0.5 the code is red, below it green; the limit itself has none.
        QTest::newRow("exactly 0.5: no colour")
            << 300.f << 600.f << 0.5f << true << std::optional<int>() << 5;
        // The bar is ten times the value, cut down: 2.5 becomes 2.
        QTest::newRow("0.25: green") << 50.f << 200.f << 0.25f << true << std::optional(3) << 2;
    }
    void relationen() {
        QFETCH(float, zaehler);
        QFETCH(float, nenner);
        // The same pair goes into both relations, so each row checks the two of them; the
        // carbohydrates are left at 0.
        const Relationen r = relationenrechnen(zaehler, nenner, zaehler, nenner, 0);
        for (const Relation& v : {r.natriumKalium, r.magnesiumCalcium}) {
            QTEST(v.wert, "wert");
            QTEST(v.definiert, "definiert");
            QTEST(v.farbcode, "farbcode");
            QTEST(v.balken, "balken");
        }
    }

    void einheiten_data() {
        QTest::addColumn<float>("kh");
        QTest::addColumn<float>("be");
        QTest::addColumn<std::optional<int>>("farbcode");
        QTest::addColumn<int>("balken");
        QTest::addColumn<float>("ke");
        // 60 g / 12 are 5 BE, the bar is ten times that, and 60 / 10 gives 6 KE.
        QTest::newRow("60 g: 5 BE, green") << 60.f << 5.f << std::optional(3) << 50 << 6.f;
        QTest::newRow("66 g: 5.5 BE, red") << 66.f << 5.5f << std::optional(1) << 55 << 6.6f;
        // 64.8 / 12 in float lies just above 5.4 when compared in double.
        QTest::newRow("64.8 g: red") << 64.8f << 5.4f << std::optional(1) << 54 << 6.48f;
        // Nothing eaten is a regular case: 0 BE lies below the limit and is green.
        QTest::newRow("none") << 0.f << 0.f << std::optional(3) << 0 << 0.f;
    }
    void einheiten() {
        QFETCH(float, kh);
        // The zeros give undefined relations, which are not looked at here.
        const Relationen r = relationenrechnen(0, 0, 0, 0, kh);
        QTEST(r.broteinheiten.wert, "be");
        QTEST(r.broteinheiten.farbcode, "farbcode");
        QTEST(r.broteinheiten.balken, "balken");
        QTEST(r.kohlenhydrateinheiten, "ke");
    }
};

QTEST_APPLESS_MAIN(Tagesbedarftest)
#include "tst_tagesbedarf.moc"
