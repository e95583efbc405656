// The disease-mark rules: one table of cases per mark, edges of every limit included, the
// purine-rich names, the dry staples judged as cooked, and whole foods with all four marks.
#include "Kennzeichenregeln.h"

#include <QTest>

using Kennzeichenregeln::Grundlage;
using Kennzeichenregeln::Gruppe;

// Feeds food descriptions to the functions of Kennzeichenregeln and compares the marks "+", "0"
// and "-" with expected ones. Each _data slot fills a table, and Qt Test runs the slot of the same
// name once per row; the two declarations here let Grundlage and Gruppe travel through those
// tables. Four tables pin one mark each, and others cover purine-rich names, dry against cooked
// foods and all four marks together. gruppennamen works without a table and checks the conversion
// between groups and their names. The rows share no state, so their order does not matter.
Q_DECLARE_METATYPE(Kennzeichenregeln::Grundlage)
Q_DECLARE_METATYPE(Kennzeichenregeln::Gruppe)

namespace {

// The order is fixed: the expected lists in ganzeLebensmittel_data give their marks in the same
// sequence.
QStringList alle(const Kennzeichenregeln::Ergebnis& e) {
    return {e.uebergewicht, e.diabetes, e.gicht, e.hkk};
}

} // namespace

// The helpers spalten and fall stand before the slots section because Qt Test would run a private
// slot as a test of its own.
class Kennzeichenregelntest : public QObject {
    Q_OBJECT

    static void spalten() {
        // The tests fetch these columns by name, so renaming one here means changing the QFETCH
        // and QTEST lines as well.
        QTest::addColumn<Grundlage>("grundlage");
        QTest::addColumn<QString>("kennzeichen");
    }
    // Rows name just the values that matter, and the other fields keep the defaults of Grundlage.
    // Designated initialisers must follow the order in which the struct declares its fields, so
    // reordering those breaks the rows here.
    static void fall(const char* name, Grundlage g, const char* kennzeichen) {
        QTest::newRow(name) << g << QString::fromLatin1(kennzeichen);
    }

private slots:
    // Pairs of neighbouring values pin the limits: 150 kcal gives "+" and 151 "0", 250 gives "0"
    // and 251 "-". When a limit is moved on purpose, both rows of its pair have to move with it.
    void uebergewicht_data() {
        spalten();
        fall("low-energy vegetable", {.gruppe = Gruppe::Gemuese, .kal = 20}, "+");
        fall("150 kcal is still low", {.gruppe = Gruppe::Fleisch, .kal = 150}, "+");
        fall("above 150 kcal", {.gruppe = Gruppe::Fleisch, .kal = 151}, "0");
        // At 88 kcal the energy alone would earn a "+", so the 17 g of sugar must be what lowers
        // the mark. The next row shows that 12 g do not.
        fall("sugary though low in energy", {.gruppe = Gruppe::Obst, .kal = 88, .zucker = 17}, "0");
        fall("12 g sugar is still fine", {.gruppe = Gruppe::Obst, .kal = 54, .zucker = 12}, "+");
        fall("250 kcal is still middling", {.gruppe = Gruppe::Brot, .kal = 250}, "0");
        fall("above 250 kcal", {.gruppe = Gruppe::Brot, .kal = 251}, "-");
        // 370 kcal would mean "-", but 7 g of fat with 10 g of fibre lift the food to "0". The
        // next row has 8 g of fibre too, yet its 60 g of fat keep it at "-".
        fall("dense but lean and fibre-rich",
             {.gruppe = Gruppe::Getreide, .kal = 370, .fett = 7, .bs = 10}, "0");
        fall("fibre does not excuse fat",
             {.gruppe = Gruppe::Nuesse, .kal = 650, .fett = 60, .bs = 8}, "-");
        // Flour belongs to Getreide, not Getreidebeilagen, and is judged as it is. Divided by 2.5
        // its 345 kcal would be 138, under the limit of 150, and the mark would wrongly be "+".
        fall("flour is not cooked in water",
             {.gruppe = Gruppe::Getreide, .kal = 345, .protein = 10, .fett = 1, .kh = 71, .bs = 4},
             "-");
        // 350 kcal divided by 2.5 is 140, which is within the 150 for a "+". Judged as sold, the
        // rice would be above 250 and get "-".
        fall("dry rice as cooked",
             {.gruppe = Gruppe::Getreidebeilagen,
              .kal = 350,
              .protein = 7,
              .fett = 0.6f,
              .kh = 78,
              .bs = 1.4f},
             "+");
        // The group is that of the dry rice, but this food must not be converted: 550 / 2.5 is
        // 220, which would pass as middling. The 40 g of fat set it apart from the dry staples.
        fall("pastry filed with the grains as sold",
             {.gruppe = Gruppe::Getreidebeilagen, .kal = 550, .protein = 8, .fett = 40, .kh = 42},
             "-");
        // Salt takes away the "+" but does not push the mark down to "-": 85 kcal with 1300 mg of
        // sodium ends at "0".
        fall("salt caps a lean food", {.gruppe = Gruppe::Sonstiges, .kal = 85, .na = 1300}, "0");
        fall("600 mg sodium do not", {.gruppe = Gruppe::Sonstiges, .kal = 85, .na = 600}, "+");
        fall("water", {.gruppe = Gruppe::Erfrischungsgetraenke, .kal = 0}, "+");
        // Drinks are measured on a tighter scale than solid food. 10 kcal is "+", 25 is "0" and 45
        // is already "-", although 45 kcal in a vegetable would be low.
        fall("drink of 10 kcal", {.gruppe = Gruppe::KaffeeTee, .kal = 10}, "+");
        fall("spritzer", {.gruppe = Gruppe::Saefte, .kal = 25}, "0");
        fall("juice: a solid food of that energy would be +", {.gruppe = Gruppe::Saefte, .kal = 45},
             "-");
        // 0.4 of alcohol does not count against the beer here, so its 26 kcal decide as they would
        // for a spritzer. The food with alcohol 1 two rows below gets "-" in spite of its 100
        // kcal.
        fall("alcohol-free beer", {.gruppe = Gruppe::Bier, .kal = 26, .alkohol = 0.4f}, "0");
        fall("wine", {.gruppe = Gruppe::WeinSpirituosen, .kal = 70, .alkohol = 9}, "-");
        fall("alcohol in a food", {.gruppe = Gruppe::Suesses, .kal = 100, .alkohol = 1}, "-");
    }
    void uebergewicht() {
        QFETCH(Grundlage, grundlage);
        // QTEST compares with the named column of the current row, which is why kennzeichen is not
        // fetched first.
        QTEST(Kennzeichenregeln::anwenden(grundlage).uebergewicht, "kennzeichen");
    }

