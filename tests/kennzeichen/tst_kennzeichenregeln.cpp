// The disease-mark rules: one table of cases per mark, edges of every limit included.
#include "Kennzeichenregeln.h"

#include <QTest>

using Kennzeichenregeln::Grundlage;
using Kennzeichenregeln::Gruppe;

Q_DECLARE_METATYPE(Kennzeichenregeln::Grundlage)

class Kennzeichenregelntest : public QObject {
    Q_OBJECT

    static void spalten() {
        QTest::addColumn<Grundlage>("grundlage");
        QTest::addColumn<QString>("kennzeichen");
    }
    static void fall(const char* name, Grundlage g, const char* kennzeichen) {
        QTest::newRow(name) << g << QString::fromLatin1(kennzeichen);
    }

private slots:
    void uebergewicht_data() {
        spalten();
        fall("low-energy vegetable", {.gruppe = Gruppe::Gemuese, .kal = 20}, "+");
        fall("150 kcal is still low", {.gruppe = Gruppe::Fleisch, .kal = 150}, "+");
        fall("above 150 kcal", {.gruppe = Gruppe::Fleisch, .kal = 151}, "0");
        fall("sugary though low in energy", {.gruppe = Gruppe::Obst, .kal = 88, .zucker = 17}, "0");
        fall("12 g sugar is still fine", {.gruppe = Gruppe::Obst, .kal = 54, .zucker = 12}, "+");
        fall("250 kcal is still middling", {.gruppe = Gruppe::Brot, .kal = 250}, "0");
        fall("above 250 kcal", {.gruppe = Gruppe::Brot, .kal = 251}, "-");
        fall("dense but lean and fibre-rich",
             {.gruppe = Gruppe::Getreide, .kal = 370, .fett = 7, .bs = 10}, "0");
        fall("fibre does not excuse fat",
             {.gruppe = Gruppe::Nuesse, .kal = 650, .fett = 60, .bs = 8}, "-");
        fall("water", {.gruppe = Gruppe::Erfrischungsgetraenke, .kal = 0}, "+");
        fall("drink of 10 kcal", {.gruppe = Gruppe::KaffeeTee, .kal = 10}, "+");
        fall("spritzer", {.gruppe = Gruppe::Saefte, .kal = 25}, "0");
        fall("juice: a solid food of that energy would be +", {.gruppe = Gruppe::Saefte, .kal = 45},
             "-");
        fall("alcohol-free beer", {.gruppe = Gruppe::Bier, .kal = 26, .alkohol = 0.4f}, "0");
        fall("wine", {.gruppe = Gruppe::WeinSpirituosen, .kal = 70, .alkohol = 9}, "-");
        fall("alcohol in a food", {.gruppe = Gruppe::Suesses, .kal = 100, .alkohol = 1}, "-");
    }
    void uebergewicht() {
        QFETCH(Grundlage, grundlage);
        QTEST(Kennzeichenregeln::anwenden(grundlage).uebergewicht, "kennzeichen");
    }

    void diabetes_data() {
        spalten();
        fall("meat", {.gruppe = Gruppe::Fleisch, .kal = 110, .protein = 22}, "+");
        fall("berries", {.gruppe = Gruppe::Obst, .kh = 6, .zucker = 6}, "+");
        fall("a little more sugar", {.gruppe = Gruppe::Obst, .kh = 6.5f, .zucker = 6.5f}, "0");
        fall("apple", {.gruppe = Gruppe::Obst, .kh = 11.4f, .zucker = 10.3f, .bs = 2}, "0");
        fall("12 g sugar in a food", {.gruppe = Gruppe::Obst, .kh = 13, .zucker = 12}, "0");
        fall("more than 12 g sugar", {.gruppe = Gruppe::Obst, .kh = 13, .zucker = 12.1f}, "-");
        fall("drink with 5 g sugar", {.gruppe = Gruppe::Saefte, .kh = 5, .zucker = 5}, "+");
        fall("drink with more", {.gruppe = Gruppe::Saefte, .kh = 5.1f, .zucker = 5.1f}, "-");
        fall("white bread", {.gruppe = Gruppe::Brot, .kh = 48, .zucker = 3, .bs = 3}, "-");
        fall("45 g starch is still middling", {.gruppe = Gruppe::Brot, .kh = 45, .bs = 3}, "0");
        fall("5 g fibre is no longer low", {.gruppe = Gruppe::Brot, .kh = 46, .bs = 5}, "0");
        fall("wholemeal bread", {.gruppe = Gruppe::Brot, .kh = 39, .zucker = 3, .bs = 8}, "+");
        fall("spirits without sugar", {.gruppe = Gruppe::WeinSpirituosen, .alkohol = 33}, "-");
    }
    void diabetes() {
        QFETCH(Grundlage, grundlage);
        QTEST(Kennzeichenregeln::anwenden(grundlage).diabetes, "kennzeichen");
    }

