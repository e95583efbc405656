// The amount field: grams and named portions in singular and plural, in German and English, the
// errors with their reasons, and the text that shows an amount.
#include "Portionen.h"

#include <QLocale>
#include <QTest>

using namespace Portionen;

// Checks how a typed amount is read and then shown again. Most inputs go through lesen, which
// yields either a Menge or an Ungueltig; the tests take the alternative they expect out of that
// variant and compare its fields, or hand it on to meldung or anzeigen. Cases stand as rows in the
// _data slots, and Qt Test runs the slot of the same name once for each row. The slots share a
// constant table of portions and the process-wide default locale, which the display tests set
// before they call anzeigen.
Q_DECLARE_METATYPE(Portionen::Fehler)

namespace {

// Grams for one portion. The last two entries are there to be refused: Prise weighs nothing, and
// the nameless one could match a bare plural ending. A changed weight changes the expected sums
// below.
const QList<Portion> portionen{{u"Scheibe"_qs, 45}, {u"Stück"_qs, 150}, {u"Glas"_qs, 200},
                               {u"slice"_qs, 30},   {u"piece"_qs, 80},  {u"Prise"_qs, 0},
                               {QString(), 10}};

} // namespace

class Portionentest : public QObject {
    Q_OBJECT

private slots:
    // The expected grams are the count times the weight in the table: 1.5 x 150 = 225 for 1,5
    // Stück. The portion is named as the table spells it, so "2 SCHEIBEN" still gives Scheibe.
    void liest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("gramm");
        QTest::addColumn<QString>("portion"); // empty for grams
        QTest::addColumn<float>("anzahl");

