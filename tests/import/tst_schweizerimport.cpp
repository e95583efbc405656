// Reading the Swiss table: a small file in the export's layout with its odd cases, the faults
// bad files must be reported with, and the real file where it is at hand.
#include "SchweizerImport.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Datenmodul::Feld)

namespace {

QByteArray fixture() {
    QFile file(QStringLiteral(TAFELRAT_IMPORT_FIXTURE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture missing: %s", TAFELRAT_IMPORT_FIXTURE);
    return file.readAll();
}

// Endless text, as from a pipe.
class EndlessDevice : public QIODevice {
public:
    EndlessDevice() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override {
        std::fill_n(data, size, 'x');
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

class SchweizerImportTest : public QObject {
    Q_OBJECT

    SchweizerImport::Ergebnis klein;

private slots:
    void initTestCase() { klein = SchweizerImport::lesen(QByteArrayView(fixture())); }

    void werte_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Datenmodul::Feld>("feld");
        QTest::addColumn<float>("erwartet");
        QTest::newRow("energy") << u"Apfel, roh"_s << Datenmodul::Kal << 54.0f;
        QTest::newRow("fibre") << u"Apfel, roh"_s << Datenmodul::Bs << 2.4f;
        QTest::newRow("calcium, not magnesium") << u"Apfel, roh"_s << Datenmodul::Ca << 5.0f;
        QTest::newRow("phosphorus, not magnesium") << u"Apfel, roh"_s << Datenmodul::Ph << 11.0f;
        QTest::newRow("per 100 ml: energy")
            << u"Vollmilch, pasteurisiert"_s << Datenmodul::Kal << float(65 / 1.03);
        QTest::newRow("per 100 ml: calcium")
            << u"Vollmilch, pasteurisiert"_s << Datenmodul::Ca << float(120 / 1.03);
        QTest::newRow("per 100 ml: protein")
            << u"Vollmilch, pasteurisiert"_s << Datenmodul::Protein << float(3.3 / 1.03);
        QTest::newRow("microgram to milligram") << u"Kalb, Leber, roh"_s << Datenmodul::Fe << 7.9f;
        QTest::newRow("gram to milligram") << u"Kalb, Leber, roh"_s << Datenmodul::Na << 80.0f;
        QTest::newRow("vitamin A in µg") << u"Kalb, Leber, roh"_s << Datenmodul::Vita << 21900.0f;
        QTest::newRow("missing value is 0") << u"Erbse (Konserve) "_s << Datenmodul::Vitc << 0.0f;
        QTest::newRow("stray quotes kept")
            << u"Lamm, Filet, medium\" gebraten (ohne Zusatz von Fett und Salz)\""_s
            << Datenmodul::Protein << 27.5f;
        QTest::newRow("doubled quotes at the end")
            << u"Rührteigcake Gleichschwer\"\""_s << Datenmodul::Chol << 120.0f;
        QTest::newRow("second of a name") << u"Apfel, roh (ID 1002)"_s << Datenmodul::Kal << 50.0f;
    }
    void werte() {
        QFETCH(QString, key);
        QFETCH(Datenmodul::Feld, feld);
        QFETCH(float, erwartet);
        QVERIFY2(klein.daten.contains(key), qPrintable(key));
        const Datenmodul& d = klein.daten[key];
        QCOMPARE(d.name(), key);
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
    }
    void kennzeichen() {
        QFETCH(QString, key);
        QFETCH(Datenmodul::Kennzeichen, kennzeichen);
        QFETCH(QString, erwartet);
        QCOMPARE(klein.daten[key].kennzeichen(kennzeichen), erwartet);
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
        row("decimal comma", ",128,kilocalorie", ",\"12,8\",kilocalorie", 7, 22,
            "„12,8“ ist keine Zahl");
        row("sign", ",54,kilocalorie", ",-54,kilocalorie", 2, 22, "keine Zahl");
        row("exponent", ",54,kilocalorie", ",5.4e1,kilocalorie", 2, 22, "keine Zahl");
        row("unknown unit", "7900,microgram", "7900,nanogram", 7, 188,
            "Unbekannte Einheit „nanogram“");
        row("unit of another quantity", ",54,kilocalorie", ",54,gram", 2, 23, "passt nicht");
        row("more than 100 g in 100 g", ",120,milligram", ",120,gram", 2, 162, "unmöglich");
        row("per 100 ml without gravity", "Milk,1.03,", "Milk,,", 5, 16, "spezifisches Gewicht");
        row("gravity of 0", "Milk,1.03,", "Milk,0,", 5, 16, "grösser als 0");
        row("unknown basis", "65,kilocalorie,per 100ml food volume", "65,kilocalorie,per litre", 5,
            24, "Bezugsgrösse");
        row("no German name", "10,,,\"Kalb, Leber, roh\"", "10,,,", 7, 4, "Name fehlt");
        row("tab in a name", "10,,,\"Kalb, Leber, roh\"", "10,,,\"Kalb,\tLeber\"", 7, 4,
            "Tabulator");
        row("row too short", "1002,,,", "1002,,", 8, 0, "201 Felder");
        row("text after closing quote", "10,,,\"Kalb, Leber, roh\"", "10,,,\"Kalb, Leber, roh\"x",
            7, 4, "Anführungszeichen");
        row("quote in unquoted field", "630,,,Erbse (Konserve) ", "630,,,Erbse \"Konserve\" ", 6, 4,
            "Anführungszeichen");
        row("missing column", "sodium (Na)", "salt (NaCl)", 1, 0, "„sodium (Na)“ fehlt");
        row("columns shifted", "protein,unit,", "protein,einheit,", 1, 28, "„unit“");
        row("value column twice", ",sugars,", ",protein,", 1, 52, "mehrmals");
        row("foreign CSV", "", "name;kal\nApfel;52\n", 1, 0, "keine Tabelle");
        row("tab-separated copy", "", "ID\tname D\tenergy kcal\n1\tApfel\t52\n", 1, 0,
            "keine Tabelle");
        row("binary file", "", QByteArray("\x04\x0bstreamtyped\x81\xe8\x03\x84\x01@", 17), 1, 1,
            "keine Tabelle");
        row("empty file", "", "", 0, 0, "leer");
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

    void zuGross_data() {
        QTest::addColumn<bool>("strom");
        QTest::newRow("file") << false;
        QTest::newRow("stream") << true;
    }
    void zuGross() {
        QFETCH(bool, strom);
        QByteArray gross(SchweizerImport::groessteDatei + 1, 'x');
        QBuffer buffer(&gross);
        buffer.open(QIODevice::ReadOnly);
        EndlessDevice endlos;
        QIODevice& device = strom ? static_cast<QIODevice&>(endlos) : buffer;
        QVERIFY_THROWS_EXCEPTION(Importfehler, SchweizerImport::lesen(device));
    }

    void echteDatei() {
        QFile file(
            QStringLiteral(TAFELRAT_SHARED_DIR "/data/swiss-food-composition/generic-foods.csv"));
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("the Swiss Food Composition Database file is not there");
        const SchweizerImport::Ergebnis e = SchweizerImport::lesen(file);
        QCOMPARE(e.daten.size(), 999);
        QCOMPARE(e.englisch.size(), 999);
        QCOMPARE(e.proMilliliter, 75);
        QCOMPARE(e.fehlendeWerte, 136);
        QVERIFY(e.umbenannt.isEmpty());

        auto wert = [&](const QString& key, Datenmodul::Feld f) {
            if (!e.daten.contains(key))
                qFatal("missing food %s", qPrintable(key));
            return e.daten[key].wert(f);
        };
        QCOMPARE(wert(u"Agar Agar"_s, Datenmodul::Kal), 160.0f);
        QCOMPARE(wert(u"Agar Agar"_s, Datenmodul::Bs), 74.1f);
        QCOMPARE(wert(u"Agar Agar"_s, Datenmodul::Chol), 0.0f); // empty in the file
        QCOMPARE(wert(u"Kochsalz ohne Jod und Fluor"_s, Datenmodul::Na), 39900.0f);
        QCOMPARE(wert(u"Schwein, Leber, roh"_s, Datenmodul::Vita), 11500.0f);
        QCOMPARE(wert(u"Schwein, Leber, roh"_s, Datenmodul::Ph), 410.0f);
        QCOMPARE(wert(u"Schwein, Leber, roh"_s, Datenmodul::Ma), 23.0f);
        QCOMPARE(wert(u"Hühnereigelb, roh (Eidotter)"_s, Datenmodul::Chol), 1100.0f);
        QCOMPARE(wert(u"Olivenöl"_s, Datenmodul::Kal), float(809 / 0.9));
        QCOMPARE(wert(u"Olivenöl"_s, Datenmodul::Fett), float(89.9 / 0.9));
        QCOMPARE(wert(u"Erbse (Konserve) "_s, Datenmodul::Kal) > 0, true);
        QCOMPARE(wert(u"Rind, Siedfleisch, durchzogen,  roh"_s, Datenmodul::Kal) > 0, true);
        QCOMPARE(wert(u"Rührteigcake Gleichschwer\"\""_s, Datenmodul::Kal) > 0, true);
        QCOMPARE(e.englisch.value(u"Älplermagronen, zubereitet"_s).isEmpty(), false);
        QCOMPARE(e.englisch.value(u"Agar Agar"_s), u"Agar Agar"_s);
        QCOMPARE(e.englisch.value(u"Schwein, Leber, roh"_s), u"Pork, liver, raw"_s);
        QCOMPARE(e.daten[u"Schwein, Leber, roh"_s].gicht(), u"-"_s);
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
