// Values for an amount, kJ, the energy split and the colours of the disease marks.
#include "Naehrwertanzeige.h"

#include <QTest>

#include <limits>

using namespace Naehrwertanzeige;

// The colour table in kennzeichenfarben_data() has a column of type QList<Anzeigefarbe>. Qt builds
// the metatype of such a list from that of its element type, so the enum is declared here, at
// global scope and ahead of that use.
Q_DECLARE_METATYPE(Anzeigefarbe)

class Naehrwertanzeigetest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row. The
    // column names and types here must match the QFETCH and QTEST calls in fuerMenge(). Expected
    // values are je100g * gramm / 100, for example 3.2 * 250 / 100 = 8.
    void fuerMenge_data() {
        QTest::addColumn<float>("je100g");
        QTest::addColumn<int>("gramm");
        QTest::addColumn<float>("angezeigt");
        QTest::newRow("250 g of 3.2") << 3.2f << 250 << 8.0f;
        QTest::newRow("100 g unchanged") << 12.345f << 100 << 12.345f;
        QTest::newRow("1 g") << 52.f << 1 << 0.52f;
        QTest::newRow("1000 g") << 0.3f << 1000 << 3.f;
    }
    void fuerMenge() {
        QFETCH(float, je100g);
        QFETCH(int, gramm);
        // The namespace must be spelled out: inside the class the slot of the same name hides the
        // function, despite the using directive.
        QTEST(Naehrwertanzeige::fuerMenge(je100g, gramm), "angezeigt");
    }

    void everyFieldScalesWithTheAmount() {
        Datenmodul d;
        // Each field gets its own non-zero value, 1 for the first, 2 for the next. At 50 g they
        // must come back as 0.5, 1 and so on, so a field that is skipped or swapped with another
        // shows up.
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            d.setWert(Datenmodul::Feld(f), float(f + 1));
        const Anzeigewerte a = Naehrwertanzeige::fuerMenge(d, 50);
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            QCOMPARE(a[Datenmodul::Feld(f)], float(f + 1) / 2);
    }

    // Whole numbers are truncated toward zero, never rounded; decimals keep their places.
    void anzeigetext_data() {
        QTest::addColumn<float>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("text");
        // 100 kcal are about 417.91 kJ, so rounding would give 418 here.
        QTest::newRow("100 kcal in kJ") << Naehrwertanzeige::kilojoule(100) << 0 << "417";
        QTest::newRow("99.6 kcal") << 99.6f << 0 << "99";
        QTest::newRow("calcium 120.7") << 120.7f << 0 << "120";
        QTest::newRow("just below 1") << 0.999f << 0 << "0";
        // Truncating -0.4 toward zero can leave a negative zero in floating point, whose sign must
        // not reach the text.
        QTest::newRow("small negative: no -0") << -0.4f << 0 << "0";
        QTest::newRow("negative") << -3.7f << 0 << "-3";
        // No thousands separator: a shown field is read back in the save box.
        QTest::newRow("ungrouped") << 12345.9f << 0 << "12345";
        // 3e9 lies above 2147483647, the largest 32-bit int, so the value must not pass through an
        // int on its way to the text.
        QTest::newRow("beyond int") << 3e9f << 0 << "3000000000";
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0 << "0";
        // With decimals the text is rounded, unlike the whole numbers: 0.126 at two places becomes
        // 0,13.
        QTest::newRow("one decimal") << 8.04f << 1 << "8,0";
        QTest::newRow("two decimals") << 0.126f << 2 << "0,13";
    }
    void anzeigetext() {
        QFETCH(float, wert);
        QFETCH(int, stellen);
        // The fixed German locale makes the expected comma independent of the machine's settings.
        QTEST(Naehrwertanzeige::anzeigetext(wert, stellen, QLocale(QLocale::German)), "text");
    }

    void kilojoule() {
        QCOMPARE(Naehrwertanzeige::kilojoule(100), 417.910447761194f);
        // QCOMPARE on floats allows a relative tolerance, which shrinks to nothing at zero: the
        // result here has to be exactly 0.
        QCOMPARE(Naehrwertanzeige::kilojoule(0), 0.f);
    }

    // Energy counts 4 per gram of protein and carbohydrate and 9 per gram of fat: 10/20/5 gives 40
    // + 80 + 45 = 165, and protein's share is 40 / 165 = 24.24 percent. Larger amounts in the same
    // ratio keep the shares, and a total of zero must give zeros instead of a division by zero.
    void energieverteilung_data() {
        QTest::addColumn<float>("protein");
        QTest::addColumn<float>("kh");
        QTest::addColumn<float>("fett");
        QTest::addColumn<float>("gesamt");
        QTest::addColumn<float>("prot");
        QTest::addColumn<float>("khAnteil");
        QTest::addColumn<float>("fettAnteil");
        QTest::newRow("10/20/5") << 10.f << 20.f << 5.f << 165.f << 24.242424f << 48.484848f
                                 << 27.272728f;
        QTest::newRow("same at 250 g")
            << 25.f << 50.f << 12.5f << 412.5f << 24.242424f << 48.484848f << 27.272728f;
        QTest::newRow("nothing") << 0.f << 0.f << 0.f << 0.f << 0.f << 0.f << 0.f;
        QTest::newRow("fat only") << 0.f << 0.f << 3.f << 27.f << 0.f << 0.f << 100.f;
        // A negative total (own foods may hold negative values) still splits.
        QTest::newRow("negative total") << -10.f << 0.f << 0.f << -40.f << 100.f << 0.f << 0.f;
        // The shares are not limited to 0 to 100: -40 + 80 = 40, so protein is -100 percent and
        // carbohydrate 200 percent, which still add up to 100.
        QTest::newRow("negative and positive")
            << -10.f << 20.f << 0.f << 40.f << -100.f << 200.f << 0.f;
    }
    void energieverteilung() {
        QFETCH(float, protein);
        QFETCH(float, kh);
        QFETCH(float, fett);
        const Energieverteilung e = Naehrwertanzeige::energieverteilung(protein, kh, fett);
        QTEST(e.gesamtkal, "gesamt");
        QTEST(e.kalumrprot, "prot");
        QTEST(e.kalumrkh, "khAnteil");
        QTEST(e.kalumrfett, "fettAnteil");
        // This function leaves the gram fields at zero, even for 10/20/5;
        // energieverteilungGanzzahlig() is the one that fills them.
        QCOMPARE(e.proteingramm + e.khgramm + e.fettgramm, 0);
    }

    // The grams are cut to whole numbers before the energy is worked out: 10.9, 20.5 and 5.99
    // become 10, 20 and 5, so the total is exactly 165 and the shares are 4000, 8000 and 4500 over
    // 165.
    void ownFoodSplitUsesWholeGrams() {
        const Energieverteilung e = energieverteilungGanzzahlig(10.9f, 20.5f, 5.99f);
        QCOMPARE(e.gesamtkal, 165.f);
        QCOMPARE(e.kalumrprot, 4000.f / 165.f);
        QCOMPARE(e.kalumrkh, 8000.f / 165.f);
        QCOMPARE(e.kalumrfett, 4500.f / 165.f);
        QCOMPARE(e.proteingramm, 10);
        QCOMPARE(e.khgramm, 20);
        QCOMPARE(e.fettgramm, 5);
        // All three amounts are cut to 0, so the total is 0 as well. The shares must then be 0; a
        // NaN from 0 / 0 would fail the comparison.
        const Energieverteilung klein = energieverteilungGanzzahlig(0.9f, 0.5f, 0.2f);
        QCOMPARE(klein.kalumrprot + klein.kalumrkh + klein.kalumrfett, 0.f);
    }

    void kennzeichenfarben_data() {
        using F = Anzeigefarbe;
        QTest::addColumn<QStringList>("kennzeichen");
        QTest::addColumn<QList<F>>("farben");
        QTest::newRow("each mark")
            << QStringList{"+", "-", "0", "+"} << QList<F>{F::Gruen, F::Rot, F::Blau, F::Gruen};
        // The carried colour passes along a chain: "x" gets the red that the empty mark before it
        // had already taken over from "-". The next known mark, "0", ends it.
        QTest::newRow("unknown takes the one before")
            << QStringList{"-", "", "x", "0"} << QList<F>{F::Rot, F::Rot, F::Rot, F::Blau};
        QTest::newRow("unknown first is standard")
            << QStringList{"", "+", "++", " +"}
            << QList<F>{F::Standard, F::Gruen, F::Gruen, F::Gruen};
    }
    void kennzeichenfarben() {
        QFETCH(QStringList, kennzeichen);
        QFETCH(QList<Anzeigefarbe>, farben);
        std::array<QString, 4> k;
        // std::copy does not check the size of its target, so a row may hold no more than four
        // marks.
        std::copy(kennzeichen.begin(), kennzeichen.end(), k.begin());
        const auto ergebnis = Naehrwertanzeige::kennzeichenfarben(k);
        QCOMPARE(QList<Anzeigefarbe>(ergebnis.begin(), ergebnis.end()), farben);
    }
};

// No application object is created, so these tests must do without widgets and an event loop. The
// moc file is included after the class because Q_OBJECT is used in a .cpp file.
QTEST_APPLESS_MAIN(Naehrwertanzeigetest)
#include "tst_naehrwertanzeige.moc"
