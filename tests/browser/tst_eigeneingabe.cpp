// Reading an own food from the input sheet or the corrected display.
#include "Eigeneingabe.h"

#include <QTest>

#include <cmath>

using namespace Eigeneingabe;

// Fills a Formular by hand, passes it to lesen and checks which alternative of the Ergebnis
// variant comes back: the finished record, a refused name or number, or a value to be asked about.
// The number reader zahl is also tested alone, because lesen's results rest on it. Data-driven
// tests keep their rows in the matching _data slot. No state passes from one test to the next,
// except that zahl changes the default locale and puts it back.
class Eigeneingabetest : public QObject {
    Q_OBJECT

    static Formular formular(const QString& name = QStringLiteral("Quark")) {
        // A name alone makes a valid form: number fields left empty are read as 0, so a test sets
        // just the fields it is about.
        Formular f;
        f.name = name;
        return f;
    }

private slots:
    // One rule in every language: a comma or a point is the decimal mark, never a thousands
    // separator.
    void zahl_data() {
        // The names and types here must match the QFETCH lines in zahl(); a mismatch shows when
        // the test runs, not when it compiles.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<float>("wert");
        QTest::newRow("comma") << "de_DE"
                               << "12,5" << true << 12.5f;
        QTest::newRow("point") << "de_DE"
                               << "12.5" << true << 12.5f;
        QTest::newRow("point, one digit before") << "de_DE"
                                                 << "1.5" << true << 1.5f;
        QTest::newRow("point and three digits") << "de_DE"
                                                << "0.125" << true << 0.125f;
        // In German the point groups thousands, so a reader that follows the locale could give
        // 1000 here. The rule wants 1, and the English row below mirrors it with the comma.
        QTest::newRow("no thousands") << "de_DE"
                                      << "1.000" << true << 1.0f;
        QTest::newRow("english, no thousands") << "en_GB"
                                               << "1,000" << true << 1.0f;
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
        QTest::newRow("english comma") << "en_GB"
                                       << "12,5" << true << 12.5f;
        QTest::newRow("word") << "de_DE"
                              << "zwölf" << false << 0.f;
        QTest::newRow("number and word") << "de_DE"
                                         << "12 g" << false << 0.f;
        QTest::newRow("two separators") << "de_DE"
                                        << "1,2,3" << false << 0.f;
        // With two separators one of them would have to be a grouping mark, so the text is refused
        // instead of guessed at, although German usage would read it as 38758.5.
        QTest::newRow("thousands and decimals") << "de_DE"
                                                << "38.758,5" << false << 0.f;
        QTest::newRow("english thousands") << "en_GB"
                                           << "1,000.5" << false << 0.f;
        QTest::newRow("exponent") << "de_DE"
                                  << "1e3" << false << 0.f;
        // Forty nines are about 1e40, above the largest float of about 3.4e38. The result must be
        // no value, not infinity.
        QTest::newRow("beyond float") << "de_DE" << QString(40, QLatin1Char('9')) << false << 0.f;
        // The text stands for 1e-401, smaller than even a double can hold. Underflow is not an
        // error: the number is valid and becomes 0, unlike the overflow in the row above.
        QTest::newRow("too small to hold")
            << "de_DE"
            << "0," + QString(400, QLatin1Char('0')) + "1" << true << 0.f;
        // Common number parsers accept "nan" and "inf". A NaN would also slip through range
        // checks, since comparing it with a limit yields false.
        QTest::newRow("nan") << "de_DE"
                             << "nan" << false << 0.f;
        QTest::newRow("infinity") << "de_DE"
                                  << "inf" << false << 0.f;
    }
    void zahl() {
        QFETCH(QString, sprache);
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QLocale::setDefault(QLocale(sprache));
        const std::optional<float> z = Eigeneingabe::zahl(text);
        // The locale is restored before the first check, because a failing QCOMPARE leaves the
        // function at once and would hand the row's locale on to later tests.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(z.has_value(), gueltig);
        // For invalid text z is empty and must not be dereferenced; the 0 in those rows is a
        // filler.
        if (gueltig)
            QTEST(*z, "wert");
    }

