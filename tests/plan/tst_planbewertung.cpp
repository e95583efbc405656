// The evaluation of a plan: shares of the daily need, rating bars, mark counts, energy split,
// score and face.
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Planbewertung.h"

#include <QTest>

#include <cmath>

#include <vector>

using namespace Planbewertung;

// Runs small plans through Planbewertung::bewerten and checks the shares, bars, mark counts,
// energy split, score and sums that come back. A test fills the stores and entries of a Plan; its
// bewerten puts them into a Lebensmittelbestand and passes that store's lookup to the evaluation.
// einzeln is the short way for one food with one value, and vollkommen gives a full-score record
// that a test can then spoil. The metatype lets a counter style that may be unset stand in a data
// column.
Q_DECLARE_METATYPE(std::optional<Zaehlerstil>)

namespace {

// A plan over a small food store of its own.
struct Plan {
    // Two separate stores, so that a test can give the same name different values in each. A name
    // found here wins over the same name in eigene.
    Lebensmittelverzeichnis datenbank;
    Lebensmittelverzeichnis eigene;
    QList<Planeintrag> eintraege;

    // Creates the food on the first call and hands out a reference into the store for the caller
    // to fill. The tests finish one record before they create the next, so they do not depend on
    // the reference outliving an insertion.
    Datenmodul& lebensmittel(const QString& name) {
        Datenmodul& r = datenbank[name];
        r.setName(name);
        return r;
    }
    void eintrag(const QString& name, float menge) { eintraege << Planeintrag{name, menge}; }
    Ergebnis bewerten(int energieziel = 2000,
                      const Referenzwerte::Tabelle& tabelle = Tagesbedarfswerte::standard) const {
        // Built anew on each call, so changes to foods or entries made between two calls count in
        // the second one.
        Lebensmittelbestand bestand;
        bestand.setzen(datenbank, eigene);
        return Planbewertung::bewerten(
            eintraege, [&](const QString& k) { return bestand.lebensmittel(k); }, energieziel,
            tabelle);
    }
};

// 100 g of one food with one value set.
Ergebnis einzeln(Datenmodul::Feld feld, float wert, int energieziel) {
    // With 100 g eaten, the record value is also the amount in the plan: 550 mg of sodium against
    // a need of 550 gives 100 %.
    Plan p;
    p.lebensmittel(QStringLiteral("a")).setWert(feld, wert);
    p.eintrag(QStringLiteral("a"), 100);
    return p.bewerten(energieziel);
}

// A food that is within every scoring range for an energy target of 2000 kcal and suits all four
// groups: 93 % energy, 80 % protein, 90 % fat, 100 % carbohydrate and 50 % to 100 % of the rest.
Datenmodul vollkommen() {
    // The values stand in the order of Datenmodul::Feld, since the loop uses the index as the
    // field. The leading 0 is the stored energy, which the share does not use: 4 x 80 + 9 x 60 + 4
    // x 250 = 1860 kcal, 93 % of 2000.
    Datenmodul r;
    const std::array<float, Datenmodul::AnzahlFelder> werte = {
        0, 80, 60, 250, 30, 100, 440, 1800, 900, 1200, 300, 10, 800, 1.0f, 1.4f, 1.5f, 90};
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
        r.setWert(Datenmodul::Feld(f), werte[size_t(f)]);
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        r.setKennzeichen(Datenmodul::Kennzeichen(k), QStringLiteral("+"));
    return r;
}

// The bar's colour code as the view takes it, 0 where the bar keeps its colour.
int farbcode(const Balken& b) {
    return b.stufe ? balkenfarbcode(*b.stufe) : 0;
}

} // namespace

