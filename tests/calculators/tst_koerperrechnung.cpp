// The calculators' arithmetic: index, ratio, imperial display, energy need, faces, alcohol and
// sport, without a window.
#include "Alkohol.h"
#include "Energiebedarf.h"
#include "Koerpermasse.h"
#include "Koerperwerte.h"
#include "Sport.h"

// Lets grenzeNachGeschlecht pass a Geschlecht through a test column. The macro has to stand at
// global scope, ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Geschlecht)

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

class Koerperrechnungtest : public QObject {
    Q_OBJECT

    static void ungefaehr(float ist, float soll) {
        // The tolerance is absolute, so the expected values below can be given to three or four
        // decimals: 24.691 stands for 24.69136. A NaN fails, because no comparison with it is
        // true. On failure QVERIFY2 returns from this helper only; the calling test runs on, but
        // the row still counts as failed.
        QVERIFY2(std::abs(ist - soll) < 0.001f,
                 qPrintable(QStringLiteral("%1 is not about %2").arg(ist).arg(soll)));
    }

private slots:
    // Qt Test pairs a function with its _data twin by name and runs it once per row. The values
    // streamed into a row must follow the order of the columns and have exactly their type, hence
    // the f on every number here: a plain 80.0 would be a double and stop the run.
    void bmi_data() {
        QTest::addColumn<float>("gewicht");
        QTest::addColumn<float>("groesse");
        QTest::addColumn<float>("index");
        QTest::addColumn<int>("gesicht");
        // 80 / (1.8 x 1.8) = 80 / 3.24 = 24.691, inside the good band and so face 1. With the same
        // height, 90 kg gives 27.778 and face 2, 100 kg gives 30.864 and face 3.
        QTest::newRow("80 kg, 1.80 m") << 80.0f << 1.8f << 24.691f << 1;
        QTest::newRow("90 kg, 1.80 m") << 90.0f << 1.8f << 27.778f << 2;
        QTest::newRow("100 kg, 1.80 m") << 100.0f << 1.8f << 30.864f << 3;
        // A height of 0 must yield the index 0 and not the infinity a float division would give. 0
        // lies below 15, so the face is the bad one.
        QTest::newRow("height 0") << 80.0f << 0.0f << 0.0f << 3;
        QTest::newRow("weight 0") << 0.0f << 1.8f << 0.0f << 3;
    }
    void bmi() {
        QFETCH(float, gewicht);
        QFETCH(float, groesse);
        QFETCH(float, index);
        QFETCH(int, gesicht);
        const float ist = Koerpermasse::bmi(gewicht, groesse);
        ungefaehr(ist, index);
        // The face comes as an optional. No row expects 0, so a missing face shows up as a
        // mismatch instead of passing unnoticed. The face is taken from the computed index, not
        // from the rounded one in the table.
        QCOMPARE(Koerpermasse::bmiGesicht(ist).value_or(0), gesicht);
    }

    // The limits themselves: 18 and 25 are middling, 15 and 30 not yet bad.
    void bmiGesichtAnDenGrenzen_data() {
        QTest::addColumn<float>("index");
        QTest::addColumn<int>("gesicht");
        // The scale is bad on both sides: 3 below 15, 2 from 15 to 18, 1 between 18 and 25, 2 from
        // 25 to 30, 3 above. Each limit has a neighbour just beyond it, so turning a < into a <=
        // changes the face of some row.
        QTest::newRow("14.9") << 14.9f << 3;
        QTest::newRow("15") << 15.0f << 2;
        QTest::newRow("18") << 18.0f << 2;
        QTest::newRow("18.01") << 18.01f << 1;
        QTest::newRow("24.99") << 24.99f << 1;
        QTest::newRow("25") << 25.0f << 2;
        QTest::newRow("30") << 30.0f << 2;
        QTest::newRow("30.01") << 30.01f << 3;
        // Infinity is still ordered above 30 and gets a face, unlike NaN in keinGesichtOhneZahl.
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 3;
    }
    void bmiGesichtAnDenGrenzen() {
        QFETCH(float, index);
        QFETCH(int, gesicht);
        QCOMPARE(Koerpermasse::bmiGesicht(index).value_or(0), gesicht);
    }

