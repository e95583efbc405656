// Checking the food table: every bad cell is reported with its line and column.
#include "Lebensmitteltabelle.h"

#include <QTest>

using Lebensmitteltabelle::Fehler;

namespace {

// The 29 columns in the order of the cells in guteZeile. Both lists have to be changed together,
// since spalte() finds a position here and geaendert() uses it there. The unit in brackets is part
// of the header cell.
const QStringList kopf = {"name",     "englisch", "gruppe",     "kal [kcal]",     "protein [g]",
                          "fett [g]", "kh [g]",   "zucker [g]", "gesaettigt [g]", "alkohol [g]",
                          "vol [%]",  "bs [g]",   "chol [mg]",  "na [mg]",        "ka [mg]",
                          "ca [mg]",  "ph [mg]",  "ma [mg]",    "fe [mg]",        "vita [µg RE]",
                          "b1 [mg]",  "b2 [mg]",  "b6 [mg]",    "vitc [mg]",      "uebergewicht",
                          "diabetes", "gicht",    "hkk",        "abweichung"};

// 4·10 + 4·20 + 9·10 + 2·5 = 220 kcal; the rules give 0, 0, +, +.
const QStringList guteZeile = {"Linsensalat",
                               "Lentil salad",
                               "Gemuese",
                               "220",
                               "10",
                               "10",
                               "20",
                               "5",
                               "2",
                               "0",
                               "0",
                               "5",
                               "0",
                               "50",
                               "300",
                               "40",
                               "150",
                               "30",
                               "2.5",
                               "12",
                               "0.1",
                               "0.05",
                               "0.2",
                               "4",
                               "0",
                               "0",
                               "+",
                               "+",
                               ""};

// The fixture's good row stands on line 3, after a comment and the header.
constexpr int guteZeileNummer = 3;

QByteArray tabelle(const QList<QStringList>& zeilen) {
    QByteArray text = "# Lebensmittel\n" + kopf.join('\t').toUtf8() + '\n';
    for (const auto& z : zeilen)
        text += z.join('\t').toUtf8() + '\n';
    return text;
}

// Column by its header cell or by its name without the unit.
int spalte(const QString& name) {
    // The part before " [" is the name without its unit: "fett [g]" also answers to "fett". The
    // result counts from 1, as the columns in Fehler do, so "kal" gives 4.
    for (int i = 0; i < kopf.size(); ++i) {
        if (kopf[i] == name || kopf[i].section(" [", 0, 0) == name)
            return i + 1;
    }
    // qFatal does not return, so no value is needed after it.
    qFatal("no column %s", qPrintable(name));
}

// Takes the row by value and returns the changed copy. guteZeile stays as it is, and calls can be
// nested to change several cells. The column counts from 1 and the list from 0, hence the - 1.
QStringList geaendert(QStringList zeile, const QString& name, const QString& wert) {
    zeile[spalte(name) - 1] = wert;
    return zeile;
}

// A food with nothing in it but the given values.
QStringList nurMit(const QString& gruppe, const QList<std::pair<const char*, const char*>>& werte) {
    // Name, English name and marks are kept from guteZeile. Those marks need not fit the new
    // values, so such rows go through kennzeichenEingetragen() and not through lesen().
    QStringList zeile = geaendert(guteZeile, "gruppe", gruppe);
    // Columns 4 to 24, from the energy to the last vitamin, are set to "0" and not emptied,
    // because an empty number would be an error of its own.
    for (int i = spalte("kal"); i <= spalte("vitc"); ++i)
        zeile[i - 1] = "0";
    for (const auto& [name, wert] : werte)
        zeile = geaendert(zeile, name, wert);
    return zeile;
}

// Another food with the same values.
QStringList zweiteZeile() {
    // Both names have to change: a repeated German or English name would be reported as a
    // duplicate and disturb the count of errors.
    return geaendert(geaendert(guteZeile, "name", "Anderes"), "englisch", "Other");
}

} // namespace

