// Reading and showing the amount of a plan entry.
#include "Mengeneingabe.h"

#include <QLocale>
#include <QTest>

// Checks Mengeneingabe in both directions, text to amount and amount to text. Each test slot runs
// once for each row that the _data slot of the same name adds. What lesen gives back holds either
// a float or a Fehler, so the two reading tests first ask which of them it is. The metatype lets a
// Fehler stand in a data column.
Q_DECLARE_METATYPE(Mengeneingabe::Fehler)

class Mengeneingabetest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first row. German writes a decimal comma and groups thousands with a
    // point, which the shown texts below follow.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void readsNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("menge");
        QTest::newRow("whole") << "250" << 250.0f;
        QTest::newRow("comma") << "12,5" << 12.5f;
        QTest::newRow("point") << "12.5" << 12.5f;
        QTest::newRow("point and three digits") << "0.125" << 0.125f;
        // A point is a decimal separator here even under the German locale, where 1.000 would
        // otherwise be a thousand.
        QTest::newRow("no thousands") << "1.000" << 1.0f;
        QTest::newRow("blanks") << " 80 " << 80.0f;
        QTest::newRow("leading separator") << ",5" << 0.5f;
        QTest::newRow("trailing separator") << "7." << 7.0f;
        QTest::newRow("plus") << "+3" << 3.0f;
        QTest::newRow("minus zero") << "-0" << 0.0f;
        QTest::newRow("limit") << "100000" << 100000.0f;
        // The number is 1e-401, below the smallest double. It must come out as zero, not as an
        // error.
        QTest::newRow("too small to hold")
            << QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << 0.0f;
    }
    void readsNumbers() {
        QFETCH(QString, text);
        QFETCH(float, menge);
        const auto gelesen = Mengeneingabe::lesen(text);
        // QVERIFY leaves the function on failure, so std::get is not reached with the wrong
        // alternative, where it would throw.
        QVERIFY(std::holds_alternative<float>(gelesen));
        QCOMPARE(std::get<float>(gelesen), menge);
    }

    void refusesWhatIsNoAmount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Mengeneingabe::Fehler>("fehler");
        using F = Mengeneingabe::Fehler;
        QTest::newRow("empty") << "" << F::KeineZahl;
        QTest::newRow("letters") << "abc" << F::KeineZahl;
        QTest::newRow("number and unit") << "12 g" << F::KeineZahl;
        QTest::newRow("two separators") << "1,2,3" << F::KeineZahl;
        QTest::newRow("group separator and comma") << "1.000,5" << F::KeineZahl;
        QTest::newRow("exponent") << "1e3" << F::KeineZahl;
        QTest::newRow("infinity") << "inf" << F::KeineZahl;
        QTest::newRow("not a number") << "nan" << F::KeineZahl;
        QTest::newRow("sign only") << "-" << F::KeineZahl;
        QTest::newRow("negative") << "-5" << F::Negativ;
        // The sign alone does not decide: "-0" is read as 0, while a value below zero is Negativ.
        QTest::newRow("negative fraction") << "-0,5" << F::Negativ;
        QTest::newRow("above the limit") << "100000,5" << F::ZuGross;
        // Fifty nines, about 1e50, still fit a double but not a float, which ends near 3.4e38. The
        // next row exceeds the double as well. Both are numbers, so the error is ZuGross and not
        // KeineZahl.
        QTest::newRow("beyond a float") << QString(50, QLatin1Char('9')) << F::ZuGross;
        QTest::newRow("beyond a double") << QString(400, QLatin1Char('9')) << F::ZuGross;
    }
    void refusesWhatIsNoAmount() {
        QFETCH(QString, text);
        QFETCH(Mengeneingabe::Fehler, fehler);
        const auto gelesen = Mengeneingabe::lesen(text);
        QVERIFY(std::holds_alternative<Mengeneingabe::Fehler>(gelesen));
        QCOMPARE(std::get<Mengeneingabe::Fehler>(gelesen), fehler);
    }

    void showsTheAmountAsItReadsBack_data() {
        QTest::addColumn<float>("menge");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 100.0f << "100";
        QTest::newRow("half") << 12.5f << "12,5";
        // 99.9f widened to double is 99.9000015..., and those extra digits must not reach the
        // text.
        QTest::newRow("no float noise") << 99.9f << "99,9";
        QTest::newRow("small") << 0.001f << "0,001";
        QTest::newRow("no group separator") << 25000.0f << "25000";
    }
    void showsTheAmountAsItReadsBack() {
        QFETCH(float, menge);
        QFETCH(QString, text);
        QCOMPARE(Mengeneingabe::anzeigen(menge), text);
        QCOMPARE(std::get<float>(Mengeneingabe::lesen(text)), menge);
    }
};

QTEST_GUILESS_MAIN(Mengeneingabetest)
#include "tst_mengeneingabe.moc"