    // NaN is neither below nor above any limit, so comparisons alone could drop it into whichever
    // branch comes last. Both functions must return an empty optional instead.
    void keinGesichtOhneZahl() {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QVERIFY(!Koerpermasse::bmiGesicht(nan));
        QVERIFY(!Koerpermasse::whGesicht(nan));
    }

    // This scale has two sides as well: 0.74 is as bad as 0.95. The expected ratios are compared
    // through ungefaehr, so 71 / 86 = 0.82558 may be written as 0.826.
    void verhaeltnis_data() {
        QTest::addColumn<float>("taille");
        QTest::addColumn<float>("huefte");
        QTest::addColumn<float>("verhaeltnis");
        QTest::addColumn<int>("gesicht");
        QTest::newRow("71/86") << 71.0f << 86.0f << 0.826f << 1;
        // 0.8f widens to 0.800000011920929, just above 0.8.
        QTest::newRow("80/100: good by the widened float") << 80.0f << 100.0f << 0.8f << 1;
        // 0.75 has an exact binary form, so widening it to double does not shift it as it does
        // 0.8f, and the row really sits on the limit.
        QTest::newRow("75/100: exactly 0.75 is not below it") << 75.0f << 100.0f << 0.75f << 2;
        QTest::newRow("74/100") << 74.0f << 100.0f << 0.74f << 3;
        QTest::newRow("90/100") << 90.0f << 100.0f << 0.9f << 2;
        QTest::newRow("95/100") << 95.0f << 100.0f << 0.95f << 3;
        // As with a height of 0, a hip of 0 gives the ratio 0 instead of a division by zero, and 0
        // falls into the low bad band.
        QTest::newRow("hip 0") << 71.0f << 0.0f << 0.0f << 3;
    }
    void verhaeltnis() {
        QFETCH(float, taille);
        QFETCH(float, huefte);
        QFETCH(float, verhaeltnis);
        QFETCH(int, gesicht);
        const float ist = Koerpermasse::whVerhaeltnis(taille, huefte);
        ungefaehr(ist, verhaeltnis);
        // The quotient goes on unrounded, which the 80/100 row depends on: its face is decided by
        // the last bits of the float.
        QCOMPARE(Koerpermasse::whGesicht(ist).value_or(0), gesicht);
    }

    // Feet and inches are whole numbers, and the pounds are whole as well but held in a float. For
    // 1.80 m, 5 feet take 152.4 of the 180 cm and leave the 27.6 cm named below.
    void imperial_data() {
        QTest::addColumn<float>("groesse");
        QTest::addColumn<float>("gewicht");
        QTest::addColumn<int>("fuss");
        QTest::addColumn<int>("zoll");
        QTest::addColumn<float>("pfund");
        // A rest of 27.6 cm is 10.9 inches, shown as 10.
        QTest::newRow("1.80 m, 80 kg") << 1.8f << 80.0f << 5 << 10 << 176.0f;
        // 6 feet are 182.88 cm, so 0.12 cm remain and make 0 inches. 90 kg are about 198.4 pounds,
        // cut to 198.
        QTest::newRow("1.83 m, 90 kg") << 1.83f << 90.0f << 6 << 0 << 198.0f;
        // 178.605 pounds: truncated, not rounded.
        QTest::newRow("81 kg: 178 lb") << 1.8f << 81.0f << 5 << 10 << 178.0f;
        QTest::newRow("0") << 0.0f << 0.0f << 0 << 0 << 0.0f;
    }
    void imperial() {
        QFETCH(float, groesse);
        QFETCH(float, gewicht);
        const Koerpermasse::Imperial e = Koerpermasse::imperial(groesse, gewicht);
        // QTEST compares a value with the column of the given name in the current row, so no
        // QFETCH is needed for the expected values. The type must match the column's, which is why
        // pfund has a float column.
        QTEST(e.fuss, "fuss");
        QTEST(e.zoll, "zoll");
        QTEST(e.pfund, "pfund");
    }