    // The sugar limits depend on the kind of food. Fruit may have 20 g before it gets "-", other
    // foods 12 g, and drinks go straight from "+" at 5 g to "-" above it, with no middle mark.
    void diabetes_data() {
        spalten();
        fall("meat", {.gruppe = Gruppe::Fleisch, .kal = 110, .protein = 22}, "+");
        fall("berries", {.gruppe = Gruppe::Obst, .kh = 6, .zucker = 6}, "+");
        fall("a little more sugar", {.gruppe = Gruppe::Obst, .kh = 6.5f, .zucker = 6.5f}, "0");
        fall("apple", {.gruppe = Gruppe::Obst, .kh = 11.4f, .zucker = 10.3f, .bs = 2}, "0");
        // 17 g of sugar would be too much for a yoghurt, where 12.1 g already means "-". Whole
        // fruit has the wider limit, so the banana stays at "0".
        fall("banana: whole fruit", {.gruppe = Gruppe::Obst, .kh = 20, .zucker = 17, .bs = 2}, "0");
        fall("20 g sugar in fruit", {.gruppe = Gruppe::Obst, .kh = 20, .zucker = 20}, "0");
        fall("dried fruit", {.gruppe = Gruppe::Obst, .kh = 21, .zucker = 20.1f}, "-");
        fall("12 g sugar in a food", {.gruppe = Gruppe::Milch, .kh = 13, .zucker = 12}, "0");
        fall("fruit yoghurt", {.gruppe = Gruppe::Milch, .kh = 13, .zucker = 12.1f}, "-");
        fall("drink with 5 g sugar", {.gruppe = Gruppe::Saefte, .kh = 5, .zucker = 5}, "+");
        fall("drink with more", {.gruppe = Gruppe::Saefte, .kh = 5.1f, .zucker = 5.1f}, "-");
        // Both breads have 3 g of sugar, so carbohydrate and fibre must tell them apart: 48 g with
        // 3 g of fibre gives "0", 39 g with 8 g gives "+".
        fall("white bread: refined, fine in moderate amounts",
             {.gruppe = Gruppe::Brot, .kh = 48, .zucker = 3, .bs = 3}, "0");
        fall("wholemeal bread", {.gruppe = Gruppe::Brot, .kh = 39, .zucker = 3, .bs = 8}, "+");
        // The alcohol has to be enough for "-" by itself, as the row holds no sugar or
        // carbohydrate.
        fall("spirits without sugar", {.gruppe = Gruppe::WeinSpirituosen, .alkohol = 33}, "-");
        // No value in this row is high, so the group Wurst decides the mark.
        fall("processed meat", {.gruppe = Gruppe::Wurst, .protein = 20, .fett = 4}, "-");
        // What counts is the kind of fat, not the amount. Butter has 50 g saturated out of 83 and
        // loses the "+", while the oil has more fat but just 14 g saturated and keeps it.
        fall("butter: saturated fat",
             {.gruppe = Gruppe::Fette, .fett = 83, .gesaettigteFettsaeuren = 50}, "0");
        fall("olive oil", {.gruppe = Gruppe::Fette, .fett = 100, .gesaettigteFettsaeuren = 14},
             "+");
        fall("salty though carbohydrate-free", {.gruppe = Gruppe::Fisch, .protein = 20, .na = 700},
             "0");
        // Fibre has to be read after conversion: 9 g divided by 2.5 is 3.6 g, close to the white
        // bread above. The dry figure would look like wholemeal bread with its 8 g. The row gives
        // no energy, so the conversion cannot depend on it.
        fall("dry wholemeal pasta as cooked, not fibre-rich",
             {.gruppe = Gruppe::Getreidebeilagen,
              .protein = 13.5f,
              .fett = 2.5f,
              .kh = 62,
              .zucker = 3,
              .bs = 9},
             "0");
    }
    void diabetes() {
        QFETCH(Grundlage, grundlage);
        QTEST(Kennzeichenregeln::anwenden(grundlage).diabetes, "kennzeichen");
    }