    // -0 equals 0 in a comparison, so QCOMPARE could not tell them apart; signbit can. The text
    // must also not count as negative: std::get throws if lesen returns anything but a record.
    void minusNullIstNull() {
        Formular f = formular();
        f.werte[Datenmodul::Fett].text = "-0";
        const Datenmodul r = std::get<Datenmodul>(lesen(f));
        QVERIFY(!std::signbit(r.fett()));
    }

    // The import's rule for every name a user enters.
    void namen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gut");
        QTest::newRow("plain") << "Quark, mager" << true;
        QTest::newRow("umlauts and accents") << "Käse à la crème" << true;
        QTest::newRow("200 characters") << QString(200, QLatin1Char('x')) << true;
        // The limit counts characters, not UTF-16 units: these 200 characters take 400 units in a
        // QString and must still pass.
        QTest::newRow("200 characters beyond the BMP")
            << QString::fromUcs4(std::u32string(200, U'\U0001F34E').data(), 200) << true;
        QTest::newRow("201 characters") << QString(201, QLatin1Char('x')) << false;
        QTest::newRow("10000 characters") << QString(10000, QLatin1Char('x')) << false;
        QTest::newRow("tab") << "Quark\tmager" << false;
        QTest::newRow("newline") << "Quark\nmager" << false;
        // The length 11 is needed (5 letters, the NUL, 5 letters); without it the conversion would
        // stop at the NUL and leave the valid name "Quark".
        QTest::newRow("NUL") << QString::fromUtf16(u"Quark\u0000mager", 11) << false;
        QTest::newRow("escape") << "Quark\x1b" << false;
        // U+202E and U+2067 are Unicode format characters, not control characters, so a test for
        // control characters alone would let them pass.
        QTest::newRow("right-to-left override") << QString::fromUtf8("Quark\u202Erenam") << false;
        QTest::newRow("isolate") << QString::fromUtf8("Quark\u2067x") << false;
    }
    void namen() {
        QFETCH(QString, name);
        QFETCH(bool, gut);
        const Ergebnis e = lesen(formular(name));
        if (gut) {
            QVERIFY(std::holds_alternative<Datenmodul>(e));
            // An accepted name must come back unchanged, accents included.
            QCOMPARE(*std::get<Datenmodul>(e).name(), name);
        } else {
            QVERIFY(std::holds_alternative<FalscherName>(e));
            QVERIFY(!std::get<FalscherName>(e).grund.isEmpty());
        }
    }

    // Negatives and what is no number are refused, naming the field; a value no food can have
    // is asked about, naming the field, with the record that would be saved.
    void zahlen_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("art");
        QTest::newRow("kcal negative") << int(Datenmodul::Kal) << "-5"
                                       << "negativ";
        QTest::newRow("protein negative") << int(Datenmodul::Protein) << "-5"
                                          << "negativ";
        // Twenty nines, about 1e20, still fit a float, so this is a number and merely an
        // impossible one. The fifty nines in the last row do not fit and count as no number.
        QTest::newRow("20 nines") << int(Datenmodul::Fett) << QString(20, QLatin1Char('9'))
                                  << "unmoeglich";
        QTest::newRow("kcal 950") << int(Datenmodul::Kal) << "950"
                                  << "gut";
        // The limits are inclusive: 950 is taken, 951 is asked about. The pairs for fat, sodium
        // and vitamin A test their limits in the same way.
        QTest::newRow("kcal 951") << int(Datenmodul::Kal) << "951"
                                  << "unmoeglich";
        QTest::newRow("fat 100 g") << int(Datenmodul::Fett) << "100"
                                   << "gut";
        QTest::newRow("fat 100,5 g") << int(Datenmodul::Fett) << "100,5"
                                     << "unmoeglich";
        QTest::newRow("sodium 100000 mg") << int(Datenmodul::Na) << "100000"
                                          << "gut";
        QTest::newRow("sodium 100001 mg") << int(Datenmodul::Na) << "100001"
                                          << "unmoeglich";
        QTest::newRow("vitamin A 1e8 µg") << int(Datenmodul::Vita) << "100000000"
                                          << "gut";
        // Floats near 1e8 are 8 apart, so 100000001 would round to 100000000 and pass. 100000100
        // becomes 100000096, which is still above the limit.
        QTest::newRow("vitamin A above") << int(Datenmodul::Vita) << "100000100"
                                         << "unmoeglich";
        QTest::newRow("beyond float")
            << int(Datenmodul::Kh) << QString(50, QLatin1Char('9')) << "keineZahl";
    }
    void zahlen() {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(QString, art);
        Formular f = formular();
        // The other fields stay empty and read as 0, so the result can come from this field alone.
        f.werte[size_t(feld)].text = text;
        const Ergebnis e = lesen(f);
        if (art == "gut") {
            QVERIFY(std::holds_alternative<Datenmodul>(e));
        } else if (art == "negativ") {
            QVERIFY(std::holds_alternative<Negativ>(e));
            QCOMPARE(int(std::get<Negativ>(e).feld), feld);
        } else if (art == "keineZahl") {
            QVERIFY(std::holds_alternative<KeineZahl>(e));
            QCOMPARE(int(std::get<KeineZahl>(e).feld), feld);
        } else {
            QVERIFY(std::holds_alternative<Unmoeglich>(e));
            // The record travels with the question, so that a caller can save it after a yes
            // without reading the form again.
            const Unmoeglich& u = std::get<Unmoeglich>(e);
            QCOMPARE(int(u.feld), feld);
            QCOMPARE(u.lebensmittel.name(), std::optional<QString>("Quark"));
            QCOMPARE(u.lebensmittel.wert(Datenmodul::Feld(feld)), *Eigeneingabe::zahl(text));
        }
    }

    // 5000 kcal alone would lead to the question, but the negative B6 makes the form unusable
    // whatever the answer, so the refusal has to win.
    void einVerbotenerWertKommtVorDerFrage() {
        Formular f = formular();
        f.werte[Datenmodul::Kal].text = "5000";
        f.werte[Datenmodul::B6].text = "-1";
        QVERIFY(std::holds_alternative<Negativ>(lesen(f)));
    }

    void aFormBecomesTheRecord() {
        Formular f = formular();
        f.werte[Datenmodul::Kal].text = "70";
        f.werte[Datenmodul::Protein].text = "12,5";
        f.werte[Datenmodul::Vitc].text = "0.3";
        // The marks are given by position: the first is read back as uebergewicht, the second as
        // diabetes, the fourth as hkk.
        f.kennzeichen = {"+", "", "-", "0"};
        const Ergebnis e = lesen(f);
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

    // An entry can carry the exact value beside its text. If it does, that value wins: "0,12" with
    // 0.123456 gives 0.123456. Without it the text is read. Otherwise saving a food again would
    // cut its values down to the digits shown.
    void anUnchangedFieldKeepsItsExactValue() {
        Formular f = formular();
        f.werte[Datenmodul::Fe] = {"0,12", 0.123456f};        // shown rounded
        f.werte[Datenmodul::Kal] = {"900", 900.25f};          // shown whole
        f.werte[Datenmodul::Protein] = {"3,5", std::nullopt}; // typed over
        const Datenmodul r = std::get<Datenmodul>(lesen(f));
        QCOMPARE(r.fe(), 0.123456f);
        QCOMPARE(r.kal(), 900.25f);
        QCOMPARE(r.protein(), 3.5f);
    }

    void noNameOrNoNumberGivesNoRecord_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("feld"); // -1: the name is missing
        QTest::newRow("empty name") << "" << -1;
        QTest::newRow("blank name") << "   " << -1;
        QTest::newRow("first bad field") << "Quark" << int(Datenmodul::Fett);
    }
    void noNameOrNoNumberGivesNoRecord() {
        QFETCH(QString, name);
        QFETCH(int, feld);
        Formular f = formular(name);
        // Two fields are bad, and the error must name Fett, the first. The rows without a name
        // keep both bad fields, which shows that the name is checked before the numbers.
        f.werte[Datenmodul::Fett].text = "viel";
        f.werte[Datenmodul::Vitc].text = "wenig";
        const Ergebnis e = lesen(f);
        if (feld < 0) {
            QVERIFY(std::holds_alternative<KeinName>(e));
        } else {
            QVERIFY(std::holds_alternative<KeineZahl>(e));
            QCOMPARE(int(std::get<KeineZahl>(e).feld), feld);
        }
    }
};

// Reading a form needs no application object, so the test runs without a display.
QTEST_APPLESS_MAIN(Eigeneingabetest)
#include "tst_eigeneingabe.moc"