        QTest::newRow("plural") << u"2 Scheiben"_qs << 90.f << u"Scheibe"_qs << 2.f;
        QTest::newRow("singular") << u"1 Scheibe"_qs << 45.f << u"Scheibe"_qs << 1.f;
        QTest::newRow("any case") << u"2 SCHEIBEN"_qs << 90.f << u"Scheibe"_qs << 2.f;
        QTest::newRow("decimal comma") << u"1,5 Stück"_qs << 225.f << u"Stück"_qs << 1.5f;
        QTest::newRow("decimal point") << u"0.5 Stück"_qs << 75.f << u"Stück"_qs << 0.5f;
        QTest::newRow("plural with e") << u"2 Stücke"_qs << 300.f << u"Stück"_qs << 2.f;
        QTest::newRow("umlaut spelt with e") << u"2 stueck"_qs << 300.f << u"Stück"_qs << 2.f;
        QTest::newRow("umlaut plural") << u"2 Gläser"_qs << 400.f << u"Glas"_qs << 2.f;
        QTest::newRow("no blank") << u"3Scheiben"_qs << 135.f << u"Scheibe"_qs << 3.f;
        QTest::newRow("English plural") << u"3 slices"_qs << 90.f << u"slice"_qs << 3.f;
        QTest::newRow("English singular") << u"1 piece"_qs << 80.f << u"piece"_qs << 1.f;
        QTest::newRow("English, capital") << u"2 Pieces"_qs << 160.f << u"piece"_qs << 2.f;
        QTest::newRow("no portions") << u"0 Scheiben"_qs << 0.f << u"Scheibe"_qs << 0.f;
        QTest::newRow("grams with g") << u"250 g"_qs << 250.f << QString() << 0.f;
        QTest::newRow("grams alone") << u"250"_qs << 250.f << QString() << 0.f;
        QTest::newRow("g without blank") << u"250g"_qs << 250.f << QString() << 0.f;
        QTest::newRow("blanks around") << u"  12,5  g "_qs << 12.5f << QString() << 0.f;
        QTest::newRow("Gramm") << u"100 Gramm"_qs << 100.f << QString() << 0.f;
        QTest::newRow("grams") << u"100 grams"_qs << 100.f << QString() << 0.f;
        QTest::newRow("point first") << u".5"_qs << 0.5f << QString() << 0.f;
        // Minus zero compares equal to 0 and is not below it, so the sign alone does not make an
        // amount negative.
        QTest::newRow("minus zero") << u"-0"_qs << 0.f << QString() << 0.f;
        QTest::newRow("largest amount") << u"100000 g"_qs << 100000.f << QString() << 0.f;
        // The limit applies to the grams, not to the count: 500 x 200 g is exactly 100000 g, which
        // is still allowed.
        QTest::newRow("largest in portions") << u"500 Gläser"_qs << 100000.f << u"Glas"_qs << 500.f;
    }
    void liest() {
        QFETCH(QString, text);
        QFETCH(float, gramm);
        QFETCH(QString, portion);
        QFETCH(float, anzahl);
        const auto gelesen = lesen(text, portionen);
        // This has to come before std::get, which throws on the wrong alternative; a failed
        // QVERIFY2 leaves the slot and reports the text instead.
        QVERIFY2(std::holds_alternative<Menge>(gelesen), qPrintable(text));
        const Menge& menge = std::get<Menge>(gelesen);
        QCOMPARE(menge.gramm, gramm);
        QCOMPARE(menge.portion ? menge.portion->name : QString(), portion);
        QCOMPARE(menge.anzahl, anzahl);
    }

    // The column genannt is what the error quotes: the whole input for a bad number or an amount
    // out of range, but only the word after the number for an unknown portion.
    void sagtWarumNicht_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Fehler>("grund");
        QTest::addColumn<QString>("genannt");

        QTest::newRow("letters") << u"abc"_qs << Fehler::KeineZahl << u"abc"_qs;
        QTest::newRow("empty") << QString() << Fehler::KeineZahl << QString();
        QTest::newRow("portion without number")
            << u"Scheibe"_qs << Fehler::KeineZahl << u"Scheibe"_qs;
        QTest::newRow("exponent") << u"1e3"_qs << Fehler::KeineZahl << u"1e3"_qs;
        QTest::newRow("thousands separator and comma")
            << u"1.000,5"_qs << Fehler::KeineZahl << u"1.000,5"_qs;
        QTest::newRow("two numbers")
            << u"2 3 Scheiben"_qs << Fehler::KeineZahl << u"2 3 Scheiben"_qs;
        QTest::newRow("negative grams") << u"-1"_qs << Fehler::Negativ << u"-1"_qs;
        QTest::newRow("negative portions")
            << u"-2 Scheiben"_qs << Fehler::Negativ << u"-2 Scheiben"_qs;
        QTest::newRow("above the largest") << u"100001"_qs << Fehler::ZuGross << u"100001"_qs;
        QTest::newRow("portions above the largest")
            << u"3000 Scheiben"_qs << Fehler::ZuGross << u"3000 Scheiben"_qs;
        // 400 nines lie beyond the largest double, about 1.8e308. Such input is still to be
        // reported as too large, not as no number.
        QTest::newRow("digits beyond a double")
            << QString(400, u'9') << Fehler::ZuGross << QString(400, u'9');
        QTest::newRow("unknown portion")
            << u"2 Becher"_qs << Fehler::UnbekanntePortion << u"Becher"_qs;
        QTest::newRow("not a plural ending")
            << u"2 Scheibchen"_qs << Fehler::UnbekanntePortion << u"Scheibchen"_qs;
        QTest::newRow("a start is no name")
            << u"2 Schei"_qs << Fehler::UnbekanntePortion << u"Schei"_qs;
        QTest::newRow("portion of no weight")
            << u"1 Prise"_qs << Fehler::UnbekanntePortion << u"Prise"_qs;
        // Without its plural s this word is empty, and it must not match the entry with the empty
        // name.
        QTest::newRow("a portion without a name")
            << u"2 s"_qs << Fehler::UnbekanntePortion << u"s"_qs;
    }
    void sagtWarumNicht() {
        QFETCH(QString, text);
        QFETCH(Fehler, grund);
        QFETCH(QString, genannt);
        const auto gelesen = lesen(text, portionen);
        QVERIFY(std::holds_alternative<Ungueltig>(gelesen));
        QCOMPARE(std::get<Ungueltig>(gelesen).grund, grund);
        QCOMPARE(std::get<Ungueltig>(gelesen).text, genannt);
    }

    // The same failed reading is put into words twice: with portions the message lists them with
    // their weights in the order of the list, without any it speaks of grams.
    void meldungNenntDiePortionen() {
        const QList<Portion> brot{{u"Scheibe"_qs, 45}, {u"Laib"_qs, 750}};
        const auto gelesen = lesen(u"2 Becher"_qs, brot);
        const QString mitPortionen = meldung(std::get<Ungueltig>(gelesen), brot);
        QVERIFY2(mitPortionen.contains(u"„Becher“"_qs), qPrintable(mitPortionen));
        QVERIFY2(mitPortionen.contains(u"Scheibe (45 g), Laib (750 g)"_qs),
                 qPrintable(mitPortionen));
        const QString ohnePortionen = meldung(std::get<Ungueltig>(gelesen), {});
        QVERIFY2(ohnePortionen.contains(u"Gramm"_qs), qPrintable(ohnePortionen));
        QVERIFY(!meldung({Fehler::ZuGross, u"200000"_qs}, {}).isEmpty());
    }

    void zeigt_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("angezeigt");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale en(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("portions") << de << u"2 scheiben"_qs << u"2 Scheiben (90 g)"_qs;
        QTest::newRow("decimal comma") << de << u"1.5 Stück"_qs << u"1,5 Stück (225 g)"_qs;
        QTest::newRow("decimal point") << en << u"1,5 pieces"_qs << u"1.5 pieces (120 g)"_qs;
        QTest::newRow("grams to a tenth")
            << de << u"0,3 Scheiben"_qs << u"0,3 Scheiben (13,5 g)"_qs;
        QTest::newRow("grams") << de << u"250"_qs << u"250 g"_qs;
        // English usually groups this as 12,345.5. The comma has to stay out, since lesen takes a
        // comma for the decimal separator.
        QTest::newRow("no group separator") << en << u"12345.5 g"_qs << u"12345.5 g"_qs;
    }
    void zeigt() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, angezeigt);
        // anzeigen takes no locale and follows the default one, so this must come first. The
        // setting outlasts the slot, which is why each display test sets its own.
        QLocale::setDefault(locale);
        QCOMPARE(anzeigen(std::get<Menge>(lesen(text, portionen))), angezeigt);
    }

    void zeigtGrammAufZehntel() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Menge drittel{33.333f, Portion{u"Scheibe"_qs, 33.333f}, 1, u"Scheibe"_qs};
        QCOMPARE(anzeigen(drittel), u"1 Scheibe (33,3 g)"_qs);
    }
};

// No widgets are involved, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(Portionentest)
#include "tst_portionen.moc"
