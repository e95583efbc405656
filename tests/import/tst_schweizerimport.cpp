// Reading the Swiss table: a small file in the export's layout with its odd cases, the faults
// bad files must be reported with, and the real file where it is at hand.
#include "CsvReader.h"
#include "SchweizerImport.h"
#include "Schweizerkategorien.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Feeds Swiss food tables to SchweizerImport::lesen and checks the foods, English names, marks and
// counts it returns, or the line, column and text of the Importfehler it throws. initTestCase
// reads two small tables once into klein, regeln and their union alle, which the value and mark
// tests look up and must leave unchanged. The fault and limit tests instead edit a fresh copy of
// the small table in one spot and read that again, so they depend on its exact bytes. echteDatei
// runs the same reader over the full export.
Q_DECLARE_METATYPE(Datenmodul::Feld)
Q_DECLARE_METATYPE(Kennzeichenregeln::Gruppe)

namespace {

// Ends the whole run when the file cannot be opened, since without the tables no result here would
// mean anything.
QByteArray datei(const char* pfad) {
    QFile file(QString::fromUtf8(pfad));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture missing: %s", pfad);
    return file.readAll();
}

// Odd cases of the file's layout, taken from the real file.
QByteArray fixture() {
    return datei(TAFELRAT_IMPORT_FIXTURE);
}

// The order matters: hkk stands last so that echteDatei can drop it with mid(0, 3). The marks are
// dereferenced unchecked, so the food must have all four.
QStringList alleKennzeichen(const Datenmodul& d) {
    return {*d.uebergewicht(), *d.diabetes(), *d.gicht(), *d.hkk()};
}

// Endless text, as from a pipe.
class EndlessDevice : public QIODevice {
public:
    EndlessDevice() { open(QIODevice::ReadOnly); }
    // Sequential, so the reader can neither rely on a size nor seek; it has to notice for itself
    // that a record grows too long.
    bool isSequential() const override { return true; }

protected:
    // Fills whatever is asked for and gives no end and no line break, so a reader waiting for
    // either would go on reading.
    qint64 readData(char* data, qint64 size) override {
        std::fill_n(data, size, 'x');
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

// Data-driven slots come in pairs: the one ending in _data lists the cases, the one without it
// runs once per case.
class SchweizerImportTest : public QObject {
    Q_OBJECT

    SchweizerImport::Ergebnis klein;
    // Foods with made-up values for the vitamin A convention and the mark rules.
    SchweizerImport::Ergebnis regeln;
    // Both small tables together, so a data row can name a food without saying which table it
    // comes from.
    Lebensmittelverzeichnis alle;

private slots:
    void initTestCase() {
        klein = SchweizerImport::lesen(QByteArrayView(fixture()));
        regeln = SchweizerImport::lesen(QByteArrayView(datei(TAFELRAT_IMPORT_REGELN)));
        alle = klein.daten;
        alle.insert(regeln.daten);
    }

    void werte_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Datenmodul::Feld>("feld");
        QTest::addColumn<float>("erwartet");
        QTest::newRow("energy") << u"Apfel, roh"_s << Datenmodul::Kal << 54.0f;
        QTest::newRow("fibre") << u"Apfel, roh"_s << Datenmodul::Bs << 2.4f;
        QTest::newRow("calcium, not magnesium") << u"Apfel, roh"_s << Datenmodul::Ca << 5.0f;
        QTest::newRow("phosphorus, not magnesium") << u"Apfel, roh"_s << Datenmodul::Ph << 11.0f;
        // Divided by the specific gravity: 65 kcal per 100 ml at 1.03 are about 63.1 kcal per 100
        // g.
        QTest::newRow("per 100 ml: energy")
            << u"Vollmilch, pasteurisiert"_s << Datenmodul::Kal << float(65 / 1.03);
        QTest::newRow("per 100 ml: calcium")
            << u"Vollmilch, pasteurisiert"_s << Datenmodul::Ca << float(120 / 1.03);
        QTest::newRow("per 100 ml: protein")
            << u"Vollmilch, pasteurisiert"_s << Datenmodul::Protein << float(3.3 / 1.03);
        // 7900 micrograms in the table become 7.9, since iron is kept in milligrams.
        QTest::newRow("microgram to milligram") << u"Kalb, Leber, roh"_s << Datenmodul::Fe << 7.9f;
        QTest::newRow("gram to milligram") << u"Kalb, Leber, roh"_s << Datenmodul::Na << 80.0f;
        // The empty cell is stored as 0 and also counted; zusammenfassung finds it under vitamin
        // C.
        QTest::newRow("missing value is 0") << u"Erbse (Konserve) "_s << Datenmodul::Vitc << 0.0f;
        QTest::newRow("stray quotes kept")
            << u"Lamm, Filet, medium\" gebraten (ohne Zusatz von Fett und Salz)\""_s
            << Datenmodul::Protein << 27.5f;
        QTest::newRow("doubled quotes at the end")
            << u"Rührteigcake Gleichschwer\"\""_s << Datenmodul::Chol << 120.0f;
        // The first food of a name keeps it as key; a later one gets its ID added, here 1002.
        QTest::newRow("second of a name") << u"Apfel, roh (ID 1002)"_s << Datenmodul::Kal << 50.0f;
        // Retinol plus beta-carotene activity / 6, not the file's activity (carotene / 12).
        QTest::newRow("vitamin A of carotene") << u"Karotte, roh"_s << Datenmodul::Vita << 1500.0f;
        QTest::newRow("vitamin A of retinol and carotene")
            << u"Vorzugsbutter"_s << Datenmodul::Vita << 860.0f;
        QTest::newRow("vitamin A without the retinol cell")
            << u"Dorsch, roh"_s << Datenmodul::Vita << 12.0f;
        QTest::newRow("vitamin A without its parts")
            << u"Kalb, Leber, roh"_s << Datenmodul::Vita << 21900.0f;
    }
    void werte() {
        QFETCH(QString, key);
        QFETCH(Datenmodul::Feld, feld);
        QFETCH(float, erwartet);
        // Checked first because operator[] on the non-const dictionary would insert an empty food
        // for an unknown key and compare that.
        QVERIFY2(alle.contains(key), qPrintable(key));
        const Datenmodul& d = alle[key];
        QCOMPARE(d.name(), key);
        // QCOMPARE compares floats with a relative tolerance, so a rounding difference in the last
        // digits does not matter.
        QCOMPARE(d.wert(feld), erwartet);
    }

    void zusammenfassung() {
        QCOMPARE(klein.daten.size(), 7);
        QCOMPARE(klein.fehlendeWerte, 3);
        const QMap<QString, int> fehlend{{u"cholesterol"_s, 1},
                                         {u"vitamin A activity"_s, 1},
                                         {u"vitamin C (ascorbic acid)"_s, 1}};
        QCOMPARE(klein.fehlendNachSpalte, fehlend);
        QCOMPARE(klein.proMilliliter, 1);
        QCOMPARE(klein.umbenannt, QStringList{u"Apfel, roh (ID 1002)"_s});
        // Seven foods but six English names: the second Apfel, roh has none, and it must not take
        // over the first one's.
        QCOMPARE(klein.englisch.size(), 6);
        QCOMPARE(klein.englisch.value(u"Erbse (Konserve) "_s), u"Peas, canned"_s);
        QCOMPARE(klein.englisch.value(
                     u"Lamm, Filet, medium\" gebraten (ohne Zusatz von Fett und Salz)\""_s),
                 u"Lamb, fillet, medium\" fried\""_s);
        QVERIFY(!klein.englisch.contains(u"Apfel, roh (ID 1002)"_s));
    }

    // The marks depend on the group the Swiss category maps to, and on values per 100 g.
    void kennzeichen_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Datenmodul::Kennzeichen>("kennzeichen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("offal is bad for gout")
            << u"Kalb, Leber, roh"_s << Datenmodul::Gicht << u"-"_s;
        QTest::newRow("lean meat is neutral for gout")
            << u"Lamm, Filet, medium\" gebraten (ohne Zusatz von Fett und Salz)\""_s
            << Datenmodul::Gicht << u"0"_s;
        QTest::newRow("milk is judged as a food, not a drink")
            << u"Vollmilch, pasteurisiert"_s << Datenmodul::Uebergewicht << u"+"_s;
        QTest::newRow("fruit") << u"Apfel, roh"_s << Datenmodul::Hkk << u"+"_s;
        // Cholesterol alone makes it unsuitable; sodium alone makes the sardine only neutral.
        QTest::newRow("liver: cholesterol") << u"Rind, Leber, roh"_s << Datenmodul::Hkk << u"-"_s;
        QTest::newRow("sardine: sodium")
            << u"Sardine im Öl, abgetropft"_s << Datenmodul::Hkk << u"0"_s;
        QTest::newRow("purine-rich fish by name")
            << u"Sardine im Öl, abgetropft"_s << Datenmodul::Gicht << u"-"_s;
        QTest::newRow("yeast by name, whatever its category")
            << u"Bierhefe, getrocknet"_s << Datenmodul::Gicht << u"-"_s;
        QTest::newRow("first category decides: a milk drink, not coffee")
            << u"Cappuccino, ungezuckert"_s << Datenmodul::Uebergewicht << u"+"_s;
    }
    void kennzeichen() {
        QFETCH(QString, key);
        QFETCH(Datenmodul::Kennzeichen, kennzeichen);
        QFETCH(QString, erwartet);
        QVERIFY2(alle.contains(key), qPrintable(key));
        QCOMPARE(alle[key].kennzeichen(kennzeichen), erwartet);
    }

    void trockenWieGegart() {
        // Dry rice has far more energy per 100 g than cooked rice, yet all four marks must agree;
        // judging the dry values as they stand could tell them apart.
        QCOMPARE(alleKennzeichen(regeln.daten[u"Reis poliert, trocken"_s]),
                 alleKennzeichen(regeln.daten[u"Reis poliert, gekocht"_s]));
    }

    void kategorien_data() {
        QTest::addColumn<QString>("kategorien");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kennzeichenregeln::Gruppe>("gruppe");
        using G = Kennzeichenregeln::Gruppe;
        auto fall = [](const char* beschreibung, const char* kategorien, const char* name, G g) {
            QTest::newRow(beschreibung)
                << QString::fromUtf8(kategorien) << QString::fromUtf8(name) << g;
        };
        // Categories are separated by semicolons, main and sub-category by a slash. This row and
        // the next hold the same two in swapped order, so position alone decides.
        fall("first of several",
             "Milch und Milchprodukte/Milch- und Joghurtgetränke;"
             "Alkoholfreie Getränke/Kaffee",
             "Cappuccino", G::Milch);
        fall("first of several, the other way",
             "Alkoholfreie Getränke/Kaffee;Milch und Milchprodukte/Milch- und Joghurtgetränke",
             "Cappuccino", G::KaffeeTee);
        // The sub-category has a slash of its own; splitting at the last one would give
        // "Gerichte/Sonstige salzige" as the main category.
        fall("slash in the sub-category", "Gerichte/Sonstige salzige/rezente Gerichte", "Capuns",
             G::Gerichte);
        fall("main category only", "Eier", "Hühnerei, ganz, roh", G::Eier);
        // The category covers meat and offal alike, so the name has to decide; Milken marks this
        // one as offal.
        fall("offal by name", "Fleisch und Innereien/Kalb", "Kalb, Milken, roh", G::Innereien);
        // The name contains "Innereien" though they are left out, so a plain search for that word
        // would put it in the wrong group.
        fall("meat without offal", "Fleisch und Innereien/Kalb",
             "Fleisch (Durchschnitt exkl. Innereien), roh", G::Fleisch);
        fall("rice", "Getreideprodukte, Hülsenfrüchte und Kartoffeln/Reis", "Reis poliert, trocken",
             G::Getreidebeilagen);
        fall("pasta", "Getreideprodukte, Hülsenfrüchte und Kartoffeln/Teigwaren",
             "Teigwaren ohne Ei, trocken", G::Getreidebeilagen);
        // Flour shares its main category with rice and pasta above but gets another group, so here
        // the sub-category counts.
        fall("flour", "Getreideprodukte, Hülsenfrüchte und Kartoffeln/Mehle und Stärke",
             "Weizenmehl, weiss, Typ 400", G::Getreide);
        fall("unknown", "Tierfutter/Trocken", "Hundekuchen", G::Sonstiges);
    }
    void kategorien() {
        QFETCH(QString, kategorien);
        QFETCH(QString, name);
        QTEST(Schweizerkategorien::gruppe(kategorien, name), "gruppe");
    }

    // The plausibility limits hold the value at the limit; the next hundredth is refused.
    void grenzwerte_data() {
        // alt is text that must occur in the small table, neu what replaces it; gelesen says
        // whether the edited table is still accepted.
        QTest::addColumn<QByteArray>("alt");
        QTest::addColumn<QByteArray>("neu");
        QTest::addColumn<bool>("gelesen");
        QTest::newRow("950 kcal") << QByteArray(",54,kilocalorie") << QByteArray(",950,kilocalorie")
                                  << true;
        QTest::newRow("950.01 kcal")
            << QByteArray(",54,kilocalorie") << QByteArray(",950.01,kilocalorie") << false;
        QTest::newRow("105 g") << QByteArray(",0.3,gram") << QByteArray(",105,gram") << true;
        QTest::newRow("105.01 g") << QByteArray(",0.3,gram") << QByteArray(",105.01,gram") << false;
        // Too small to hold is 0; too large is no value a food can have.
        QTest::newRow("400 zeros after the point")
            << QByteArray(",0.3,gram") << ",0." + QByteArray(400, '0') + "1,gram" << true;
        QTest::newRow("400 digits")
            << QByteArray(",0.3,gram") << "," + QByteArray(400, '9') + ",gram" << false;
    }
    void grenzwerte() {
        QFETCH(QByteArray, alt);
        QFETCH(QByteArray, neu);
        QFETCH(bool, gelesen);
        QByteArray datei = fixture();
        // Without a match indexOf would give -1 and the table would not be changed as meant, so a
        // fixture that no longer fits is reported here.
        QVERIFY(datei.contains(alt));
        datei.replace(datei.indexOf(alt), alt.size(), neu);
        try {
            SchweizerImport::lesen(QByteArrayView(datei));
            QVERIFY(gelesen);
        } catch (const Importfehler& f) {
            QVERIFY2(!gelesen, qPrintable(f.meldung()));
            QVERIFY(f.text().contains(u"unmöglich"_s));
        }
    }

    // Each row changes the small file in one place (or replaces it when "alt" is empty).
    void fehler_data() {
        QTest::addColumn<QByteArray>("alt");
        QTest::addColumn<QByteArray>("neu");
        QTest::addColumn<qsizetype>("zeile");
        QTest::addColumn<qsizetype>("spalte");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, QByteArray alt, QByteArray neu, qsizetype zeile,
                      qsizetype spalte, const char* text) {
            QTest::newRow(name) << alt << neu << zeile << spalte << QString::fromUtf8(text);
        };
        // The value is quoted, or its comma would split the field and shift the columns after it.
        row("decimal comma", ",128,kilocalorie", ",\"12,8\",kilocalorie", 7, 22,
            "„12,8“ ist keine Zahl");
        row("sign", ",54,kilocalorie", ",-54,kilocalorie", 2, 22, "keine Zahl");
        row("exponent", ",54,kilocalorie", ",5.4e1,kilocalorie", 2, 22, "keine Zahl");
        row("point without decimals", ",54,kilocalorie", ",5.,kilocalorie", 2, 22, "keine Zahl");
        row("point without units", ",54,kilocalorie", ",.5,kilocalorie", 2, 22, "keine Zahl");
        row("unknown unit", "7900,microgram", "7900,nanogram", 7, 188,
            "Unbekannte Einheit „nanogram“");
        row("unit of another quantity", ",54,kilocalorie", ",54,gram", 2, 23, "passt nicht");
        row("more than 100 g in 100 g", ",120,milligram", ",120,gram", 2, 162, "unmöglich");
        // The gravity is needed to turn 100 ml into grams, so its absence is reported at the
        // gravity's own column, 16, rather than at a value.
        row("per 100 ml without gravity", "Milk,1.03,", "Milk,,", 5, 16, "spezifisches Gewicht");
        row("gravity of 0", "Milk,1.03,", "Milk,0,", 5, 16, "grösser als 0");
        row("unknown basis", "65,kilocalorie,per 100ml food volume", "65,kilocalorie,per litre", 5,
            24, "Bezugsgrösse");
        row("no German name", "10,,,\"Kalb, Leber, roh\"", "10,,,", 7, 4, "Name fehlt");
        row("tab in a name", "10,,,\"Kalb, Leber, roh\"", "10,,,\"Kalb,\tLeber\"", 7, 4,
            "Steuerzeichen (U+0009)");
        // The length is given because the text holds a NUL, where a conversion from a plain C
        // string would end: 6 characters up to the opening quote, then Kalb, NUL, Leber and the
        // closing quote make 17.
        row("NUL in a name", "10,,,\"Kalb, Leber, roh\"", QByteArray("10,,,\"Kalb\0Leber\"", 17), 7,
            4, "Steuerzeichen (U+0000)");
        // The literal is split because \x takes every hex digit that follows; unsplit, the c and a
        // of canned would be read as part of the escape.
        row("control character in the English name", "Peas, canned",
            "Peas,\x07"
            "canned",
            6, 10, "Steuerzeichen (U+0007)");
        // The edit drops one comma and leaves the row one field short. The fault is in the record
        // as a whole, so no column is named.
        row("row too short", "1002,,,", "1002,,", 8, 0, "201 Felder");
        // A repeated name is told apart by its ID; with the ID gone there is nothing to add, so
        // the row is refused.
        row("namesake without ID", "1002,,,", ",,,", 8, 4, "mehrmals");
        row("text after closing quote", "10,,,\"Kalb, Leber, roh\"", "10,,,\"Kalb, Leber, roh\"x",
            7, 4, "Anführungszeichen");
        row("quote in unquoted field", "630,,,Erbse (Konserve) ", "630,,,Erbse \"Konserve\" ", 6, 4,
            "Anführungszeichen");
        row("missing column", "sodium (Na)", "salt (NaCl)", 1, 0, "„sodium (Na)“ fehlt");
        // Values are found by header name, but each needs its unit column directly after it, so
        // renaming that header has to be noticed.
        row("columns shifted", "protein,unit,", "protein,einheit,", 1, 28, "„unit“");
        row("value column twice", ",sugars,", ",protein,", 1, 52, "mehrmals");
        // From here on alt is empty and neu is the whole file.
        row("foreign CSV", "", "name;kal\nApfel;52\n", 1, 0, "keine Tabelle");
        row("tab-separated copy", "", "ID\tname D\tenergy kcal\n1\tApfel\t52\n", 1, 0,
            "keine Tabelle");
        row("binary file", "", QByteArray("\x04\x0bstreamtyped\x81\xe8\x03\x84\x01@", 17), 1, 1,
            "keine Tabelle");
        row("empty file", "", "", 0, 0, "leer");
        // The header with its line break and nothing else; the file has ended, so there is no line
        // to point to.
        row("header only", "", fixture().left(fixture().indexOf('\n') + 1), 0, 0,
            "keine Lebensmittel");
    }
    void fehler() {
        QFETCH(QByteArray, alt);
        QFETCH(QByteArray, neu);
        QFETCH(qsizetype, zeile);
        QFETCH(qsizetype, spalte);
        QFETCH(QString, text);
        QByteArray datei = neu;
        if (!alt.isEmpty()) {
            datei = fixture();
            QVERIFY(datei.contains(alt));
            datei.replace(datei.indexOf(alt), alt.size(), neu);
        }
        try {
            SchweizerImport::lesen(QByteArrayView(datei));
            QFAIL("no error reported");
        } catch (const Importfehler& f) {
            QVERIFY2(f.text().contains(text), qPrintable(f.meldung()));
            QCOMPARE(f.zeile(), zeile);
            QCOMPARE(f.spalte(), spalte);
        }
    }