class Planbewertungtest : public QObject {
    Q_OBJECT
private slots:
    void leererPlan() {
        const Ergebnis e = Plan().bewerten();
        QVERIFY(e.leer);
        QCOMPARE(e.kalorienerrechnet, 0);
        for (const Anteil& a : e.anteile) {
            QCOMPARE(a.prozent, 0.f);
            QCOMPARE(a.balken.laenge, 0);
            QVERIFY(!a.balken.stufe); // the bars keep their colour
        }
        for (const Kennzeichenzaehlung& z : e.kennzeichen) {
            for (const Zaehler* c : {&z.pos, &z.neutral, &z.neg}) {
                QCOMPARE(c->anzahl, 0);
                QVERIFY(!c->stil);
            }
        }
        // The split divides by the plan's own energy, which is 0 here, so zero has to be a case of
        // its own.
        QCOMPARE(e.anteilProtein, 0.f);
        QCOMPARE(e.anteilKohlenhydrate, 0.f);
        QCOMPARE(e.anteilFett, 0.f);
        QCOMPARE(e.punkte, 0);
        QCOMPARE(e.urteil, Wertungsstufe::schlecht);
    }

    // 100 g with 10 g protein, 20 g carbohydrate and 5 g fat against 2000 kcal. An entry whose food
    // is in no store counts as nothing.
    void einEintrag() {
        Plan p;
        Datenmodul& r = p.lebensmittel(QStringLiteral("Linsen"));
        r.setprotein(10);
        r.setkh(20);
        r.setfett(5);
        r.setkal(999); // the stored energy is not used
        p.eintrag(QStringLiteral("Linsen"), 100);
        p.eintrag(QStringLiteral("gibt es nicht"), 300);
        const Ergebnis e = p.bewerten();
        QVERIFY(!e.leer);
        // 4 x 10 + 4 x 20 + 9 x 5 = 165 kcal. The 999 set above would show here at once if it were
        // used.
        QCOMPARE(e.energie, 165.f);
        QCOMPARE(e.kalorienerrechnet, 165);
        QCOMPARE(e.anteile[Datenmodul::Kal].prozent, 8.25f);
        QCOMPARE(farbcode(e.anteile[Datenmodul::Kal].balken), 1);
        // The bar length is the share cut to a whole number, so 8.25 gives 8.
        QCOMPARE(e.anteile[Datenmodul::Kal].balken.laenge, 8);
        QCOMPARE(e.anteile[Datenmodul::Protein].prozent, 10.f); // trunc(40) x 100 / 400
        QCOMPARE(e.anteile[Datenmodul::Fett].prozent, 7.f);     // trunc(45) x 100 / 600
        QCOMPARE(e.anteile[Datenmodul::Kh].prozent, 8.f);       // 8000 / 1000
        // These three are parts of the plan's own 165 kcal and not of the target: 40 / 165, 80 /
        // 165 and 45 / 165. Together they make 100 %.
        QVERIFY(qAbs(e.anteilProtein - 24.24f) < 0.01f);
        QVERIFY(qAbs(e.anteilKohlenhydrate - 48.48f) < 0.01f);
        QVERIFY(qAbs(e.anteilFett - 27.27f) < 0.01f);
    }

    void eigeneLebensmittelNachDerDatenbank() {
        Plan p;
        p.lebensmittel(QStringLiteral("Brot")).setkh(50);
        p.eigene[QStringLiteral("Brot")].setkh(10);
        p.eigene[QStringLiteral("Mein Müsli")].setkh(60);
        p.eintrag(QStringLiteral("Brot"), 100);
        // The database's Brot has 50 g of carbohydrate, 200 kcal. The one in eigene would give 40.
        QCOMPARE(p.bewerten().energie, 200.f);
        p.eintrag(QStringLiteral("Mein Müsli"), 50);
        // Mein Müsli is only in eigene, so the lookup must go on to that store: 50 g hold 30 g of
        // carbohydrate, which adds 120 kcal.
        QCOMPARE(p.bewerten().energie, 320.f);
    }