// Most tests take the good row, change one thing, and pass the text to the table's reader. They
// then compare the number of errors, the line and column of an error, and a piece of its text.
// Because the rest of the row is good, an extra error shows that a check reaches too far.
class Lebensmitteltabelletest : public QObject {
    Q_OBJECT

    static void zelle(const char* fall, const char* spalte, const char* wert, const char* gemeldet,
                      const char* text) {
        // Adds one data row for schlechteZelle(): the cell to change, its new content, the column
        // expected in the report and a piece of the message. The last two differ from the first
        // where a check covers several cells. The parameter spalte hides the function of that name
        // in here.
        QTest::newRow(fall) << QString(spalte) << QString::fromUtf8(wert) << QString(gemeldet)
                            << QString::fromUtf8(text);
    }

private slots:
    void guteTabelle() {
        // Two good rows, one with an umlaut in its name, show that names pass through UTF-8
        // unharmed.
        const auto inhalt = Lebensmitteltabelle::lesen(tabelle(
            {guteZeile, geaendert(geaendert(guteZeile, "name", "Äpfel"), "englisch", "Apples")}));
        QCOMPARE(inhalt.fehler.size(), 0);
        QCOMPARE(inhalt.daten.keys(), QStringList({"Linsensalat", "Äpfel"}));
        QCOMPARE(inhalt.englisch.value("Äpfel"), "Apples");
        const Datenmodul& d = inhalt.daten["Linsensalat"];
        QCOMPARE(d.name(), "Linsensalat");
        QCOMPARE(d.kal(), 220.0f);
        // The table is written with a decimal point whatever the language; "1,5" is refused in
        // schlechteZelle().
        QCOMPARE(d.fe(), 2.5f);
        QCOMPARE(d.vita(), 12.0f);
        QCOMPARE(d.vitc(), 4.0f);
        // The marks arrive as they stand in the row, here 0 for uebergewicht and + for hkk.
        QCOMPARE(d.uebergewicht(), "0");
        QCOMPARE(d.hkk(), "+");
    }