    // The group decides many of these rows, the name overrides it for purine-rich foods, and
    // protein, sugar and alcohol settle others. Offal and seafood get "-" without any name being
    // given.
    void gicht_data() {
        spalten();
        fall("offal", {.gruppe = Gruppe::Innereien, .protein = 20}, "-");
        fall("seafood", {.gruppe = Gruppe::Meeresfruechte, .protein = 18}, "-");
        // Together with the Kabeljau row this shows the name at work: both are Fisch, but the
        // herring gets "-" and the cod "0".
        fall("purine-rich fish by name",
             {.gruppe = Gruppe::Fisch, .name = QStringLiteral("Matjeshering"), .protein = 16}, "-");
        // Beer is "-" even at 0.4 of alcohol, unlike in the table for uebergewicht, where the same
        // beer reaches "0".
        fall("alcohol-free beer", {.gruppe = Gruppe::Bier, .alkohol = 0.4f}, "-");
        fall("wine", {.gruppe = Gruppe::WeinSpirituosen, .alkohol = 9}, "-");
        // Sugar weighs more in a drink than in a food. 10 g in a soft drink means "-", while a
        // sweet may hold 20 g and keep its "+", and 21 g lowers it to "0".
        fall("sweet soft drink", {.gruppe = Gruppe::Erfrischungsgetraenke, .zucker = 10}, "-");
        fall("juice", {.gruppe = Gruppe::Saefte, .zucker = 9}, "-");
        fall("sugar-free soft drink", {.gruppe = Gruppe::Erfrischungsgetraenke}, "+");
        fall("meat", {.gruppe = Gruppe::Fleisch, .protein = 21}, "0");
        fall("sausage", {.gruppe = Gruppe::Wurst, .protein = 12}, "0");
        fall("fish", {.gruppe = Gruppe::Fisch, .name = QStringLiteral("Kabeljau"), .protein = 18},
             "0");
        fall("legumes", {.gruppe = Gruppe::Huelsenfruechte, .protein = 23}, "0");
        // For Gerichte, protein stands in for the meat or fish that may be in the dish: 8 g gives
        // "0", 7.9 g still "+".
        fall("dish rich in protein", {.gruppe = Gruppe::Gerichte, .protein = 8}, "0");
        fall("dish poor in protein", {.gruppe = Gruppe::Gerichte, .protein = 7.9f}, "+");
        fall("milk", {.gruppe = Gruppe::Milch, .protein = 3.3f, .zucker = 4.7f}, "+");
        fall("salty cheese", {.gruppe = Gruppe::Kaese, .protein = 25, .na = 820}, "0");
        fall("20 g sugar", {.gruppe = Gruppe::Suesses, .zucker = 20}, "+");
        fall("more sugar", {.gruppe = Gruppe::Suesses, .zucker = 21}, "0");
    }
    void gicht() {
        QFETCH(Grundlage, grundlage);
        QTEST(Kennzeichenregeln::anwenden(grundlage).gicht, "kennzeichen");
    }

