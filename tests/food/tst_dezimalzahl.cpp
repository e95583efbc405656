// The one reader of typed numbers, which every number field of the program uses.
#include "Dezimalzahl.h"

#include <QTest>

#include <cmath>

// Hands single texts to the free function eingabezahl() and checks first whether it returns a
// number at all, then which one. Refusal is an empty optional, while a number too large for a
// double is still a number, namely infinity.
class Dezimalzahltest : public QObject {
    Q_OBJECT
private slots:
    void eingabezahl_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zahl");
        QTest::addColumn<double>("wert");
        QTest::newRow("whole") << "80" << true << 80.0;
        QTest::newRow("comma") << "80,125" << true << 80.125;
        QTest::newRow("point") << "80.125" << true << 80.125;
        QTest::newRow("point and three digits") << "0.125" << true << 0.125;
        // A single mark is the decimal mark whatever follows it, so this is 1 and not 1000.
        QTest::newRow("no thousands with a point") << "1.000" << true << 1.0;
        QTest::newRow("no thousands with a comma") << "1,000" << true << 1.0;
        QTest::newRow("leading mark") << ",5" << true << 0.5;
        QTest::newRow("trailing mark") << "7." << true << 7.0;
        QTest::newRow("signs") << "-5" << true << -5.0;
        QTest::newRow("plus") << "+2,5" << true << 2.5;
        QTest::newRow("blanks") << "  12 " << true << 12.0;
        // This is 10 to the power of -401, far below the smallest double, so it rounds to zero but
        // still counts as a number.
        QTest::newRow("too small to hold")
            << "0," + QString(400, QLatin1Char('0')) + "1" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("mark only") << "," << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("two marks") << "1.000,5" << false << 0.0;
        // Refused for its form, not its size: 10000 nines are larger still and are accepted.
        QTest::newRow("exponent") << "1e999" << false << 0.0;
        QTest::newRow("exponent after decimals") << "1.5e3" << false << 0.0;
        QTest::newRow("unit") << "12 g" << false << 0.0;
        QTest::newRow("blank inside") << "1 000" << false << 0.0;
        QTest::newRow("arabic digits") << QString::fromUtf8("١٢") << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
    }
    void eingabezahl() {
        QFETCH(QString, text);
        QFETCH(bool, zahl);
        // The leading :: is needed because the test method of the same name hides the free
        // function here.
        const std::optional<double> gelesen = ::eingabezahl(text);
        QCOMPARE(gelesen.has_value(), zahl);
        // For refused texts the optional is empty and must not be dereferenced; the 0.0 in their
        // rows only fills the column.
        if (zahl)
            QTEST(*gelesen, "wert");
    }

    void zuGrossIstUnendlich() {
        const std::optional<double> neunen = ::eingabezahl(QString(10000, QLatin1Char('9')));
        QVERIFY(neunen && std::isinf(*neunen));
    }
};

QTEST_APPLESS_MAIN(Dezimalzahltest)
#include "tst_dezimalzahl.moc"