    // A name of 200 characters is taken, one of 201 refused: characters, not bytes.
    void langeNamen_data() {
        QTest::addColumn<int>("laenge");
        QTest::newRow("200") << 200;
        QTest::newRow("201") << 201;
    }
    void langeNamen() {
        QFETCH(int, laenge);
        QByteArray datei = fixture();
        const QByteArray alt = "630,,,Erbse (Konserve) ";
        // é takes two bytes in UTF-8, so 200 of them are 400 bytes; a limit on bytes would refuse
        // the row that has to pass.
        const QByteArray name = QByteArray("\xc3\xa9").repeated(laenge);
        datei.replace(datei.indexOf(alt), alt.size(), "630,,," + name);
        try {
            const auto e = SchweizerImport::lesen(QByteArrayView(datei));
            QCOMPARE(laenge, 200);
            QVERIFY(e.daten.contains(QString::fromUtf8(name)));
        } catch (const Importfehler& f) {
            QCOMPARE(laenge, 201);
            QVERIFY2(f.text().contains(u"200 Zeichen"_s), qPrintable(f.meldung()));
            QCOMPARE(f.zeile(), 6);
            QCOMPARE(f.spalte(), 4);
        }
    }

    void zuGross_data() {
        QTest::addColumn<bool>("strom");
        QTest::newRow("file") << false;
        QTest::newRow("stream") << true;
    }
    void zuGross() {
        QFETCH(bool, strom);
        // A file of any size is read, but not a record without end.
        QByteArray gross(CsvReader::groessterDatensatz + 1, 'x');
        // The bytes hold no line break, so they form one record that is a single byte over the
        // limit.
        QBuffer buffer(&gross);
        buffer.open(QIODevice::ReadOnly);
        EndlessDevice endlos;
        QIODevice& device = strom ? static_cast<QIODevice&>(endlos) : buffer;
        // For the stream this also shows that the limit is applied while reading, as waiting for
        // the end would not return.
        QVERIFY_THROWS_EXCEPTION(Importfehler, SchweizerImport::lesen(device));
    }