    // Names from our table and from the Swiss file; neighbours that only share letters.
    void purinreich_data() {
        QTest::addColumn<Gruppe>("gruppe");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("purinreich");
        // This hides the static fall, because the columns differ. The names contain umlauts, so
        // they are read as UTF-8; fromLatin1 would garble them and the comparison with them.
        auto fall = [](const char* beschreibung, Gruppe g, const char* name, bool ja) {
            QTest::newRow(beschreibung) << g << QString::fromUtf8(name) << ja;
        };
        fall("offal of any name", Gruppe::Innereien, "Kutteln", true);
        fall("squid", Gruppe::Meeresfruechte, "Kalmar, roh", true);
        fall("herring", Gruppe::Fisch, "Bismarckhering", true);
        fall("sardines", Gruppe::Fisch, "Sardine im Öl, abgetropft", true);
        fall("anchovies", Gruppe::Fisch, "Sardellen in Öl", true);
        fall("sprats", Gruppe::Fisch, "Sprotten, geräuchert", true);
        fall("mackerel", Gruppe::Fisch, "Räuchermakrele", true);
        fall("trout", Gruppe::Fisch, "Forelle, ganz, gekocht", true);
        fall("tuna", Gruppe::Fisch, "Thunfisch im eigenen Saft", true);
        fall("tuna, Swiss", Gruppe::Fisch, "Thon im Wasser, abgetropft", true);
        // Dishes are searched by name too, so the tuna counts although the group is not Fisch.
        fall("tuna salad", Gruppe::Gerichte, "Thonsalat an Essig-Öl-Sauce", true);
        fall("caviar", Gruppe::Fisch, "Kaviar", true);
        fall("shrimp cocktail", Gruppe::Gerichte, "Crevettencocktail, zubereitet", true);
        fall("dried yeast", Gruppe::Sonstiges, "Bierhefe, getrocknet", true);
        fall("baker's yeast", Gruppe::Sonstiges, "Bäckerhefe, gepresst", true);
        fall("yeast extract", Gruppe::Sonstiges, "Hefeextrakt", true);
        fall("meat extract", Gruppe::Sonstiges, "Fleischextrakt", true);
        fall("meat broth", Gruppe::Gerichte, "Fleischbrühe", true);
        // The word Bouillon is not enough: this one with Geflügel counts, the one with Gemüse
        // further down does not.
        fall("poultry broth, Swiss", Gruppe::Gerichte, "Bouillon, Geflügel, zubereitet", true);
        // Weizenkeime and Weizenkeimöl share the stem Weizenkeim, so a search for the stem alone
        // would wrongly catch the oil.
        fall("wheat germ", Gruppe::Getreide, "Weizenkeime", true);
        fall("cod", Gruppe::Fisch, "Kabeljau", false);
        fall("salmon", Gruppe::Fisch, "Lachs, geräuchert", false);
        // The yeast words must not match on Hefe alone, or bread and dough would be reported along
        // with yeast and its extract.
        fall("yeast bread", Gruppe::Brot, "Hefezopf", false);
        fall("yeast dough", Gruppe::Getreide, "Hefeteig (mit Butter), süss, ungebacken", false);
        fall("vegetable broth", Gruppe::Gerichte, "Bouillon, Gemüse, zubereitet", false);
        fall("shell pasta", Gruppe::Getreidebeilagen, "Muschelnudeln", false);
        fall("oyster mushrooms", Gruppe::Gemuese, "Austernpilze", false);
        fall("rye bread", Gruppe::Brot, "Roggenbrot mit Sauerteig", false);
        fall("wheat germ oil", Gruppe::Fette, "Weizenkeimöl", false);
    }
    void purinreich() {
        QFETCH(Gruppe, gruppe);
        QFETCH(QString, name);
        // Just group and name are passed, which proves that the answer does not need any nutrient
        // values.
        QTEST(Kennzeichenregeln::purinreich({.gruppe = gruppe, .name = name}), "purinreich");
    }

