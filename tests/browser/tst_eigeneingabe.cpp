// Reading an own food from the input sheet or the corrected display.
#include "Eigeneingabe.h"

#include <QTest>

#include <cmath>

using namespace Eigeneingabe;

// Covers the two steps from typed text to a food: zahl() reads one number under a locale, and
// lesen() turns a whole form into either a Datenmodul or the reason why there is none. The cases
// fix which inputs count as 0, which are refused and which error is reported first.
class Eigeneingabetest : public QObject {
    Q_OBJECT

    static Formular formular(const QString& name = QStringLiteral("Quark")) {
        // A form with a usable name and everything else at its default, so that each test fills in
        // only the fields it is about.
        Formular f;
        f.name = name;
        return f;
    }

private slots:
    void zahl_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<float>("wert");
        QTest::newRow("comma") << "de_DE"
                               << "12,5" << true << 12.5f;
        // A point is the thousands separator in German, but "12.5" is no valid grouping, so it is
        // read as a decimal point. "1.000" below does group correctly and gives 1000, not 1.
        QTest::newRow("point") << "de_DE"
                               << "12.5" << true << 12.5f;
        QTest::newRow("point, one digit before") << "de_DE"
                                                 << "1.5" << true << 1.5f;
        QTest::newRow("thousands as displayed") << "de_DE"
                                                << "1.000" << true << 1000.f;
        QTest::newRow("thousands and decimals") << "de_DE"
                                                << "38.758,5" << true << 38758.5f;
        // A field left blank counts as 0 and is not an error, which is why a form need not be
        // complete.
        QTest::newRow("blank is 0") << "de_DE"
                                    << "  " << true << 0.f;
        QTest::newRow("blanks around") << "de_DE"
                                       << " 70 " << true << 70.f;
        QTest::newRow("negative") << "de_DE"
                                  << "-3" << true << -3.f;
        QTest::newRow("trailing comma") << "de_DE"
                                        << "12," << true << 12.f;
        QTest::newRow("english point") << "en_GB"
                                       << "12.5" << true << 12.5f;
        // The mirror case: the comma groups in English, yet "12,5" does not fit a group of three
        // and becomes 12.5.
        QTest::newRow("english comma") << "en_GB"
                                       << "12,5" << true << 12.5f;
        QTest::newRow("english thousands") << "en_GB"
                                           << "1,000.5" << true << 1000.5f;
        QTest::newRow("word") << "de_DE"
                              << "zwölf" << false << 0.f;
        QTest::newRow("number and word") << "de_DE"
                                         << "12 g" << false << 0.f;
        QTest::newRow("two separators") << "de_DE"
                                        << "1,2,3" << false << 0.f;
        // With both separators present in the other language's order there is no second reading,
        // so the text is refused.
        QTest::newRow("german on english") << "en_GB"
                                           << "1.000,5" << false << 0.f;
        // Fits a double but exceeds the largest float, about 3.4e38, so it is refused rather than
        // turned into infinity.
        QTest::newRow("beyond float") << "de_DE"
                                      << "1e40" << false << 0.f;
        // The value is 1e-401, below even the smallest double. Underflow is accepted as 0, whereas
        // overflow is refused.
        QTest::newRow("too small to hold")
            << "de_DE"
            << "0," + QString(400, QLatin1Char('0')) + "1" << true << 0.f;
        // Floating-point parsers commonly accept "nan" and "inf"; here neither is a number.
        QTest::newRow("nan") << "de_DE"
                             << "nan" << false << 0.f;
        QTest::newRow("infinity") << "de_DE"
                                  << "inf" << false << 0.f;
    }
    void zahl() {
        QFETCH(QString, sprache);
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        // The namespace must be spelled out: inside the class, the test function of the same name
        // hides Eigeneingabe::zahl despite the using directive.
        const std::optional<float> z = Eigeneingabe::zahl(text, QLocale(sprache));
        QCOMPARE(z.has_value(), gueltig);
        // An empty optional must not be dereferenced, so the 0 in the refused rows is only a
        // filler and is never compared.
        if (gueltig)
            QTEST(*z, "wert");
    }

    void aFormBecomesTheRecord() {
        Formular f = formular();
        f.werte[Datenmodul::Kal].text = "70";
        f.werte[Datenmodul::Protein].text = "12,5";
        f.werte[Datenmodul::Vitc].text = "0.3";
        // The marks go by position, and the second is deliberately empty to show that it arrives
        // as an empty string.
        f.kennzeichen = {"+", "", "-", "0"};
        const Ergebnis e = lesen(f, QLocale(QLocale::German));
        // Checked before std::get, which throws if the result holds one of the error types.
        QVERIFY(std::holds_alternative<Datenmodul>(e));
        const Datenmodul& r = std::get<Datenmodul>(e);
        QCOMPARE(r.name(), std::optional<QString>("Quark"));
        QCOMPARE(r.kal(), 70.f);
        QCOMPARE(r.protein(), 12.5f);
        QCOMPARE(r.vitc(), 0.3f);
        QCOMPARE(r.fett(), 0.f); // left empty
        QCOMPARE(r.uebergewicht(), std::optional<QString>("+"));
        QCOMPARE(r.diabetes(), std::optional<QString>("")); // empty, not absent
        QCOMPARE(r.hkk(), std::optional<QString>("0"));
    }

    // Where a field carries an exact value beside its text, that value wins: "0,12" with 0.123456
    // gives 0.123456. Saving a displayed food again therefore loses no digits to rounding.
    void anUnchangedFieldKeepsItsExactValue() {
        Formular f = formular();
        f.werte[Datenmodul::Fe] = {"0,12", 0.123456f};        // shown rounded
        f.werte[Datenmodul::Kal] = {"1.000", 1000.25f};       // shown whole
        // Without an exact value the text is read, so "3,5" gives 3.5.
        f.werte[Datenmodul::Protein] = {"3,5", std::nullopt}; // typed over
        const Datenmodul r = std::get<Datenmodul>(lesen(f, QLocale(QLocale::German)));
        QCOMPARE(r.fe(), 0.123456f);
        QCOMPARE(r.kal(), 1000.25f);
        QCOMPARE(r.protein(), 3.5f);
    }

    void noNameOrNoNumberGivesNoRecord_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("feld"); // -1: the name is missing
        QTest::newRow("empty name") << "" << -1;
        QTest::newRow("blank name") << "   " << -1;
        // Two fields are bad, Fett and Vitc; the error must name Fett.
        QTest::newRow("first bad field") << "Quark" << int(Datenmodul::Fett);
    }
    void noNameOrNoNumberGivesNoRecord() {
        QFETCH(QString, name);
        QFETCH(int, feld);
        Formular f = formular(name);
        // Both bad numbers are present in every row, so the rows without a name also show that the
        // name is checked before the numbers.
        f.werte[Datenmodul::Fett].text = "viel";
        f.werte[Datenmodul::Vitc].text = "wenig";
        const Ergebnis e = lesen(f, QLocale(QLocale::German));
        if (feld < 0) {
            QVERIFY(std::holds_alternative<KeinName>(e));
        } else {
            QVERIFY(std::holds_alternative<KeineZahl>(e));
            QCOMPARE(int(std::get<KeineZahl>(e).feld), feld);
        }
    }
};

// Runs without an application object, as the tests use only values and locales and no windows or
// events.
QTEST_APPLESS_MAIN(Eigeneingabetest)
#include "tst_eigeneingabe.moc"
