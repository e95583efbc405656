// A recipe's own food: values per 100 g from three ingredients and the weight after cooking,
// the portion, the marks with and without the values the records lack, and what is refused.
#include "Rezeptrechnung.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Rezeptrechnung;

// Works through one porridge recipe whose results can be checked by hand: berechnen() returns
// either an Ergebnis with the finished food, or an Ungueltig with the reason and the ingredient at
// fault. The tests start from haferbrei() and change single amounts, weights or extra values, so
// the sums noted beside the expected numbers hold for that recipe. The two enums are registered
// here because QTest passes them through data columns.
Q_DECLARE_METATYPE(Rezeptrechnung::Fehler)
Q_DECLARE_METATYPE(Datenmodul::Feld)

namespace {

// Takes energy, protein, fat, carbohydrate, fibre, cholesterol, sodium and calcium per 100 g, in
// this order. Fields not listed keep their initial value, which the vitamin C row below expects to
// count as 0.
Datenmodul lebensmittel(const char* name, float kal, float protein, float fett, float kh, float bs,
                        float chol, float na, float ca) {
    Datenmodul d;
    d.setName(QString::fromUtf8(name));
    d.setkal(kal);
    d.setprotein(protein);
    d.setfett(fett);
    d.setkh(kh);
    d.setbs(bs);
    d.setchol(chol);
    d.setna(na);
    d.setca(ca);
    return d;
}

// Porridge: 60 g oat flakes, 200 g milk, 150 g apple, 410 g that cook down to 400 g.
Rezept haferbrei(bool mitZusatzwerten) {
    Rezept r;
    r.name = u"Haferbrei"_qs;
    // The three extra values per 100 g are sugars, saturated fat and alcohol. Sugars: 0.6 + 9.6 +
    // 15 = 25.2 g, over 400 g that is 6.3 g per 100 g.
    r.zutaten = {
        {lebensmittel("Haferflocken", 370, 13, 7, 59, 10, 0, 5, 0), 60, Zusatzwerte{1, 1.3f, 0}},
        {lebensmittel("Milch", 64, 3.3f, 3.5f, 4.8f, 0, 12, 45, 120), 200,
         Zusatzwerte{4.8f, 2.1f, 0}},
        {lebensmittel("Apfel", 52, 0.3f, 0.2f, 12, 2.4f, 0, 1, 0), 150, Zusatzwerte{10, 0, 0}},
    };
    // Without the extra values the marks have to be estimated from carbohydrate and fat.
    if (!mitZusatzwerten)
        for (Zutat& z : r.zutaten)
            z.zusatz.reset();
    r.gewichtNachKochen = 400;
    return r;
}

// The marks in the fixed order the expected lists below use. Dereferencing demands that all four
// are set.
QStringList kennzeichen(const Datenmodul& d) {
    return {*d.uebergewicht(), *d.diabetes(), *d.gicht(), *d.hkk()};
}

} // namespace

class Rezeptrechnungtest : public QObject {
    Q_OBJECT

private slots:
    void werteJe100g_data() {
        QTest::addColumn<Datenmodul::Feld>("feld");
        QTest::addColumn<float>("erwartet");
        // The ingredients' sums over 400 g.
        QTest::newRow("energy") << Datenmodul::Kal << 107.f;        // 222 + 128 + 78
        // Each expected value is the sum in grams or milligrams divided by 4, as 400 g are four
        // times 100 g: 14.85 / 4 = 3.7125.
        QTest::newRow("protein") << Datenmodul::Protein << 3.7125f; // 7.8 + 6.6 + 0.45
        QTest::newRow("fat") << Datenmodul::Fett << 2.875f;         // 4.2 + 7 + 0.3
        QTest::newRow("carbohydrate") << Datenmodul::Kh << 15.75f;  // 35.4 + 9.6 + 18
        QTest::newRow("fibre") << Datenmodul::Bs << 2.4f;           // 6 + 0 + 3.6
        QTest::newRow("cholesterol") << Datenmodul::Chol << 6.f;    // milk only
        QTest::newRow("sodium") << Datenmodul::Na << 23.625f;       // 3 + 90 + 1.5
        QTest::newRow("calcium") << Datenmodul::Ca << 60.f;         // milk only
        // No ingredient sets vitamin C, so the sum must stay exactly 0.
        QTest::newRow("none in any") << Datenmodul::Vitc << 0.f;
    }
    void werteJe100g() {
        QFETCH(Datenmodul::Feld, feld);
        QFETCH(float, erwartet);
        const auto e = berechnen(haferbrei(true));
        // Checked first, since std::get throws when the variant holds a refusal.
        QVERIFY(std::holds_alternative<Ergebnis>(e));
        QCOMPARE(std::get<Ergebnis>(e).lebensmittel.wert(feld), erwartet);
        QCOMPARE(std::get<Ergebnis>(e).lebensmittel.name(), std::optional(u"Haferbrei"_qs));
    }