    // Saturated fat is judged by its amount and by its share of all fat. A large amount alone is
    // not enough for "-", and a large share of a tiny amount does not cost the "+".
    void hkk_data() {
        spalten();
        fall("coconut fat", {.gruppe = Gruppe::Fette, .fett = 99, .gesaettigteFettsaeuren = 87},
             "-");
        // 14 g saturated is well above 5 g, but it is just 14 percent of the fat, so the oil keeps
        // its "+". The coconut fat above has 88 percent.
        fall("olive oil", {.gruppe = Gruppe::Fette, .fett = 100, .gesaettigteFettsaeuren = 14},
             "+");
        // 3 g out of 12 g is exactly a quarter, which still counts as "+".
        fall("salmon: a quarter saturated",
             {.gruppe = Gruppe::Fisch,
              .fett = 12,
              .gesaettigteFettsaeuren = 3,
              .chol = 50,
              .na = 50},
             "+");
        // 2.2 g out of 3.6 g is about 61 percent, but the amount is below 5 g, so the milk stops
        // at "0".
        fall("whole milk",
             {.gruppe = Gruppe::Milch,
              .fett = 3.6f,
              .gesaettigteFettsaeuren = 2.2f,
              .chol = 12,
              .na = 45},
             "0");
        // Here all the fat is saturated, a share of 100 percent, yet 0.1 g is too little to
        // matter.
        fall("skimmed milk",
             {.gruppe = Gruppe::Milch,
              .fett = 0.1f,
              .gesaettigteFettsaeuren = 0.1f,
              .chol = 2,
              .na = 45},
             "+");
        // 5 g of 14 g is over a third, so it is the amount, not yet above 5 g, that prevents the
        // "-". In the next row 5.1 g of 15 g is 34 percent and passes both limits.
        fall("5 g saturated is not yet much",
             {.gruppe = Gruppe::Fleisch, .fett = 14, .gesaettigteFettsaeuren = 5}, "0");
        fall("over 5 g and over a third",
             {.gruppe = Gruppe::Fleisch, .fett = 15, .gesaettigteFettsaeuren = 5.1f}, "-");
        // 3 g of 11 g is about 27 percent, too little for a "-", so the 396 mg of cholesterol must
        // cause it.
        fall("egg: cholesterol",
             {.gruppe = Gruppe::Eier,
              .fett = 11,
              .gesaettigteFettsaeuren = 3,
              .chol = 396,
              .na = 140},
             "-");
        fall("150 mg cholesterol", {.gruppe = Gruppe::Fisch, .chol = 150}, "0");
        fall("60 mg cholesterol", {.gruppe = Gruppe::Fleisch, .chol = 60}, "+");
        fall("more than 60 mg", {.gruppe = Gruppe::Fleisch, .chol = 61}, "0");
        // Sodium has two steps: up to 120 mg leaves the "+", up to 600 mg gives "0", and 601 mg
        // gives "-".
        fall("600 mg sodium", {.gruppe = Gruppe::Brot, .na = 600}, "0");
        fall("more than 600 mg", {.gruppe = Gruppe::Brot, .na = 601}, "-");
        fall("120 mg sodium", {.gruppe = Gruppe::Gemuese, .na = 120}, "+");
        fall("more than 120 mg", {.gruppe = Gruppe::Gemuese, .na = 121}, "0");
        // Sugar lowers this mark to "0" at most: even 46 g does not make it "-".
        fall("much sugar", {.gruppe = Gruppe::Suesses, .zucker = 46}, "0");
        fall("sweet drink", {.gruppe = Gruppe::Erfrischungsgetraenke, .zucker = 10.5f}, "0");
        fall("drink with 5 g sugar", {.gruppe = Gruppe::Saefte, .zucker = 5}, "+");
        fall("wine", {.gruppe = Gruppe::WeinSpirituosen, .alkohol = 9}, "-");
    }
    void hkk() {
        QFETCH(Grundlage, grundlage);
        QTEST(Kennzeichenregeln::anwenden(grundlage).hkk, "kennzeichen");
    }