    void schlechteZelle_data() {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("gemeldeteSpalte");
        QTest::addColumn<QString>("text");
        zelle("missing number", "fett", "", "fett", "fehlt");
        // With the decimal point as the rule, a comma must not be read as 1 or as 15.
        zelle("decimal comma", "fett", "1,5", "fett", "keine Zahl");
        zelle("text", "ka", "viel", "ka", "keine Zahl");
        // "nan" and "inf" are texts that number parsers often accept, so they are tried on
        // purpose.
        zelle("not a number", "ka", "nan", "ka", "keine Zahl");
        zelle("infinite", "ka", "inf", "ka", "keine Zahl");
        // A number with a space before it is refused, not trimmed.
        zelle("padded", "ka", " 300", "ka", "keine Zahl");
        // Still a finite double, so it passes as a number and fails at the limit of 100 g. The
        // last row, 1e400, is beyond a double and fails one step earlier as no number.
        zelle("huge", "ka", "1e300", "ka", "100 g");
        // 200000 mg are 200 g, more than the 100 g the row describes.
        zelle("more than 100 g hold", "ka", "200000", "ka", "100 g");
        zelle("negative", "na", "-3", "na", "negativ");
        zelle("mark", "gicht", "x", "gicht", "statt");
        zelle("empty mark", "gicht", "", "gicht", "statt");
        // The rules give + for this row, and a differing mark without an entry in "abweichung" is
        // an error.
        zelle("mark against the rules", "hkk", "-", "hkk", "die Regeln ergeben \"+\"");
        // The exception names gicht, but the mark there is the one the rules give anyway, so the
        // entry is reported as needless.
        zelle("needless exception", "abweichung", "gicht", "abweichung", "auch so");
        // "abweichung" may name mark columns; zucker is a column, but a number.
        zelle("exception of no mark", "abweichung", "zucker", "abweichung", "kein Kennzeichen");
        // Groups are written without umlauts: guteZeile has "Gemuese".
        zelle("unknown group", "gruppe", "Gemüse", "gruppe", "unbekannte Gruppe");
        zelle("missing name", "name", "", "name", "fehlt");
        zelle("padded name", "name", "Linsensalat ", "name", "Leerraum");
        zelle("missing English", "englisch", "", "englisch", "fehlt");
        // Sugar is part of the carbohydrate: 21 g do not fit into 20 g.
        zelle("more sugar than carbohydrate", "zucker", "21", "zucker", "Zucker");
        // Saturated fat is part of the fat: 11 g do not fit into 10 g.
        zelle("more saturated than fat", "gesaettigt", "11", "gesaettigt", "Fett");
        // 10 protein + 10 fat + 80 carbohydrate + 5 fibre are 105 g. The sum concerns several
        // cells and is reported at protein. The energy is then wrong too: 4·10 + 4·80 + 9·10 + 2·5
        // = 460 kcal against 220 stated.
        zelle("more than 100 g", "kh", "80", "protein", "ergeben");
        // 220 kcal calculated: 10 % of the stated energy is allowed.
        zelle("energy too low", "kal", "199", "kal", "berechnet 220");
        zelle("beyond a double", "ka", "1e400", "ka", "keine Zahl");
    }
    void schlechteZelle() {
        QFETCH(QString, spalte);
        QFETCH(QString, wert);
        QFETCH(QString, gemeldeteSpalte);
        QFETCH(QString, text);
        const auto schlecht = Lebensmitteltabelle::lesen(
            tabelle({guteZeile, geaendert(zweiteZeile(), spalte, wert)}));
        // Too much in 100 g also gives the wrong energy; everything else is one error.
        QCOMPARE(schlecht.fehler.size(), spalte == "kh" ? 2 : 1);
        const Fehler& f = schlecht.fehler.first();
        QCOMPARE(f.zeile, guteZeileNummer + 1);
        // The fetched variable spalte hides the function, so the function needs the leading ::.
        QCOMPARE(f.spalte, ::spalte(gemeldeteSpalte));
        QVERIFY2(f.text.contains(text), qPrintable(f.text));
    }

    // The calculated energy stays 220 while the stated one moves. The tolerance is 10 % of the
    // stated value: 200 allows 20 and is 20 away, 242 allows 24.2 and is 22 away. 199 allows 19.9
    // but is 21 away, and 245 allows 24.5 but is 25 away.
    void energieToleranz_data() {
        QTest::addColumn<QString>("kal");
        QTest::addColumn<bool>("gut");
        QTest::newRow("10 % below") << "200" << true;
        QTest::newRow("10 % above") << "242" << true;
        QTest::newRow("beyond below") << "199" << false;
        QTest::newRow("beyond above") << "245" << false;
    }
    void energieToleranz() {
        QFETCH(QString, kal);
        QFETCH(bool, gut);
        const auto inhalt = Lebensmitteltabelle::lesen(tabelle({geaendert(guteZeile, "kal", kal)}));
        QCOMPARE(inhalt.fehler.isEmpty(), gut);
        // Little energy: 10 kcal are allowed, not only 10 %.
        QCOMPARE(Lebensmitteltabelle::energieToleranz(20), 10.0f);
        // One gram of each energy source: 4 + 4 + 9 + 7 + 2 = 26 kcal, the 7 being alcohol and the
        // 2 fibre.
        QCOMPARE(Lebensmitteltabelle::berechneteEnergie(1, 1, 1, 1, 1), 26.0f);
    }