    void gewichtUndPortion_data() {
        QTest::addColumn<std::optional<float>>("gewichtNachKochen");
        QTest::addColumn<int>("portionen");
        QTest::addColumn<float>("gewicht");
        QTest::addColumn<float>("portion");
        QTest::addColumn<float>("kal");
        QTest::newRow("cooked down, four portions")
            << std::optional(400.f) << 4 << 400.f << 100.f << 107.f;
        // The amounts add up to 60 + 200 + 150 = 410 g, which stands in for the missing weight;
        // half of it is a portion.
        QTest::newRow("without a weight: the sum of the amounts")
            << std::optional<float>() << 2 << 410.f << 205.f << 428.f / 4.1f;
        // A weight above the 410 g of ingredients is accepted and thins the values: 428 kcal /
        // 8.56 = 50.
        QTest::newRow("water taken up") << std::optional(856.f) << 1 << 856.f << 856.f << 50.f;
    }
    void gewichtUndPortion() {
        QFETCH(std::optional<float>, gewichtNachKochen);
        QFETCH(int, portionen);
        QFETCH(float, gewicht);
        QFETCH(float, portion);
        QFETCH(float, kal);
        Rezept r = haferbrei(true);
        r.gewichtNachKochen = gewichtNachKochen;
        r.portionen = portionen;
        const Ergebnis e = std::get<Ergebnis>(berechnen(r));
        QCOMPARE(e.gewicht, gewicht);
        QCOMPARE(e.portion, portion);
        QCOMPARE(e.lebensmittel.kal(), kal);
    }

    void eineZutatBehaeltIhreWerte() {
        // Values that single precision cannot hold exactly, in an amount that is no round number.
        Datenmodul d = lebensmittel("Linsen", 116.1f, 9.02f, 0.38f, 20.13f, 7.9f, 0, 2.3f, 19.7f);
        // Vitamin C is no parameter of the helper and is set here so that a field beyond the usual
        // eight is carried through too.
        d.setvitc(1.5f);
        // With one ingredient and no weight the amount cancels out: the value times 37.3 / 100,
        // then divided by 37.3 / 100 again.
        Rezept r{u"Linsen gekocht"_qs, {{d, 37.3f, std::nullopt}}, std::nullopt, 1};
        const Ergebnis e = std::get<Ergebnis>(berechnen(r));
        // QCOMPARE allows floats a small relative difference, but a field that is 0 has to come
        // back as exactly 0.
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            QCOMPARE(e.lebensmittel.wert(Datenmodul::Feld(f)), d.wert(Datenmodul::Feld(f)));
    }

    void kennzeichenNachDenRegeln() {
        // Per 100 g: 107 kcal, 6.3 g sugars, 1.245 g saturated, 23.6 mg sodium, 6 mg cholesterol.
        const Ergebnis bekannt = std::get<Ergebnis>(berechnen(haferbrei(true)));
        QCOMPARE(kennzeichen(bekannt.lebensmittel),
                 (QStringList{u"+"_qs, u"0"_qs, u"+"_qs, u"+"_qs}));
        QVERIFY(!bekannt.kennzeichenGeschaetzt);
        // Unknown: all 15.75 g carbohydrate counted as sugars, all 2.875 g fat as saturated.
        const Ergebnis geschaetzt = std::get<Ergebnis>(berechnen(haferbrei(false)));
        // Compared with the known values, three marks get worse and the third stays at plus.
        QCOMPARE(kennzeichen(geschaetzt.lebensmittel),
                 (QStringList{u"0"_qs, u"-"_qs, u"+"_qs, u"0"_qs}));
        QVERIFY(geschaetzt.kennzeichenGeschaetzt);
    }

    void alkoholDerZutaten() {
        Rezept r = haferbrei(true);
        // 20 g at 33 g alcohol per 100 g give 6.6 g. This pulls down even the third mark, which
        // the estimate above left alone.
        r.zutaten.push_back(
            {lebensmittel("Rum", 231, 0, 0, 0, 0, 0, 1, 0), 20, Zusatzwerte{0, 0, 33}});
        r.gewichtNachKochen = 420; // 6.6 g alcohol: 1.6 g per 100 g
        QCOMPARE(kennzeichen(std::get<Ergebnis>(berechnen(r)).lebensmittel),
                 (QStringList{u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs}));
    }