    // The same food listed dry and cooked: the same four marks.
    void trockenWieGegart_data() {
        // The cooked values are listed figures, not the dry ones divided by 2.5. Rice comes to 350
        // / 2.5 = 140 kcal against 130 listed, so the marks have to agree in spite of such
        // differences.
        QTest::addColumn<Grundlage>("trocken");
        QTest::addColumn<Grundlage>("gegart");
        QTest::newRow("white rice") << Grundlage{.gruppe = Gruppe::Getreidebeilagen,
                                                 .kal = 350,
                                                 .protein = 7,
                                                 .fett = 0.6f,
                                                 .kh = 78,
                                                 .zucker = 0.2f,
                                                 .gesaettigteFettsaeuren = 0.2f,
                                                 .bs = 1.4f,
                                                 .na = 4}
                                    << Grundlage{.gruppe = Gruppe::Getreidebeilagen,
                                                 .kal = 130,
                                                 .protein = 2.5f,
                                                 .fett = 0.2f,
                                                 .kh = 28.5f,
                                                 .zucker = 0.1f,
                                                 .gesaettigteFettsaeuren = 0.1f,
                                                 .bs = 0.5f,
                                                 .na = 1};
        // The cooked pasta sits right on the limit of 150 kcal, and the dry one comes to 355 / 2.5
        // = 142. One more kcal in the cooked row could change its mark and break the match.
        QTest::newRow("pasta") << Grundlage{.gruppe = Gruppe::Getreidebeilagen,
                                            .kal = 355,
                                            .protein = 12.5f,
                                            .fett = 1.5f,
                                            .kh = 70,
                                            .zucker = 3,
                                            .gesaettigteFettsaeuren = 0.3f,
                                            .bs = 3.5f,
                                            .na = 5}
                               << Grundlage{.gruppe = Gruppe::Getreidebeilagen,
                                            .kal = 150,
                                            .protein = 5,
                                            .fett = 0.6f,
                                            .kh = 29.5f,
                                            .zucker = 0.6f,
                                            .gesaettigteFettsaeuren = 0.1f,
                                            .bs = 1.5f,
                                            .na = 1};
        // Legumes are converted as well, not just the group of rice and pasta: 300 / 2.5 is 120
        // kcal against 115 listed.
        QTest::newRow("lentils") << Grundlage{.gruppe = Gruppe::Huelsenfruechte,
                                              .kal = 300,
                                              .protein = 24,
                                              .fett = 1.5f,
                                              .kh = 41,
                                              .zucker = 1.5f,
                                              .gesaettigteFettsaeuren = 0.2f,
                                              .bs = 17,
                                              .na = 5}
                                 << Grundlage{.gruppe = Gruppe::Huelsenfruechte,
                                              .kal = 115,
                                              .protein = 9,
                                              .fett = 0.4f,
                                              .kh = 16,
                                              .zucker = 0.6f,
                                              .gesaettigteFettsaeuren = 0.1f,
                                              .bs = 7.5f,
                                              .na = 2};
    }
    void trockenWieGegart() {
        QFETCH(Grundlage, trocken);
        QFETCH(Grundlage, gegart);
        // The two sets of marks are compared with each other, not with fixed ones; the fixed
        // expectations are in the tables above.
        QCOMPARE(alle(Kennzeichenregeln::anwenden(trocken)),
                 alle(Kennzeichenregeln::anwenden(gegart)));
        // Pins the factor itself, which equal marks alone would not do.
        QCOMPARE(Kennzeichenregeln::wieVerzehrt(trocken).kal, trocken.kal / 2.5f);
        // Food that is already cooked must come back unchanged. Converted again, the 130 kcal of
        // the rice would drop to 52.
        QCOMPARE(Kennzeichenregeln::wieVerzehrt(gegart).kal, gegart.kal);
    }