    // Man is 0 and woman 1; light, medium and heavy work are 0, 1 and 2. The test casts these
    // numbers to the enums, so reordering the enumerators would change what the rows mean.
    void energiebedarf_data() {
        QTest::addColumn<float>("gewicht");
        QTest::addColumn<int>("geschlecht"); // tag
        QTest::addColumn<int>("arbeit");     // tag
        QTest::addColumn<int>("sportkal");
        QTest::addColumn<int>("stunden");
        QTest::addColumn<int>("bedarf");
        QTest::addColumn<int>("gesicht");
        QTest::addColumn<int>("reduziert");
        QTest::addColumn<int>("gesichtReduziert");
        // 80 x 20 x 1.1 for light work x 1.2 for a man = 2112. A fifth of that is 422.4; taking
        // off the whole 422 leaves 1690.
        QTest::newRow("80 kg man, light work")
            << 80.0f << 0 << 0 << 0 << 0 << 2112 << 1 << 1690 << 1;
        // The sport is added after the factors: 2112 + 2 x 440 = 2992. The reduction then applies
        // to the whole sum, sport included, and gives 2394, which moves the face from 2 to 1.
        QTest::newRow("same with 2 h of 440 kcal")
            << 80.0f << 0 << 0 << 440 << 2 << 2992 << 2 << 2394 << 1;
        // 65 x 20 x 1.3f falls just short of 1690 in single precision.
        QTest::newRow("65 kg woman, medium work")
            << 65.0f << 1 << 1 << 0 << 0 << 1689 << 1 << 1352 << 2;
        QTest::newRow("50 kg woman: 1100 is not below 1100")
            << 50.0f << 1 << 0 << 0 << 0 << 1100 << 2 << 880 << 3;
        // 100 x 20 x 1.5 x 1.2 = 3600 lies above 3000. Less 720 it is 2880, still above 2700 and
        // therefore only middling.
        QTest::newRow("100 kg man, heavy work")
            << 100.0f << 0 << 2 << 0 << 0 << 3600 << 3 << 2880 << 2;
        QTest::newRow("weight 0") << 0.0f << 0 << 0 << 0 << 0 << 0 << 3 << 0 << 3;
        // Without a weight the basic need is 0, but the sport's 1 x 300 kcal remain, and the
        // reduction makes 240 of them.
        QTest::newRow("weight 0 with sport counts the sport alone")
            << 0.0f << 0 << 0 << 300 << 1 << 300 << 3 << 240 << 3;
    }
    void energiebedarf() {
        QFETCH(float, gewicht);
        QFETCH(int, geschlecht);
        QFETCH(int, arbeit);
        QFETCH(int, sportkal);
        QFETCH(int, stunden);
        // The members are filled by position: weight, work factor, sex factor, kcal per hour of
        // sport, hours, reduction. A new member in Eingaben has to be matched here. The closing
        // false leaves the reduction off for the first calculation.
        Energiebedarf::Eingaben e{gewicht,
                                  Koerperrechnung::arbeitsfaktor(Arbeit(arbeit)),
                                  Koerperrechnung::geschlechtsfaktor(Geschlecht(geschlecht)),
                                  sportkal,
                                  stunden,
                                  false};
        const Energiebedarf::Ergebnis ohne = Energiebedarf::berechnen(e);
        QTEST(ohne.kal, "bedarf");
        // Without the reduction both results are the same number.
        QTEST(ohne.kalunbereinigt, "bedarf");
        QTEST(Energiebedarf::gesicht(ohne.kal), "gesicht");
        // Only the switch changes between the two runs, so every difference in the results comes
        // from the reduction.
        e.reduktion = true;
        const Energiebedarf::Ergebnis mit = Energiebedarf::berechnen(e);
        QTEST(mit.kal, "reduziert");
        // The unreduced need must survive next to the reduced one, while the face is judged by the
        // reduced value in kal.
        QTEST(mit.kalunbereinigt, "bedarf");
        QTEST(Energiebedarf::gesicht(mit.kal), "gesichtReduziert");
    }