    void verweigert_data() {
        // Ingredient 1 is the milk and 2 the apple. The same number is expected back in the
        // refusal, so -1 also stands for a fault of the recipe as a whole.
        QTest::addColumn<int>("zutat");   // whose amount or value is set, -1 for none
        QTest::addColumn<float>("menge"); // that ingredient's amount
        QTest::addColumn<float>("wert");  // its energy
        QTest::addColumn<std::optional<float>>("gewichtNachKochen");
        QTest::addColumn<int>("portionen");
        QTest::addColumn<Fehler>("grund");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        const std::optional<float> gekocht(400.f);
        QTest::newRow("negative amount")
            << 1 << -1.f << 64.f << gekocht << 1 << Fehler::MengeUngueltig;
        QTest::newRow("amount not a number")
            << 1 << nan << 64.f << gekocht << 1 << Fehler::MengeUngueltig;
        QTest::newRow("amount above the largest")
            << 1 << 100001.f << 64.f << gekocht << 1 << Fehler::MengeUngueltig;
        QTest::newRow("value not finite")
            << 2 << 150.f << inf << gekocht << 1 << Fehler::WerteUngueltig;
        // With -1 the amount and energy columns are placeholders that the test does not apply.
        QTest::newRow("weight zero")
            << -1 << 0.f << 0.f << std::optional(0.f) << 1 << Fehler::GewichtUngueltig;
        QTest::newRow("weight negative")
            << -1 << 0.f << 0.f << std::optional(-5.f) << 1 << Fehler::GewichtUngueltig;
        QTest::newRow("weight not a number")
            << -1 << 0.f << 0.f << std::optional(nan) << 1 << Fehler::GewichtUngueltig;
        QTest::newRow("weight above the largest")
            << -1 << 0.f << 0.f << std::optional(100001.f) << 1 << Fehler::GewichtUngueltig;
        // Protein, fat, carbohydrate and fibre weigh 98.95 g.
        QTest::newRow("less than the nutrients weigh")
            << -1 << 0.f << 0.f << std::optional(98.f) << 1 << Fehler::GewichtZuKlein;
        QTest::newRow("no portion")
            << -1 << 0.f << 0.f << gekocht << 0 << Fehler::PortionenUngueltig;
    }
    void verweigert() {
        QFETCH(int, zutat);
        QFETCH(float, menge);
        QFETCH(float, wert);
        QFETCH(std::optional<float>, gewichtNachKochen);
        QFETCH(int, portionen);
        QFETCH(Fehler, grund);
        Rezept r = haferbrei(true);
        // The index is converted to size_t, so -1 must not get past this check.
        if (zutat >= 0) {
            r.zutaten[size_t(zutat)].menge = menge;
            r.zutaten[size_t(zutat)].lebensmittel.setkal(wert);
        }
        r.gewichtNachKochen = gewichtNachKochen;
        r.portionen = portionen;
        const auto e = berechnen(r);
        QVERIFY(std::holds_alternative<Ungueltig>(e));
        QCOMPARE(std::get<Ungueltig>(e).grund, grund);
        QCOMPARE(std::get<Ungueltig>(e).zutat, qsizetype(zutat));
        // The recipe goes along because the refusal holds just an index, from which the message
        // finds the ingredient's name.
        QVERIFY(!meldung(std::get<Ungueltig>(e), r).isEmpty());
    }

    void grenzenGeltenNoch() {
        Rezept r = haferbrei(true);
        // Exactly the nutrients' weight: 14.85 protein + 11.5 fat + 63 carbohydrate + 9.6 fibre =
        // 98.95 g. Only less than this is too small.
        r.gewichtNachKochen = 98.95f;
        QVERIFY(std::holds_alternative<Ergebnis>(berechnen(r)));
        r.gewichtNachKochen.reset();
        // A single amount of 0 is allowed as long as the others leave a weight, here 350 g.
        r.zutaten[0].menge = 0;
        QVERIFY(std::holds_alternative<Ergebnis>(berechnen(r)));
    }

    void ohneMengenOderZutaten() {
        Rezept r = haferbrei(true);
        r.gewichtNachKochen.reset();
        for (Zutat& z : r.zutaten)
            z.menge = 0;
        // The amounts are valid one by one, but their sum of 0 g cannot serve as the weight.
        QCOMPARE(std::get<Ungueltig>(berechnen(r)).grund, Fehler::GewichtUngueltig);
        r.zutaten.clear();
        // The sum is 0 here as well, so the empty list has to be noticed before the weight is
        // judged.
        QCOMPARE(std::get<Ungueltig>(berechnen(r)).grund, Fehler::KeineZutaten);
        const QString warum = meldung({Fehler::MengeUngueltig, 1}, haferbrei(true));
        QVERIFY2(warum.contains(u"Milch"_qs), qPrintable(warum));
    }
};

QTEST_GUILESS_MAIN(Rezeptrechnungtest)
#include "tst_rezeptrechnung.moc"