    // Foods the earlier rules misjudged, with all four marks.
    void ganzeLebensmittel_data() {
        QTest::addColumn<Grundlage>("grundlage");
        // This column holds a list of four marks where spalten declares a single string, so the
        // table sets up its own columns.
        QTest::addColumn<QStringList>("kennzeichen");
        // Salt reaches "-" in the last mark alone. For the other three it takes away the "+" and
        // goes no lower, even at 38700 mg.
        QTest::newRow("table salt") << Grundlage{.gruppe = Gruppe::Sonstiges, .na = 38700}
                                    << QStringList{"0", "0", "0", "-"};
        // The marks come from different values: 900 kcal for the first, saturated fat for the
        // second and fourth, with 40 g of 99.7 g being over a third. Nothing here touches gicht,
        // so that stays "+".
        QTest::newRow("lard") << Grundlage{.gruppe = Gruppe::Fette,
                                           .kal = 900,
                                           .fett = 99.7f,
                                           .gesaettigteFettsaeuren = 40,
                                           .chol = 95}
                              << QStringList{"-", "0", "+", "-"};
        QTest::newRow("salami") << Grundlage{.gruppe = Gruppe::Wurst,
                                             .kal = 380,
                                             .protein = 21,
                                             .fett = 33,
                                             .kh = 0.5f,
                                             .zucker = 0.5f,
                                             .gesaettigteFettsaeuren = 12.5f,
                                             .chol = 80,
                                             .na = 1700}
                                << QStringList{"-", "-", "0", "-"};
        QTest::newRow("banana") << Grundlage{.gruppe = Gruppe::Obst,
                                             .kal = 93,
                                             .protein = 1.2f,
                                             .fett = 0.2f,
                                             .kh = 20,
                                             .zucker = 17,
                                             .gesaettigteFettsaeuren = 0.1f,
                                             .bs = 2,
                                             .na = 1}
                                << QStringList{"0", "0", "+", "+"};
        // 340 kcal would be "-" but for 4 g of fat and 20 g of fibre, which lift it to "0". The
        // name causes the "-" for gicht, and 120 mg of sodium is the last value that leaves the
        // fourth mark at "+".
        QTest::newRow("dried yeast") << Grundlage{.gruppe = Gruppe::Sonstiges,
                                                  .name = QStringLiteral("Bierhefe, getrocknet"),
                                                  .kal = 340,
                                                  .protein = 48,
                                                  .fett = 4,
                                                  .kh = 18,
                                                  .bs = 20,
                                                  .na = 120}
                                     << QStringList{"0", "+", "-", "+"};
    }
    void ganzeLebensmittel() {
        QFETCH(Grundlage, grundlage);
        QTEST(alle(Kennzeichenregeln::anwenden(grundlage)), "kennzeichen");
    }

    void gruppennamen() {
        // The loop relies on Sonstiges being the last group and on values without gaps. A group
        // added after it would not be checked.
        for (int i = 0; i <= int(Gruppe::Sonstiges); ++i) {
            const auto g = Gruppe(i);
            // Name and group must lead back to each other. An unknown name yields an empty
            // optional, which never equals g, so a missing entry fails here.
            QCOMPARE(Kennzeichenregeln::gruppeAusName(Kennzeichenregeln::gruppenname(g)), g);
        }
        // The round trip would also pass with any other distinct spelling, so one name is written
        // out.
        QCOMPARE(Kennzeichenregeln::gruppenname(Gruppe::Huelsenfruechte), "Huelsenfruechte");
        // Names have to match exactly, upper case included: "brot" finds nothing, and no default
        // group is returned in its place.
        QCOMPARE(Kennzeichenregeln::gruppeAusName("brot"), std::nullopt);
        QCOMPARE(Kennzeichenregeln::gruppeAusName(""), std::nullopt);
    }
};

// Runs without any application object, so the rules must not come to depend on one.
QTEST_APPLESS_MAIN(Kennzeichenregelntest)
#include "tst_kennzeichenregeln.moc"