    void echteDatei() {
        QFile file(QStringLiteral(TAFELRAT_SCHWEIZ_CSV));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const SchweizerImport::Ergebnis e = SchweizerImport::lesen(file);
        QCOMPARE(e.daten.size(), 999);
        QCOMPARE(e.englisch.size(), 999);
        QCOMPARE(e.proMilliliter, 75);
        QCOMPARE(e.fehlendeWerte, 136);
        QVERIFY(e.umbenannt.isEmpty());

        auto wert = [&](const QString& key, Datenmodul::Feld f) {
            // e is const, so a missing key would give a default food instead of failing; the run
            // is ended with the name.
            if (!e.daten.contains(key))
                qFatal("missing food %s", qPrintable(key));
            return e.daten[key].wert(f);
        };
        QCOMPARE(wert(u"Agar Agar"_s, Datenmodul::Kal), 160.0f);
        QCOMPARE(wert(u"Agar Agar"_s, Datenmodul::Bs), 74.1f);
        QCOMPARE(wert(u"Agar Agar"_s, Datenmodul::Chol), 0.0f); // empty in the file
        QCOMPARE(wert(u"Kochsalz ohne Jod und Fluor"_s, Datenmodul::Na), 39900.0f);
        // Retinol plus the carotene activity divided by 6: 11500 + 11 / 6, about 11501.8.
        QCOMPARE(wert(u"Schwein, Leber, roh"_s, Datenmodul::Vita), 11500.0f + 11.0f / 6);
        QCOMPARE(wert(u"Karotte, roh"_s, Datenmodul::Vita), 9480.0f / 6);
        QCOMPARE(wert(u"Dorsch, roh"_s, Datenmodul::Vita), 11.0f); // no retinol cell
        QCOMPARE(wert(u"Schwein, Leber, roh"_s, Datenmodul::Ph), 410.0f);
        QCOMPARE(wert(u"Schwein, Leber, roh"_s, Datenmodul::Ma), 23.0f);
        QCOMPARE(wert(u"Hühnereigelb, roh (Eidotter)"_s, Datenmodul::Chol), 1100.0f);
        QCOMPARE(wert(u"Olivenöl"_s, Datenmodul::Kal), float(809 / 0.9));
        // 89.9 g per 100 ml at 0.9 are about 99.9 g per 100 g, still under the limit of 105 g.
        QCOMPARE(wert(u"Olivenöl"_s, Datenmodul::Fett), float(89.9 / 0.9));
        QCOMPARE(wert(u"Erbse (Konserve) "_s, Datenmodul::Kal) > 0, true);
        // The two blanks in this name come from the table and have to be kept, or wert() would end
        // the run.
        QCOMPARE(wert(u"Rind, Siedfleisch, durchzogen,  roh"_s, Datenmodul::Kal) > 0, true);
        QCOMPARE(wert(u"Rührteigcake Gleichschwer\"\""_s, Datenmodul::Kal) > 0, true);
        QCOMPARE(e.englisch.value(u"Älplermagronen, zubereitet"_s).isEmpty(), false);
        QCOMPARE(e.englisch.value(u"Agar Agar"_s), u"Agar Agar"_s);
        QCOMPARE(e.englisch.value(u"Schwein, Leber, roh"_s), u"Pork, liver, raw"_s);
        QCOMPARE(e.daten[u"Schwein, Leber, roh"_s].gicht(), u"-"_s);
        QCOMPARE(e.daten[u"Bierhefe, getrocknet"_s].gicht(), u"-"_s);
        QCOMPARE(e.daten[u"Sardine im Öl, abgetropft"_s].gicht(), u"-"_s);
        QCOMPARE(e.daten[u"Weizenkeime"_s].gicht(), u"-"_s);
        // Salted cooking water makes the cooked rice's sodium the only difference.
        const Datenmodul& trocken = e.daten[u"Reis poliert, trocken"_s];
        const Datenmodul& gekocht = e.daten[u"Reis poliert, gekocht in Salzwasser (unjodiert)"_s];
        // mid(0, 3) leaves out the last mark, hkk, which the sodium may change.
        QCOMPARE(alleKennzeichen(trocken).mid(0, 3), alleKennzeichen(gekocht).mid(0, 3));
        for (const Datenmodul& d : e.daten) {
            for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k) {
                const auto mark = d.kennzeichen(Datenmodul::Kennzeichen(k));
                QVERIFY2(mark == u"+"_s || mark == u"0"_s || mark == u"-"_s, qPrintable(*d.name()));
            }
        }
    }
};

QTEST_APPLESS_MAIN(SchweizerImportTest)
#include "tst_schweizerimport.moc"
