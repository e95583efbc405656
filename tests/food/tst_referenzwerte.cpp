// The three choices of daily needs: the standard table, the D-A-CH reference values by sex and
// age group, and the user's own values.
#include "Koerperwerte.h"
#include "Referenzwerte.h"

#include <QTest>

using Referenzwerte::Wahl;

class Referenzwertetest : public QObject {
    Q_OBJECT

private slots:
    // Values of the D-A-CH tables, 2nd edition with the revisions up to 2020.
    void dach_data() {
        // The enums travel as int and are cast back in dach(). QFETCH there must use the same
        // column names and types, or the run stops.
        QTest::addColumn<int>("geschlecht");
        QTest::addColumn<int>("alter");
        QTest::addColumn<int>("feld");
        QTest::addColumn<double>("bedarf");
        const int frau = int(Geschlecht::Frau);
        const int mann = int(Geschlecht::Mann);
        QTest::newRow("woman 30, iron") << frau << 30 << int(Datenmodul::Fe) << 15.0;
        QTest::newRow("woman 30, magnesium") << frau << 30 << int(Datenmodul::Ma) << 300.0;
        QTest::newRow("woman 30, vitamin A") << frau << 30 << int(Datenmodul::Vita) << 700.0;
        QTest::newRow("woman 30, sodium") << frau << 30 << int(Datenmodul::Na) << 1500.0;
        QTest::newRow("woman 30, potassium") << frau << 30 << int(Datenmodul::Ka) << 4000.0;
        QTest::newRow("woman 30, vitamin B1") << frau << 30 << int(Datenmodul::B1) << 1.0;
        QTest::newRow("woman 30, vitamin C") << frau << 30 << int(Datenmodul::Vitc) << 95.0;
        // Together with the next row this pins the group boundary: age 50 still needs 15 of iron,
        // age 51 needs 10.
        QTest::newRow("woman 51, iron after the group boundary")
            << frau << 51 << int(Datenmodul::Fe) << 10.0;
        QTest::newRow("woman 50, iron before it") << frau << 50 << int(Datenmodul::Fe) << 15.0;
        QTest::newRow("man 19, magnesium") << mann << 19 << int(Datenmodul::Ma) << 400.0;
        QTest::newRow("man 65, vitamin A") << mann << 65 << int(Datenmodul::Vita) << 800.0;
        QTest::newRow("boy 14, calcium") << mann << 14 << int(Datenmodul::Ca) << 1200.0;
        // An age below the youngest group is not an error and does not fall back to the standard
        // table.
        QTest::newRow("child of 5 gets the youngest group")
            << mann << 5 << int(Datenmodul::Ph) << 1250.0;
        QTest::newRow("cholesterol keeps the standard limit")
            << frau << 30 << int(Datenmodul::Chol) << 200.0;
        // A need of 0 means that there is nothing to compare with.
        QTest::newRow("energy stays uncompared") << frau << 30 << int(Datenmodul::Kal) << 0.0;
    }
    void dach() {
        QFETCH(int, geschlecht);
        QFETCH(int, alter);
        QFETCH(int, feld);
        QFETCH(double, bedarf);
        const Referenzwerte::Tabelle t =
            Referenzwerte::tabelle(Wahl::NachAlterUndGeschlecht, Geschlecht(geschlecht), alter);
        // Both sides are narrowed to float, so digits beyond float precision do not decide the
        // result.
        QCOMPARE(float(t[size_t(feld)].wert()), float(bedarf));
        // The B vitamins keep their double-precision division.
        QCOMPARE(t[size_t(feld)].doppelt != 0,
                 Tagesbedarfswerte::standard[size_t(feld)].doppelt != 0);
    }

    void eigeneWerte() {
        // Every entry starts at zero, and zero counts as not given. Calcium is left that way and
        // must come out with its standard value below.
        Referenzwerte::Tabelle eigene{};
        eigene[Datenmodul::Na] = {2000, 0};
        // Given only in the float part, yet expected in doppelt further down: the result follows
        // the standard table in which of the two parts a field uses. 1.5 is exact in both types,
        // so the comparison needs no tolerance.
        eigene[Datenmodul::B1] = {1.5f, 0};
        eigene[Datenmodul::Fe] = {-3, 0};   // not a need: the standard stays
        eigene[Datenmodul::Kal] = {999, 0}; // energy is measured against the target
        const Referenzwerte::Tabelle t =
            Referenzwerte::tabelle(Wahl::Eigene, Geschlecht::Frau, 30, eigene);
        QCOMPARE(t[Datenmodul::Na].wert(), 2000.0);
        QCOMPARE(t[Datenmodul::B1].doppelt, 1.5);
        QCOMPARE(t[Datenmodul::Fe].wert(), Tagesbedarfswerte::von(Datenmodul::Fe).wert());
        QCOMPARE(t[Datenmodul::Kal].wert(), 0.0);
        QCOMPARE(t[Datenmodul::Ca].wert(), Tagesbedarfswerte::von(Datenmodul::Ca).wert());
        // The user's values are passed here too, but they count only under Wahl::Eigene.
        QVERIFY(Referenzwerte::tabelle(Wahl::Standard, Geschlecht::Frau, 30, eigene) ==
                Tagesbedarfswerte::standard);
    }

    // The owner gives the table of its person's choice and follows a change of age.
    void koerperwerteFolgen() {
        // Without any details set, the owner gives the standard table.
        Koerperwerte koerper;
        QVERIFY(koerper.bedarfstabelle() == Tagesbedarfswerte::standard);
        // A copy: changes to k reach the owner only through setzen().
        Koerperangaben k = koerper.angaben();
        k.geschlecht = Geschlecht::Frau;
        k.alter = 50;
        k.referenzwahl = Wahl::NachAlterUndGeschlecht;
        koerper.setzen(k);
        QCOMPARE(koerper.bedarfstabelle()[Datenmodul::Fe].wert(), 15.0);
        // Only the age changes while sex and choice stay, so a table worked out once and kept
        // would still give 15 for iron.
        k.alter = 51;
        koerper.setzen(k);
        QCOMPARE(koerper.bedarfstabelle()[Datenmodul::Fe].wert(), 10.0);
    }
};

QTEST_GUILESS_MAIN(Referenzwertetest)
#include "tst_referenzwerte.moc"