    void gicht_data() {
        spalten();
        fall("offal", {.gruppe = Gruppe::Innereien, .protein = 20}, "-");
        fall("seafood", {.gruppe = Gruppe::Meeresfruechte, .protein = 18}, "-");
        fall("alcohol-free beer", {.gruppe = Gruppe::Bier, .alkohol = 0.4f}, "-");
        fall("wine", {.gruppe = Gruppe::WeinSpirituosen, .alkohol = 9}, "-");
        fall("sweet soft drink", {.gruppe = Gruppe::Erfrischungsgetraenke, .zucker = 10}, "-");
        fall("juice", {.gruppe = Gruppe::Saefte, .zucker = 9}, "-");
        fall("sugar-free soft drink", {.gruppe = Gruppe::Erfrischungsgetraenke}, "+");
        fall("meat", {.gruppe = Gruppe::Fleisch, .protein = 21}, "0");
        fall("sausage", {.gruppe = Gruppe::Wurst, .protein = 12}, "0");
        fall("fish", {.gruppe = Gruppe::Fisch, .protein = 18}, "0");
        fall("legumes", {.gruppe = Gruppe::Huelsenfruechte, .protein = 23}, "0");
        fall("dish rich in protein", {.gruppe = Gruppe::Gerichte, .protein = 8}, "0");
        fall("dish poor in protein", {.gruppe = Gruppe::Gerichte, .protein = 7.9f}, "+");
        fall("milk", {.gruppe = Gruppe::Milch, .protein = 3.3f, .zucker = 4.7f}, "+");
        fall("20 g sugar", {.gruppe = Gruppe::Suesses, .zucker = 20}, "+");
        fall("more sugar", {.gruppe = Gruppe::Suesses, .zucker = 21}, "0");
    }
    void gicht() {
        QFETCH(Grundlage, grundlage);
        QTEST(Kennzeichenregeln::anwenden(grundlage).gicht, "kennzeichen");
    }

    void hkk_data() {
        spalten();
        fall("coconut fat", {.gruppe = Gruppe::Fette, .fett = 99, .gesaettigteFettsaeuren = 87},
             "-");
        fall("olive oil", {.gruppe = Gruppe::Fette, .fett = 100, .gesaettigteFettsaeuren = 14},
             "+");
        fall("salmon: a quarter saturated",
             {.gruppe = Gruppe::Fisch,
              .fett = 12,
              .gesaettigteFettsaeuren = 3,
              .chol = 50,
              .na = 50},
             "+");
        fall("whole milk",
             {.gruppe = Gruppe::Milch,
              .fett = 3.6f,
              .gesaettigteFettsaeuren = 2.2f,
              .chol = 12,
              .na = 45},
             "0");
        fall("skimmed milk",
             {.gruppe = Gruppe::Milch,
              .fett = 0.1f,
              .gesaettigteFettsaeuren = 0.1f,
              .chol = 2,
              .na = 45},
             "+");
        fall("5 g saturated is not yet much",
             {.gruppe = Gruppe::Fleisch, .fett = 14, .gesaettigteFettsaeuren = 5}, "0");
        fall("over 5 g and over a third",
             {.gruppe = Gruppe::Fleisch, .fett = 15, .gesaettigteFettsaeuren = 5.1f}, "-");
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
        fall("600 mg sodium", {.gruppe = Gruppe::Brot, .na = 600}, "0");
        fall("more than 600 mg", {.gruppe = Gruppe::Brot, .na = 601}, "-");
        fall("120 mg sodium", {.gruppe = Gruppe::Gemuese, .na = 120}, "+");
        fall("more than 120 mg", {.gruppe = Gruppe::Gemuese, .na = 121}, "0");
        fall("much sugar", {.gruppe = Gruppe::Suesses, .zucker = 46}, "0");
        fall("sweet drink", {.gruppe = Gruppe::Erfrischungsgetraenke, .zucker = 10.5f}, "0");
        fall("drink with 5 g sugar", {.gruppe = Gruppe::Saefte, .zucker = 5}, "+");
        fall("wine", {.gruppe = Gruppe::WeinSpirituosen, .alkohol = 9}, "-");
    }
    void hkk() {
        QFETCH(Grundlage, grundlage);
        QTEST(Kennzeichenregeln::anwenden(grundlage).hkk, "kennzeichen");
    }

    void gruppennamen() {
        for (int i = 0; i <= int(Gruppe::Sonstiges); ++i) {
            const auto g = Gruppe(i);
            QCOMPARE(Kennzeichenregeln::gruppeAusName(Kennzeichenregeln::gruppenname(g)), g);
        }
        QCOMPARE(Kennzeichenregeln::gruppenname(Gruppe::Huelsenfruechte), "Huelsenfruechte");
        QCOMPARE(Kennzeichenregeln::gruppeAusName("brot"), std::nullopt);
        QCOMPARE(Kennzeichenregeln::gruppeAusName(""), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(Kennzeichenregelntest)
#include "tst_kennzeichenregeln.moc"