    // 1400 and 2700 are good; the middling bands end at 1100 and 3000.
    void energiegesichtAnDenGrenzen_data() {
        QTest::addColumn<int>("kal");
        QTest::addColumn<int>("gesicht");
        // Only the first element names its type; the bare braces after it take over std::pair<int,
        // int>, so whatever stands first must keep the std::pair. The rows come in neighbouring
        // pairs, one on each side of a limit, and are named after their kcal.
        for (const auto& [kal, gesicht] : {std::pair{1099, 3},
                                           {1100, 2},
                                           {1399, 2},
                                           {1400, 1},
                                           {2700, 1},
                                           {2701, 2},
                                           {3000, 2},
                                           {3001, 3}})
            QTest::addRow("%d", kal) << kal << gesicht;
    }
    void energiegesichtAnDenGrenzen() {
        QFETCH(int, kal);
        QTEST(Energiebedarf::gesicht(kal), "gesicht");
    }

    // These factors are what the expected numbers in energiebedarf_data are built on. Changing one
    // here means recalculating those rows as well.
    void faktoren() {
        QCOMPARE(Koerperrechnung::geschlechtsfaktor(Geschlecht::Mann), 1.2f);
        QCOMPARE(Koerperrechnung::geschlechtsfaktor(Geschlecht::Frau), 1.0f);
        QCOMPARE(Koerperrechnung::arbeitsfaktor(Arbeit::Leicht), 1.1f);
        QCOMPARE(Koerperrechnung::arbeitsfaktor(Arbeit::Mittelschwer), 1.3f);
        QCOMPARE(Koerperrechnung::arbeitsfaktor(Arbeit::Schwer), 1.5f);
    }

    // Grams are amount / 100 x content in single precision, so amounts under 100 ml count too;
    // the body breaks down 0.1 g per kg and hour.
    void alkohol_data() {
        QTest::addColumn<QString>("getraenk");
        QTest::addColumn<int>("ml");
        QTest::addColumn<float>("gewicht");
        QTest::addColumn<float>("gramm");
        QTest::addColumn<float>("stunden");
        // 330 / 100 x 4.0 = 13.2 g. 80 kg break down 8 g an hour, so it takes 13.2 / 8 = 1.65
        // hours. Text streamed into a row becomes a QString read as UTF-8, so this source must
        // stay UTF-8 for the umlauts to match.
        QTest::newRow("Kölsch 330 ml, 80 kg") << "Kölsch" << 330 << 80.0f << 13.2f << 1.65f;
        // 40 ml at 30 g per 100 ml make 12 g. Whole-number division would turn 40 / 100 into 0 and
        // lose the drink.
        QTest::newRow("Wodka 40 ml, 80 kg") << "Wodka" << 40 << 80.0f << 12.0f << 1.5f;
        QTest::newRow("vodka is Wodka") << "vodka" << 40 << 80.0f << 12.0f << 1.5f;
        // 19 g at 6 g an hour: 3.1667 is 19 / 6 rounded, well within the tolerance.
        QTest::newRow("Rotwein 200 ml, 60 kg") << "Rotwein" << 200 << 60.0f << 19.0f << 3.1667f;
        QTest::newRow("Doppelbockbier 6.3 g per 100 ml")
            << "Doppelbockbier" << 500 << 90.0f << 31.5f << 3.5f;
        // A weight of 0 makes the breakdown rate 0. The duration must then be 0 rather than
        // infinite, while the grams do not depend on the weight.
        QTest::newRow("weight 0: no breakdown time") << "Kölsch" << 330 << 0.0f << 13.2f << 0.0f;
        // The placeholders are known names with a content of 0, so the lookup succeeds and the
        // result is 0 g; an unknown name would return nothing.
        QTest::newRow("placeholder -") << "-" << 500 << 80.0f << 0.0f << 0.0f;
        QTest::newRow("placeholder blank") << " " << 500 << 80.0f << 0.0f << 0.0f;
    }
    void alkohol() {
        QFETCH(QString, getraenk);
        QFETCH(int, ml);
        QFETCH(float, gewicht);
        QFETCH(float, gramm);
        QFETCH(float, stunden);
        const std::optional<float> gehalt = Alkohol::gehalt(getraenk);
        // Leaves the test if the name is unknown, so the optional is not dereferenced empty below.
        QVERIFY(gehalt);
        const float g = Alkohol::gramm(ml, *gehalt);
        ungefaehr(g, gramm);
        ungefaehr(Alkohol::abbaudauer(g, Alkohol::abbaurate(gewicht)), stunden);
    }