    // Checks across a row's values, each met once and missed once. The marks are left to the rules.
    void werteImZusammenhang_data() {
        QTest::addColumn<QStringList>("zeile");
        QTest::addColumn<QString>("gemeldeteSpalte");
        QTest::addColumn<QString>("text");
        // 35 protein + 46 fat + 10 carbohydrate + 9 fibre fill exactly 100 g; sugar and saturated
        // fat are contained in these and not counted again. The energy comes to 612 kcal, within
        // 10 % of the 590 stated.
        const QList<std::pair<const char*, const char*>> kerne = {
            {"kal", "590"},  {"protein", "35"},     {"fett", "46"}, {"kh", "10"},
            {"zucker", "1"}, {"gesaettigt", "8.7"}, {"bs", "9"}};
        QList<std::pair<const char*, const char*>> kerneMitMineralstoffen = kerne;
        // 800 + 45 + 1170 + 590 = 2605 mg, or 2.6 g, which lifts the sum from 100 to 102.6 g.
        kerneMitMineralstoffen << std::pair{"ka", "800"} << std::pair{"ca", "45"}
                               << std::pair{"ph", "1170"} << std::pair{"ma", "590"};
        QTest::newRow("seeds leaving no room for minerals")
            << nurMit("Nuesse", kerneMitMineralstoffen) << "protein"
            << "Mineralstoffe ergeben 102.6";
        // Exactly 100 g is still good. An empty column means that no error is expected.
        QTest::newRow("the same without minerals fills 100 g") << nurMit("Nuesse", kerne) << ""
                                                               << "";
        // 4·0.7 + 4·3.2 + 9·0.6 + 2·1.3 = 23.6 kcal, shown rounded as 24 in the message.
        const QList<std::pair<const char*, const char*>> zitrone = {
            {"protein", "0.7"}, {"fett", "0.6"}, {"kh", "3.2"}, {"zucker", "2.5"}, {"bs", "1.3"}};
        // 35 is 11.4 kcal above the calculated value, beyond the 10 allowed at little energy.
        QTest::newRow("lemon: 11 kcal above its 24")
            << geaendert(nurMit("Obst", zitrone), "kal", "35") << "kal"
            << "berechnet 24";
        // 33 is 9.4 kcal above: far more than 10 % of it, but within the 10 kcal.
        QTest::newRow("lemon: 9 kcal above")
            << geaendert(nurMit("Obst", zitrone), "kal", "33") << ""
            << "";
        // Values per litre entered as if per 100 g: 60 + 10 + 15 + 2 = 87 mg of minerals, too much
        // for this group of drinks. The sum is reported at ca.
        QTest::newRow("tap water per litre")
            << nurMit("Erfrischungsgetraenke",
                      {{"ca", "60"}, {"ma", "10"}, {"na", "15"}, {"ka", "2"}})
            << "ca"
            << "87 mg";
        // The same water per 100 g, a tenth of each value: 8.7 mg.
        QTest::newRow("tap water per 100 g")
            << nurMit("Erfrischungsgetraenke",
                      {{"ca", "6"}, {"ma", "1"}, {"na", "1.5"}, {"ka", "0.2"}})
            << ""
            << "";
        // 35 + 11 + 12 + 12 = 70 mg is still accepted; half a milligram more in the next row is
        // not.
        QTest::newRow("richest mineral water")
            << nurMit("Erfrischungsgetraenke",
                      {{"ca", "35"}, {"ma", "11"}, {"na", "12"}, {"ka", "12"}})
            << ""
            << "";
        QTest::newRow("just richer")
            << nurMit("Erfrischungsgetraenke",
                      {{"ca", "35"}, {"ma", "11"}, {"na", "12"}, {"ka", "12.5"}})
            << "ca"
            << "70.5 mg";
        // Coffee holds 56 mg of minerals here, and its 2 kcal are just what protein and
        // carbohydrate give.
        QTest::newRow("black coffee") << nurMit("KaffeeTee", {{"protein", "0.2"},
                                                              {"kh", "0.3"},
                                                              {"ka", "50"},
                                                              {"ma", "3"},
                                                              {"ca", "2"},
                                                              {"na", "1"},
                                                              {"kal", "2"}})
                                      << ""
                                      << "";
        // 38700 mg of sodium are 38.7 g, which fit into 100 g. The limit for the minerals of
        // drinks must not reach this group.
        QTest::newRow("salt is no drink") << nurMit("Sonstiges", {{"na", "38700"}}) << ""
                                          << "";
        // Percent by volume is not grams: alcohol weighs about 0.79 g per ml. The energy of 7·40 =
        // 280 kcal fits the wrong entry, so the error at alkohol stands alone.
        QTest::newRow("40 % vol taken for 40 g")
            << nurMit("WeinSpirituosen", {{"alkohol", "40"}, {"vol", "40"}, {"kal", "280"}})
            << "alkohol"
            << "40 % vol";
        // 40 ml of alcohol weigh about 31.6 g, and 100 ml of such a spirit weigh less than 100 g,
        // which gives some 33 g in 100 g. The energy is 7·33.4 = 234 kcal.
        QTest::newRow("40 % vol spirit")
            << nurMit("WeinSpirituosen", {{"alkohol", "33.4"}, {"vol", "40"}, {"kal", "235"}}) << ""
            << "";
        // Sugar makes the drink heavier than water, so 100 g hold less alcohol than 100 ml: 14.7 g
        // instead of about 15.8. The check must leave room for this as well as for light spirits.
        QTest::newRow("sweet liqueur") << nurMit("WeinSpirituosen", {{"alkohol", "14.7"},
                                                                     {"vol", "20"},
                                                                     {"kh", "27"},
                                                                     {"zucker", "27"},
                                                                     {"protein", "4"},
                                                                     {"fett", "5"},
                                                                     {"kal", "280"}})
                                       << ""
                                       << "";
        // 0.5 ml of alcohol weigh about 0.4 g, so even a trace agrees with its strength.
        QTest::newRow("alcohol-free beer") << nurMit("Bier", {{"alkohol", "0.4"},
                                                              {"vol", "0.5"},
                                                              {"kh", "5.3"},
                                                              {"zucker", "2.5"},
                                                              {"protein", "0.4"},
                                                              {"kal", "26"}})
                                           << ""
                                           << "";
        // The energy of 7·9 = 63 kcal is right, so the strength left at 0 is the single error.
        QTest::newRow("wine without its strength")
            << nurMit("WeinSpirituosen", {{"alkohol", "9"}, {"kal", "63"}}) << "vol"
            << "fehlt";
        // A food of another group may hold a little alcohol without a strength. The extra 3.5 kcal
        // stay within the tolerance.
        QTest::newRow("cake with a dash of rum") << geaendert(guteZeile, "alkohol", "0.5") << ""
                                                 << "";
    }
    void werteImZusammenhang() {
        QFETCH(QStringList, zeile);
        QFETCH(QString, gemeldeteSpalte);
        QFETCH(QString, text);
        QList<Fehler> fehler;
        // This call checks the values as lesen() does but does not object to the marks kept from
        // guteZeile. The text it returns is not needed here.
        Lebensmitteltabelle::kennzeichenEingetragen(tabelle({zeile}), fehler);
        if (gemeldeteSpalte.isEmpty()) {
            // value(0) gives a default error on an empty list, where fehler[0] would not be
            // allowed; the message may be evaluated even if the check holds.
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler.value(0).text));
            return;
        }
        // A single error shows that the other values of the row are consistent and that one check
        // alone has spoken.
        QCOMPARE(fehler.size(), 1);
        QCOMPARE(fehler[0].spalte, spalte(gemeldeteSpalte));
        QVERIFY2(fehler[0].text.contains(text), qPrintable(fehler[0].text));
    }

    void doppelteNamen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("englisch");
        QTest::addColumn<QString>("gemeldeteSpalte");
        // In each of these rows one of the two names is new, so the clash comes from the other one
        // alone.
        QTest::newRow("same key") << "Linsensalat"
                                  << "Other"
                                  << "name";
        // Names that differ only in upper and lower case count as the same.
        QTest::newRow("key in other case") << "LINSENSALAT"
                                           << "Other"
                                           << "name";
        QTest::newRow("same English name") << "Anderes"
                                           << "Lentil salad"
                                           << "englisch";
        QTest::newRow("English in other case") << "Anderes"
                                               << "lentil SALAD"
                                               << "englisch";
    }
    void doppelteNamen() {
        QFETCH(QString, name);
        QFETCH(QString, englisch);
        QFETCH(QString, gemeldeteSpalte);
        const QStringList zweite =
            geaendert(geaendert(guteZeile, "name", name), "englisch", englisch);
        const auto inhalt = Lebensmitteltabelle::lesen(tabelle({guteZeile, zweite}));
        QCOMPARE(inhalt.fehler.size(), 1);
        QCOMPARE(inhalt.fehler[0].zeile, guteZeileNummer + 1);
        QCOMPARE(inhalt.fehler[0].spalte, spalte(gemeldeteSpalte));
        // The report stands at the second row and its text names the line of the first, so both
        // places can be found.
        QVERIFY(inhalt.fehler[0].text.contains(QString("Zeile %1").arg(guteZeileNummer)));
    }

    // A narrow name column shows a name's start: two English names must differ within it.
    void englischeNamenBeginnenVerschieden() {
        // The good row under two other names; the values play no part in this test.
        const auto zeile = [](const char* name, const char* englisch) {
            return geaendert(geaendert(guteZeile, "name", name), "englisch", englisch);
        };
        // Both English names begin with "Wholemeal pasta, " and differ only after these 17
        // characters, too late for the narrow column.
        const auto gleich = Lebensmitteltabelle::lesen(
            tabelle({guteZeile, zeile("Vollkornnudeln roh", "Wholemeal pasta, raw"),
                     zeile("Vollkornnudeln gekocht", "Wholemeal pasta, cooked")}));
        QCOMPARE(gleich.fehler.size(), 1);
        QCOMPARE(gleich.fehler[0].zeile, guteZeileNummer + 2);
        QCOMPARE(gleich.fehler[0].spalte, spalte("englisch"));
        QVERIFY(gleich.fehler[0].text.contains(QString("Zeile %1").arg(guteZeileNummer + 1)));
        // A name that ends within the column is seen whole.
        const auto ganz = Lebensmitteltabelle::lesen(
            tabelle({guteZeile, zeile("Vollkornbrot", "Wholemeal bread"),
                     zeile("Vollkornbrötchen", "Wholemeal bread roll")}));
        // "Wholemeal bread" is the start of "Wholemeal bread roll", yet the pair is good, because
        // the shorter name is seen to its end.
        QVERIFY(ganz.fehler.isEmpty());
    }

    void falscheZeilen() {
        // Without its last cell, the empty "abweichung", the row has 28 cells. An empty cell still
        // counts, so it may not simply be left off.
        QStringList kurz = guteZeile;
        kurz.removeLast();
        QByteArray text = tabelle({kurz, guteZeile});
        text += "Kaputt\xff\tx\n";
        const auto inhalt = Lebensmitteltabelle::lesen(text);
        QCOMPARE(inhalt.fehler.size(), 2);
        // The encoding error comes first although its line is the later one, so the order of
        // errors is not simply that of the lines.
        QCOMPARE(inhalt.fehler[0].zeile, guteZeileNummer + 2);
        QVERIFY(inhalt.fehler[0].text.contains("UTF-8"));
        QCOMPARE(inhalt.fehler[1].zeile, guteZeileNummer);
        // Column 0 means that the error concerns the whole row and not one cell.
        QCOMPARE(inhalt.fehler[1].spalte, 0);
        QVERIFY(inhalt.fehler[1].text.contains("28 Spalten statt 29"));
    }

    // Each row puts zelle in the place of the header cell statt.
    void schlechterKopf_data() {
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<QString>("statt");
        QTest::addColumn<QString>("text");
        QTest::newRow("other unit") << "kal [kJ]"
                                    << "kal [kcal]"
                                    << "erwartet \"kal [kcal]\"";
        QTest::newRow("no unit") << "vita"
                                 << "vita [µg RE]"
                                 << "erwartet \"vita [µg RE]\"";
        QTest::newRow("unknown column") << "purin [mg]"
                                        << "b6 [mg]"
                                        << "unbekannte Spalte";
        // b2 written over b6 leaves b2 twice; the second place, where b6 belongs, is the one
        // reported.
        QTest::newRow("twice") << "b2 [mg]"
                               << "b6 [mg]"
                               << "doppelt";
    }
    void schlechterKopf() {
        QFETCH(QString, zelle);
        QFETCH(QString, statt);
        QFETCH(QString, text);
        QByteArray tsv = tabelle({guteZeile});
        // The tab is part of the search, so a whole cell end is matched. The units in these header
        // texts do not occur in the food row, which therefore stays unchanged.
        tsv.replace(statt.toUtf8() + '\t', zelle.toUtf8() + '\t');
        const auto inhalt = Lebensmitteltabelle::lesen(tsv);
        QVERIFY(!inhalt.fehler.isEmpty());
        QCOMPARE(inhalt.fehler[0].zeile, 2);
        QCOMPARE(inhalt.fehler[0].spalte, spalte(statt));
        QVERIFY2(inhalt.fehler[0].text.contains(text), qPrintable(inhalt.fehler[0].text));
        // The missing column is named too, and no food is read under a header that is wrong.
        QVERIFY(inhalt.fehler.last().text.contains("fehlt"));
        QVERIFY(inhalt.daten.isEmpty());
    }

    void ohneKopf() {
        // Comment and empty line are passed over, so the missing header is the one error left.
        const auto inhalt = Lebensmitteltabelle::lesen("# nur ein Kommentar\n\n");
        QCOMPARE(inhalt.fehler.size(), 1);
        QVERIFY(inhalt.fehler[0].text.contains("Kopfzeile"));
    }

    void kennzeichenEintragen() {
        // A row with a mark set by hand: the rules give + for gicht, the row says -, and
        // "abweichung" names the column to allow it.
        QStringList vonHand =
            geaendert(geaendert(guteZeile, "name", "Linsensuppe"), "englisch", "Lentil soup");
        vonHand = geaendert(geaendert(vonHand, "gicht", "-"), "abweichung", "gicht");
        // The good row with its four marks open, written as "?". Filling them in has to give
        // guteZeile again.
        QStringList offen = guteZeile;
        for (const char* k : {"uebergewicht", "diabetes", "gicht", "hkk"})
            offen = geaendert(offen, k, "?");
        const QByteArray vorher = tabelle({offen, vonHand});

        QList<Fehler> fehler;
        const QByteArray nachher = Lebensmitteltabelle::kennzeichenEingetragen(vorher, fehler);
        QCOMPARE(fehler.size(), 0);
        // Compared as whole text: the open marks are filled, while the comment, the header, the
        // numbers and the mark set by hand come back byte for byte.
        QCOMPARE(nachher, tabelle({guteZeile, vonHand}));
        // The filled table also passes the strict reader, which shows that both functions follow
        // the same rules for marks and exceptions.
        QCOMPARE(Lebensmitteltabelle::lesen(nachher).fehler.size(), 0);

        // Values are still checked.
        Lebensmitteltabelle::kennzeichenEingetragen(tabelle({geaendert(offen, "fett", "x")}),
                                                    fehler);
        // The list was still empty after the first call, so this one error belongs to the second.
        QCOMPARE(fehler.size(), 1);
        QCOMPARE(fehler[0].spalte, spalte("fett"));
    }
};

// Reading the table needs no application object, so the tests run without one.
QTEST_APPLESS_MAIN(Lebensmitteltabelletest)
#include "tst_lebensmitteltabelle.moc"