    // Twice every amount gives twice every share; the three whole-number shares are truncated
    // twice, so they may come out one higher.
    void doppelteMengen() {
        Plan p;
        Datenmodul& a = p.lebensmittel(QStringLiteral("a"));
        a.setprotein(10.5f); // 4 x 10.5 = 42: 42 x 100 / 400 is 10, 84 x 100 / 400 is 21
        a.setfett(3.3f);
        a.setkh(17.7f);
        a.setbs(2.9f);
        a.setna(123);
        a.setfe(1.7f);
        a.setb1(0.13f);
        a.setvitc(7.5f);
        Datenmodul& b = p.lebensmittel(QStringLiteral("b"));
        b.setprotein(3.1f);
        b.setkh(41);
        b.setchol(33);
        b.setvita(120);
        b.setb6(0.41f);
        p.eintrag(QStringLiteral("a"), 100);
        p.eintrag(QStringLiteral("b"), 35);
        const Ergebnis einfach = p.bewerten();
        // Changes the plan's own entries, so einfach has to be computed before this loop.
        for (Planeintrag& e : p.eintraege)
            e.menge *= 2;
        const Ergebnis doppelt = p.bewerten();
        // With the 4.34 kcal from b, protein gives 46.34 kcal: 46 x 100 / 400 is 11. Doubled it is
        // 92.68 kcal: 92 x 100 / 400 is 23, one more than twice 11.
        QCOMPARE(doppelt.anteile[Datenmodul::Protein].prozent,
                 2 * einfach.anteile[Datenmodul::Protein].prozent + 1);
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f) {
            const float zweimal = 2 * einfach.anteile[size_t(f)].prozent;
            const float ist = doppelt.anteile[size_t(f)].prozent;
            // Protein, Fett and Kh stand next to each other in Datenmodul::Feld, and this range
            // test relies on that order.
            if (f >= Datenmodul::Protein && f <= Datenmodul::Kh) {
                QCOMPARE(ist, std::trunc(ist)); // whole numbers
                QVERIFY2(ist - zweimal >= 0 && ist - zweimal <= 1, qPrintable(QString::number(f)));
            } else {
                QCOMPARE(ist, zweimal);
            }
        }
    }

    // A part of a gram counts as it is: 12,5 g of pure carbohydrate are 50 kcal.
    void bruchteilMengen() {
        Plan p;
        p.lebensmittel(QStringLiteral("Zucker")).setWert(Datenmodul::Kh, 100);
        p.eintrag(QStringLiteral("Zucker"), 12.5f);
        const Ergebnis e = p.bewerten();
        QCOMPARE(e.energie, 50.f);
        QCOMPARE(e.kalorienerrechnet, 50);
    }

    void balken_data() {
        QTest::addColumn<int>("feld");      // the share looked at
        QTest::addColumn<int>("naehrwert"); // the record value that is set
        // Separate from the share looked at, because the energy share can only be moved through a
        // nutrient: 175 g of carbohydrate are 700 kcal, 70 % of 1000.
        QTest::addColumn<float>("wert");
        QTest::addColumn<int>("energieziel");
        QTest::addColumn<float>("prozent");
        QTest::addColumn<int>("farbcode");
        QTest::addColumn<bool>("punkt");
        // The casts to int matter: a data row checks each value against its column's type at run
        // time, and an enum would not match an int column.
        const auto zeile = [](const char* name, Datenmodul::Feld feld, Datenmodul::Feld naehrwert,
                              float wert, int ziel, float prozent, int code, bool punkt) {
            QTest::newRow(name) << int(feld) << int(naehrwert) << wert << ziel << prozent << code
                                << punkt;
        };
        using D = Datenmodul;
        zeile("energy 70 %: green, a point", D::Kal, D::Kh, 175, 1000, 70, 3, true);
        zeile("energy 110 %: blue, no point", D::Kal, D::Kh, 275, 1000, 110, 2, false);
        zeile("energy 120 %: red", D::Kal, D::Kh, 300, 1000, 120, 1, false);
        // A target of 0 must not be divided by. The share is then 0, but the bar still gets a
        // level, unlike in an empty plan.
        zeile("energy target 0: 0 %, red", D::Kal, D::Kh, 25, 0, 0, 1, false);
        zeile("carbohydrate target 0: 0 %, red", D::Kh, D::Kh, 25, 0, 0, 1, false);
        // 130 g of protein are 520 kcal, and a fifth of 2000 kcal is 400, so the share is 130 %.
        zeile("protein 130 % of 20 % of the target", D::Protein, D::Protein, 130, 2000, 130, 1,
              false);
        zeile("fibre 70 %: green, a point", D::Bs, D::Bs, 21, 2000, 70, 3, true);
        zeile("fibre 30 %: blue", D::Bs, D::Bs, 9, 2000, 30, 2, false);
        // Colour and point have limits of their own for cholesterol: 80 % is green without a
        // point, 50 % is blue with one, and 70 % has both. Neither can be derived from the other.
        zeile("cholesterol 80 %: green, no point", D::Chol, D::Chol, 160, 2000, 80, 3, false);
        zeile("cholesterol 50 %: blue, a point", D::Chol, D::Chol, 100, 2000, 50, 2, true);
        zeile("cholesterol 101 %: red", D::Chol, D::Chol, 202, 2000, 101, 1, false);
        // The upper limit belongs to the band it closes: exactly 100 % is still green, while 101 %
        // is red.
        zeile("cholesterol exactly 100 %: green", D::Chol, D::Chol, 200, 2000, 100, 3, false);
        zeile("cholesterol exactly 70 %: green, a point", D::Chol, D::Chol, 140, 2000, 70, 3, true);
        zeile("sodium 110 %: blue, no point", D::Na, D::Na, 605, 2000, 110, 2, false);
        zeile("sodium 100 %: green, a point", D::Na, D::Na, 550, 2000, 100, 3, true);
        // For the five minerals from here to magnesium, 120 % is the last blue value. Magnesium at
        // 423.5 / 350 = 121 % is already red.
        zeile("sodium exactly 120 %: blue", D::Na, D::Na, 660, 2000, 120, 2, false);
        zeile("potassium exactly 120 %: blue", D::Ka, D::Ka, 2400, 2000, 120, 2, false);
        zeile("calcium exactly 120 %: blue", D::Ca, D::Ca, 1200, 2000, 120, 2, false);
        zeile("phosphorus exactly 120 %: blue", D::Ph, D::Ph, 1680, 2000, 120, 2, false);
        zeile("magnesium exactly 120 %: blue", D::Ma, D::Ma, 420, 2000, 120, 2, false);
        zeile("magnesium 121 %: red", D::Ma, D::Ma, 423.5f, 2000, 121, 1, false);
        zeile("sodium 39 %: red", D::Na, D::Na, 214.5f, 2000, 39, 1, false);
        zeile("iron exactly 120 %: red", D::Fe, D::Fe, 14.4f, 2000, 120, 1, false);
        // Iron does not follow the other minerals: 110 % is red here, where sodium at 110 % is
        // blue.
        zeile("iron 110 %: red", D::Fe, D::Fe, 13.2f, 2000, 110, 1, false);
        zeile("iron 100 %: green, a point", D::Fe, D::Fe, 12, 2000, 100, 3, true);
        // The need for vitamin A is 1000 in the standard table. At exactly 100 % the bar is green
        // but the point is already lost.
        zeile("vitamin A 100 %: green, no point", D::Vita, D::Vita, 1000, 2000, 100, 3, false);
        zeile("vitamin B6 need 1,7 mg: 100 %", D::B6, D::B6, 1.7f, 2000, 100, 3, true);
        zeile("vitamin C 120 %: green", D::Vitc, D::Vitc, 120, 2000, 120, 3, false);
        zeile("vitamin C 140 %: blue", D::Vitc, D::Vitc, 140, 2000, 140, 2, false);
        zeile("vitamin C 141 %: red", D::Vitc, D::Vitc, 141, 2000, 141, 1, false);
        // 36 / 1.2 and 67.2 / 1.6 in double are whole; in float they fall just below.
        zeile("vitamin B1 divided in double precision", D::B1, D::B1, 0.36f, 2000, 30, 1, false);
        zeile("vitamin B2 divided in double precision", D::B2, D::B2, 0.672f, 2000, 42, 2, false);
    }
    void balken() {
        QFETCH(int, feld);
        QFETCH(int, naehrwert);
        QFETCH(float, wert);
        QFETCH(int, energieziel);
        QFETCH(float, prozent);
        const Anteil a =
            einzeln(Datenmodul::Feld(naehrwert), wert, energieziel).anteile[size_t(feld)];
        QCOMPARE(a.prozent, prozent);
        QTEST(farbcode(a.balken), "farbcode");
        // The length is not limited to 100 at this stage: a share of 141 % gives 141.
        QCOMPARE(a.balken.laenge, int(prozent));
        QTEST(a.punkt, "punkt");
    }

    void zaehler_data() {
        QTest::addColumn<QStringList>("zeichen"); // the overweight marks of the entries
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("neutral");
        QTest::addColumn<int>("neg");
        QTest::addColumn<std::optional<Zaehlerstil>>("posstil");
        QTest::addColumn<std::optional<Zaehlerstil>>("neutralstil");
        QTest::addColumn<std::optional<Zaehlerstil>>("negstil");
        QTest::addColumn<bool>("guenstig");
        // No style at all, which leaves the field plain. That is not the same as klein, an
        // explicit black in size 9 for the counts that lose to a clear winner.
        const std::optional<Zaehlerstil> schlicht;
        const std::optional<Zaehlerstil> klein = Zaehlerstil{Zaehlerfarbe::Schwarz, 9};
        const std::optional<Zaehlerstil> gruen = Zaehlerstil{Zaehlerfarbe::Gruen, 11};
        const std::optional<Zaehlerstil> blau = Zaehlerstil{Zaehlerfarbe::Blau, 12};
        const std::optional<Zaehlerstil> rot = Zaehlerstil{Zaehlerfarbe::Rot, 12};
        QTest::newRow("3 +, 1 0, 1 -: + stands out, favourable")
            << QStringList{"+", "0", "+", "-", "+"} << 3 << 1 << 1 << gruen << klein << klein
            << true;
        QTest::newRow("2 +, 2 -: a tie stays plain")
            << QStringList{"+", "-", "-", "+"} << 2 << 0 << 2 << schlicht << schlicht << schlicht
            << false;
        QTest::newRow("10 +") << QStringList(10, QStringLiteral("+")) << 10 << 0 << 0 << gruen
                              << klein << klein << true;
        QTest::newRow("mostly 0") << QStringList{"0", "+", "0"} << 1 << 2 << 0 << klein << blau
                                  << klein << false;
        QTest::newRow("mostly -") << QStringList{"-", "0", "-", "+", "-"} << 1 << 1 << 3 << klein
                                  << klein << rot << false;
        // The highest count, 2, is shared by 0 and -, so there is no winner, and even the lower +
        // count stays plain instead of turning small.
        QTest::newRow("- tied with 0 stays plain")
            << QStringList{"-", "0", "+", "0", "-"} << 1 << 2 << 2 << schlicht << schlicht
            << schlicht << false;
        // Favourable asks for more + than either other mark. Being level with one of them is not
        // enough.
        QTest::newRow("+ tied with 0 is not favourable")
            << QStringList{"+", "0"} << 1 << 1 << 0 << schlicht << schlicht << schlicht << false;
        // Marks are compared whole: "+ " with a blank is not a +. All three counts stay 0, which
        // is a tie again.
        QTest::newRow("missing and other marks count nowhere")
            << QStringList{"", "x", "+ ", "--", "(none)"} << 0 << 0 << 0 << schlicht << schlicht
            << schlicht << false;
    }
    void zaehler() {
        QFETCH(QStringList, zeichen);
        Plan p;
        for (qsizetype i = 0; i < zeichen.size(); ++i) {
            const QString name = QString::number(i);
            Datenmodul& r = p.lebensmittel(name);
            // "(none)" leaves the mark of the new record unset, as distinct from the first mark of
            // that row, which is set to an empty text.
            if (zeichen[i] != u"(none)")
                r.setuebergewicht(zeichen[i]);
            r.setdiabetes(QStringLiteral("-")); // other marks are counted on their own
            p.eintrag(name, 100);
        }
        const Kennzeichenzaehlung z = p.bewerten().kennzeichen[Datenmodul::Uebergewicht];
        QTEST(z.pos.anzahl, "pos");
        QTEST(z.neutral.anzahl, "neutral");
        QTEST(z.neg.anzahl, "neg");
        QTEST(z.pos.stil, "posstil");
        QTEST(z.neutral.stil, "neutralstil");
        QTEST(z.neg.stil, "negstil");
        QTEST(z.guenstig, "guenstig");
    }

    // A perfect plan scores 21; each broken value or mark costs one point.
    void punkteUndGesicht_data() {
        QTest::addColumn<int>("verdorben");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("gesicht");
        // 21 is one point for each of the 17 fields and the four marks. The rows below lie on both
        // sides of each change of face: 17 and 16, then 9 and 8.
        QTest::newRow("perfect") << 0 << 21 << 1;
        QTest::newRow("17") << 4 << 17 << 1;
        QTest::newRow("16") << 5 << 16 << 2;
        QTest::newRow("9") << 12 << 9 << 2;
        QTest::newRow("8") << 13 << 8 << 3;
        QTest::newRow("4") << 17 << 4 << 3;
    }
    void punkteUndGesicht() {
        QFETCH(int, verdorben);
        Plan p;
        Datenmodul& r = p.lebensmittel(QStringLiteral("alles"));
        // The assignment replaces the whole record, name included, so the name has to be set again
        // afterwards.
        r = vollkommen();
        r.setName(QStringLiteral("alles"));
        p.eintrag(QStringLiteral("alles"), 100);
        // First the four marks, then the thirteen values after the energy-giving ones.
        for (int i = 0; i < verdorben; ++i) {
            // i from 0 to 3 spoils a mark. From 4 on the field is Bs + i - 4, so i = 4 is Bs and i
            // = 16 is the last field, Vitc. With 17 spoilt, only energy, protein, fat and
            // carbohydrate still score.
            if (i < Datenmodul::AnzahlKennzeichen)
                r.setKennzeichen(Datenmodul::Kennzeichen(i), QStringLiteral("0"));
            else
                r.setWert(Datenmodul::Feld(Datenmodul::Bs + i - Datenmodul::AnzahlKennzeichen), 0);
        }
        const Ergebnis e = p.bewerten();
        QTEST(e.punkte, "punkte");
        QTEST(gesichtsnummer(e.urteil), "gesicht");
    }

    void ohneEnergieKeineAnteile() {
        // Sodium brings no energy, so the plan is not empty but its energy is 0, and the split
        // must not come out as 0 / 0.
        const Ergebnis e = einzeln(Datenmodul::Na, 100, 2000);
        QVERIFY(!e.leer);
        QCOMPARE(e.energie, 0.f);
        QCOMPARE(e.anteilProtein, 0.f);
        QCOMPARE(e.anteilKohlenhydrate, 0.f);
        QCOMPARE(e.anteilFett, 0.f);
    }

    // Values no food has must not overflow the whole-number steps or crash.
    void riesigeWerte() {
        // 3e38 is close to the largest float, about 3.4e38. Four times that no longer fits a
        // float, and converting such a value to an integer type that cannot hold it is undefined
        // in C++.
        const Ergebnis e = einzeln(Datenmodul::Protein, 3e38f, 2000);
        QVERIFY(e.anteile[Datenmodul::Protein].prozent > 0);
        QCOMPARE(farbcode(e.anteile[Datenmodul::Protein].balken), 1);
        QCOMPARE(farbcode(e.anteile[Datenmodul::Kal].balken), 1);
    }

    // The shares, the bars and the score follow the table they are given; the result carries
    // the sums and needs they compare.
    void referenzwerteUndSummen() {
        Plan p;
        Datenmodul& r = p.lebensmittel(QStringLiteral("a"));
        r = vollkommen();
        r.setName(QStringLiteral("a"));
        // Differs on purpose from the 1860 kcal of the nutrients, so that the sum checked below
        // shows which of the two energies it carries.
        r.setkal(1500);
        p.eintrag(QStringLiteral("a"), 100);
        p.eintrag(QStringLiteral("unbekannt"), 50);
        const Ergebnis standard = p.bewerten();
        const Ergebnis frau =
            p.bewerten(2000, Referenzwerte::tabelle(Referenzwerte::Wahl::NachAlterUndGeschlecht,
                                                    Geschlecht::Frau, 30));
        // 440 mg of sodium: 80 % of 550, 29.3 % of a woman's 1500.
        QCOMPARE(standard.anteile[Datenmodul::Na].prozent, 80.0f);
        // 440 / 1500 is 29.33 %. Times ten and rounded, it compares as the whole number 293.
        QCOMPARE(qRound(frau.anteile[Datenmodul::Na].prozent * 10), 293);
        QCOMPARE(farbcode(frau.anteile[Datenmodul::Na].balken), 1);
        QVERIFY(frau.punkte < standard.punkte);
        QCOMPARE(frau.summen[Datenmodul::Na], 440.0);
        QCOMPARE(frau.bedarf[Datenmodul::Na], 1500.0);
        QCOMPARE(frau.bedarf[Datenmodul::Fe], 15.0);
        // Energy: the foods' kcal as the table sums them; the share compares the energy of the
        // energy-giving nutrients with the target.
        QCOMPARE(frau.summen[Datenmodul::Kal], 1500.0);
        QCOMPARE(frau.bedarf[Datenmodul::Kal], 2000.0);
        QCOMPARE(frau.bedarf[Datenmodul::Protein], 100.0); // a fifth of 2000 kcal, in g
        // 30 % of the target at 9 kcal per gram, about 66.7 g.
        QCOMPARE(frau.bedarf[Datenmodul::Fett], 2000 * 0.3 / 9);
        // 100 g and the 50 g of "unbekannt": a food found in no store adds nothing to the nutrient
        // sums but does count in the amount.
        QCOMPARE(frau.menge, 150.0);
    }

    // Every band of every field gives its own level at its limits, in the order of the
    // percentages, and the last one reaches to infinity.
    void farbbaender() {
        for (int feld = 0; feld < Datenmodul::AnzahlFelder; ++feld) {
            const auto baender = Planbewertung::farbbaender(Datenmodul::Feld(feld));
            QVERIFY(!baender.empty());
            // The open end gives even the largest percentage a band. The strictly rising limits
            // checked below make sure that no band is empty.
            QVERIFY(std::isinf(baender.back().grenze));
            for (size_t i = 1; i < baender.size(); ++i)
                QVERIFY(baender[i - 1].grenze < baender[i].grenze);
        }
        const auto eisen = Planbewertung::farbbaender(Datenmodul::Fe);
        QCOMPARE(eisen.back().bedeutung, Bedeutung::ZuViel);
        QCOMPARE(eisen.front().bedeutung, Bedeutung::ZuWenig);
    }
};

// The evaluation needs neither widgets nor an event loop, so the tests run without an application
// object.
QTEST_APPLESS_MAIN(Planbewertungtest)
#include "tst_planbewertung.moc"