    // QCOMPARE allows floats a relative difference of about 1 in 100000, here some 0.00013. That
    // is tighter than the 0.001 of ungefaehr, though not a bitwise comparison.
    void koelsch330ExaktDreizehnKommaZwei() { QCOMPARE(Alkohol::gramm(330, 4.0f), 13.2f); }

    // The lookup wants the whole name, letter by letter, with case and umlauts. Trimming the input
    // would let "Pils " through and would also lose the blank placeholder, which is a valid name.
    void unbekannteGetraenke_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("case") << "kölsch";
        QTest::newRow("no accent") << "Koelsch";
        // Contains the known name "Rotwein" and is itself the start of "Rotwein trocken leicht",
        // so neither kind of partial match may count.
        QTest::newRow("part of a name") << "Rotwein trocken";
        QTest::newRow("trailing blank") << "Pils ";
        QTest::newRow("empty") << "";
    }
    void unbekannteGetraenke() {
        QFETCH(QString, name);
        QVERIFY(!Alkohol::gehalt(name));
    }

    // Every name, German or English, finds its own row: no name hides another.
    void jederNameFindetSeineZeile() {
        QSet<QString> namen;
        for (const Alkohol::Getraenk& g : Alkohol::getraenke()) {
            const QString deutsch = QString::fromUtf8(g.name);
            // -1 stands for not found, which no real content can equal.
            QCOMPARE(Alkohol::gehalt(deutsch).value_or(-1), g.gehalt);
            // Comparing contents alone would miss two rows that share both name and content; the
            // set catches them. It holds the names of both languages, so a German name may not
            // reappear as another drink's English one.
            QVERIFY2(!namen.contains(deutsch), qPrintable(deutsch));
            namen.insert(deutsch);
            // A null English name means the drink has none of its own. Repeating the German name
            // there instead would trip the duplicate check.
            if (g.englisch) {
                const QString englisch = QString::fromUtf8(g.englisch);
                QCOMPARE(Alkohol::gehalt(englisch).value_or(-1), g.gehalt);
                QVERIFY2(!namen.contains(englisch), qPrintable(englisch));
                namen.insert(englisch);
            }
        }
        for (const Sport::Sportart& s : Sport::sportarten()) {
            QCOMPARE(Sport::kcalProStunde(QString::fromUtf8(s.name)).value_or(-1), s.kcalProStunde);
            if (s.englisch)
                QCOMPARE(Sport::kcalProStunde(QString::fromUtf8(s.englisch)).value_or(-1),
                         s.kcalProStunde);
        }
    }

    // The lists offered for choosing, German for false and English for true. A drink without an
    // English name appears under its German one, which keeps the two lists equally long.
    void getraenkeangebot() {
        const QStringList deutsch = Alkohol::angebot(false);
        const QStringList englisch = Alkohol::angebot(true);
        QCOMPARE(deutsch.size(), englisch.size());
        QVERIFY(deutsch.contains(QStringLiteral("Wodka")));
        QVERIFY(!deutsch.contains(QStringLiteral("vodka")));
        QVERIFY(englisch.contains(QStringLiteral("vodka")));
        QVERIFY(englisch.contains(QStringLiteral("Kölsch"))); // no English name of its own
        // The placeholders have rows in the table and are found by gehalt, but must not be
        // offered.
        QVERIFY(!deutsch.contains(QStringLiteral("-")));
        QVERIFY(!deutsch.contains(QStringLiteral(" ")));
        // Whatever is offered must be found again by the lookup, or choosing it would yield no
        // content.
        for (const QString& name : englisch)
            QVERIFY2(Alkohol::gehalt(name), qPrintable(name));
    }

    // The limit is 20 g for women and 30 g for men. 24 g lies between them and is therefore tested
    // with both: above for a woman, below for a man. Hitting a limit exactly is a result of its
    // own, and 20 and 30 are exact as floats.
    void grenzeNachGeschlecht_data() {
        QTest::addColumn<float>("gramm");
        QTest::addColumn<Geschlecht>("geschlecht");
        QTest::addColumn<Alkohol::Grenze>("grenze");
        using G = Alkohol::Grenze;
        const Geschlecht frau = Geschlecht::Frau;
        const Geschlecht mann = Geschlecht::Mann;
        QTest::newRow("woman 19.9") << 19.9f << frau << G::darunter;
        QTest::newRow("woman 20: at the limit") << 20.0f << frau << G::unveraendert;
        QTest::newRow("woman 24") << 24.0f << frau << G::darueber;
        QTest::newRow("man 24") << 24.0f << mann << G::darunter;
        QTest::newRow("man 30: at the limit") << 30.0f << mann << G::unveraendert;
        QTest::newRow("man 30.1") << 30.1f << mann << G::darueber;
    }
    void grenzeNachGeschlecht() {
        QFETCH(float, gramm);
        QFETCH(Geschlecht, geschlecht);
        QTEST(Alkohol::grenze(gramm, geschlecht), "grenze");
    }

    // Every row of both tables, by its German and its English name, against the published
    // figures; a name the box offers in either language finds its row.
    void getraenketabelle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("gehalt");
        struct Zeile {
            const char* deutsch;
            const char* englisch;
            float gehalt;
        };
        // A second copy of the figures, deliberately separate from the table under test: a drink
        // added, renamed or changed there has to be entered here too.
        const Zeile tabelle[] = {
            {"Malzbier", "malt liquor beer", 0.5f},
            {"Kölsch", nullptr, 4.0f},
            {"Doppelbockbier", nullptr, 6.3f},
            {"Alkoholarmes Bier", "low alcohol beer", 0.5f},
            {"Leichtbier untergärig", "light beer", 2.5f},
            {"Diät-Vollbier", "diet beer", 4.0f},
            {"Altbier", nullptr, 4.0f},
            {"Bockbier", nullptr, 5.5f},
            {"Einfachbier", nullptr, 1.2f},
            {"Exportbier", nullptr, 4.0f},
            {"Lagerbier", "lager beer", 4.0f},
            {"Nährbier", nullptr, 1.3f},
            {"Pils", "pilsner beer", 4.0f},
            {"Weizenbier", nullptr, 4.0f},
            {"Apfelwein", "cider", 4.0f},
            {"Dessertwein", "dessert wine", 11.0f},
            {"Fruchtdessertwein", "fruit dessert wine", 10.7f},
            {"Fruchtwein", "fruit wine", 7.0f},
            {"Glühwein", nullptr, 7.0f},
            {"Portwein", "port", 15.4f},
            {"Madeira", "madeira", 14.2f},
            {"Malaga", "malaga", 9.5f},
            {"Marsala", nullptr, 9.5f},
            {"Reiswein", "rice wine", 11.0f},
            {"Rosewein", "rose wine", 7.9f},
            {"Rotwein trocken leicht", "red wine lightbodied", 7.9f},
            {"Rotwein", "red wine", 9.5f},
            {"Rotwein trocken schwer", "red wine fullbodied", 9.5f},
            {"Sangria", nullptr, 9.1f},
            {"Sherry trocken", "Sherry dry", 13.4f},
            {"Sherry mild", "Sherry medium", 15.7f},
            {"Tokayer", "tokay", 14.2f},
            {"Valpolicella", nullptr, 9.5f},
            {"Weißburgunder", "pinot blanc", 9.5f},
            {"Weißwein trocken", "white wine dry", 8.3f},
            {"Weißwein halbtrocken", "white wine off-dry", 7.9f},
            {"Weißwein lieblich", "white wine sweet", 7.0f},
            {"Asti spumante", nullptr, 6.3f},
            {"Champagner", "champagne", 9.5f},
            {"Sekt trocken", "sparkling wine dry", 8.7f},
            {"Sekt lieblich", "sparkling wine sweet", 9.0f},
            {"Diabetiker Sekt", "sparkling wine diabetic", 9.0f},
            {"Eierlikör", "egg nog", 15.0f},
            {"Anisette", nullptr, 19.8f},
            {"Apfelkorn", nullptr, 15.8f},
            {"Apfelschnaps", nullptr, 16.6f},
            {"Brandy", nullptr, 22.9f},
            {"Aquavit", nullptr, 31.0f},
            {"Arrak", nullptr, 30.0f},
            {"Bacardi", nullptr, 35.6f},
            {"Birnenschnaps", "pear brandy", 31.6f},
            {"Boonekamp", nullptr, 31.6f},
            {"Bommerlunder", nullptr, 30.0f},
            {"Branntwein", nullptr, 27.0f},
            {"Calvados", nullptr, 33.2f},
            {"Campari Bitter", nullptr, 19.7f},
            {"Chantre", nullptr, 28.4f},
            {"Cherry Brandy", nullptr, 19.0f},
            {"Cocos Likör", "coconut liquor", 19.0f},
            {"Cognac", nullptr, 31.5f},
            {"Cointreau", nullptr, 31.6f},
            {"Creme de Cassis", nullptr, 12.6f},
            {"Curacao blue", nullptr, 23.7f},
            {"Curacao triple sec", nullptr, 30.8f},
            {"Doppelkorn", "Doppelkorn (corn schnapps)", 30.0f},
            {"Dry Gin", nullptr, 29.6f},
            {"Edelkirsch", nullptr, 19.8f},
            {"Fruchtlikör", "fruit liqueur", 23.7f},
            {"Gin", nullptr, 35.6f},
            {"Grand Marnier", nullptr, 31.6f},
            {"Grappa", nullptr, 35.6f},
            {"Himbeergeist", "Himbeergeist (raspberry spirits)", 29.6f},
            {"Honiglikör", "honey liqueur", 23.6f},
            {"Kirschlikör", "cherry liqueur", 16.5f},
            {"Kirschwasser", "Kirschwasser (cherry brandy)", 31.6f},
            {"Korn", "corn schnapps", 25.3f},
            {"Kräuterlikör", "herbal liqueur", 32.0f},
            {"Maraschino", nullptr, 23.7f},
            {"Obstler", "Obstler (fruit brandy)", 35.5f},
            {"Orangenlikör", "orange liqueur", 19.0f},
            {"Ouzo", nullptr, 31.6f},
            {"Pfefferminzlikör", "peppermint liqueur", 23.7f},
            {"Pfirsischlikör", "peach liqueur", 14.0f},
            {"Rum braun", "brown rum", 35.0f},
            {"Strohrum", nullptr, 63.2f},
            {"Rum weiß", "white rum", 29.6f},
            {"Samba", nullptr, 16.3f},
            {"Sambucca", nullptr, 31.6f},
            {"Tequilla", nullptr, 30.0f},
            {"Underberg", nullptr, 34.9f},
            {"Wacholder", nullptr, 25.3f},
            {"Weinbrand", nullptr, 30.0f},
            {"Weizenkorn", "Weizenkorn (corn schnapps)", 25.3f},
            {"Williams Christ Birnenschnaps", "Williams Christ (pear brandy)", 29.6f},
            {"Whisky Irish", nullptr, 35.6f},
            {"Whisky Scotch", nullptr, 34.0f},
            {"Wodka", "vodka", 30.0f},
            {"Zwetschgenwasser", "plum spirit", 31.6f},
        };
        for (const Zeile& z : tabelle) {
            // The German name serves twice, as the label of the row and, decoded, as the name to
            // look up.
            QTest::newRow(z.deutsch) << QString::fromUtf8(z.deutsch) << z.gehalt;
            // Skips drinks without an English name, since newRow needs a label that is not null.
            if (z.englisch)
                QTest::newRow(z.englisch) << QString::fromUtf8(z.englisch) << z.gehalt;
        }
        QTest::newRow("placeholder -") << "-" << 0.0f;
        QTest::newRow("placeholder blank") << " " << 0.0f;
        // The 2 are the placeholders, which are not in the copy above. The count catches a drink
        // that was added to the real table only, which no row would notice. Both sides are cast
        // because QCOMPARE wants one type.
        QCOMPARE(qsizetype(std::size(tabelle)) + 2, qsizetype(Alkohol::getraenke().size()));
    }
    void getraenketabelle() {
        QFETCH(QString, name);
        // value_or returns the optional's own float, so the type fits the column even though -1 is
        // an int.
        QTEST(Alkohol::gehalt(name).value_or(-1), "gehalt");
    }

    // Built like getraenketabelle_data, with whole kcal per hour in place of grams.
    void sporttabelle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kcal");
        struct Zeile {
            const char* deutsch;
            const char* englisch;
            int kcal;
        };
        const Zeile tabelle[] = {
            {"Badminton", "badminton", 240},
            {"Baskettball", "baskettball", 360},
            {"Bergsteigen", "mountain-climbing", 500},
            {"Eishockey", "ice-hockey", 510},
            {"Fußball", "soccer", 450},
            {"Handball", nullptr, 500},
            {"Jogging", nullptr, 440},
            {"Karate", nullptr, 670},
            {"Krafttraining", "weight-lifting", 370},
            {"Radfahren", "bicycling", 300},
            {"Reiten", "horse-riding", 300},
            {"Brustschwimmen", "swimming", 270},
            {"Ski alpin", "skiing", 500},
            {"Squash", nullptr, 510},
            {"Tanzen", "dancing", 200},
            {"Tennis", nullptr, 360},
            {"Tischtennis", "table-tennis", 220},
            {"Volleyball", nullptr, 170},
            {"Wandern", "hiking", 320},
        };
        for (const Zeile& z : tabelle) {
            QTest::newRow(z.deutsch) << QString::fromUtf8(z.deutsch) << z.kcal;
            if (z.englisch)
                QTest::newRow(z.englisch) << QString::fromUtf8(z.englisch) << z.kcal;
        }
        // Nothing is added here, because the sports table has no placeholder rows; the empty
        // choice exists only in the list from angebot.
        QCOMPARE(qsizetype(std::size(tabelle)), qsizetype(Sport::sportarten().size()));
    }
    void sporttabelle() {
        QFETCH(QString, name);
        QTEST(Sport::kcalProStunde(name).value_or(-1), "kcal");
    }

    // Energy is kcal per hour times hours, and the hours may be fractions: 440 x 1.5 = 660 and 170
    // x 0.5 = 85. The result is a whole number.
    void sport_data() {
        QTest::addColumn<QString>("sport");
        QTest::addColumn<float>("stunden");
        QTest::addColumn<int>("kcal");
        QTest::newRow("Jogging 2 h") << "Jogging" << 2.0f << 880;
        QTest::newRow("Jogging 1.5 h") << "Jogging" << 1.5f << 660;
        QTest::newRow("Fußball 1 h") << "Fußball" << 1.0f << 450;
        QTest::newRow("soccer 1 h") << "soccer" << 1.0f << 450;
        QTest::newRow("Karate 0 h") << "Karate" << 0.0f << 0;
        QTest::newRow("Volleyball 0.5 h: 85") << "Volleyball" << 0.5f << 85;
    }
    void sport() {
        QFETCH(QString, sport);
        QFETCH(float, stunden);
        const std::optional<int> k = Sport::kcalProStunde(sport);
        // Guards the dereference of k in the next line.
        QVERIFY(k);
        QTEST(Sport::energie(*k, stunden), "kcal");
    }

    void sportangebot() {
        // The empty entry that heads the list has no kcal value, so a caller must expect an empty
        // optional when no sport is chosen.
        QVERIFY(!Sport::kcalProStunde(QString()));
        // The ß is not interchangeable with ss.
        QVERIFY(!Sport::kcalProStunde(QStringLiteral("Fussball")));
        const QStringList englisch = Sport::angebot(true);
        QCOMPARE(englisch.front(), QString()); // no sport
        QVERIFY(englisch.contains(QStringLiteral("soccer")));
        QVERIFY(Sport::angebot(false).contains(QStringLiteral("Fußball")));
    }
};

// This main creates no application object, so the tests must not come to need an event loop or
// widgets. The moc output is included after it because Q_OBJECT stands in a .cpp file, and the
// generated code needs the complete class above it.
QTEST_APPLESS_MAIN(Koerperrechnungtest)
#include "tst_koerperrechnung.moc"
