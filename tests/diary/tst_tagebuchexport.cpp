// The diary's CSV export: a small fixture written in German is compared with the expected text,
// and one written in English is read back by the program's CSV reader, every value the same
// float as the food's value for the amount.
#include "CsvReader.h"
#include "Tagebuchexport.h"

#include <QTest>

#include <bit>

namespace {

// Values are per 100 g. Nutrients not set here are expected as 0 in the export, marks not set as
// empty fields. "Verschwunden" is left out on purpose, to stand for a food the directory no longer
// knows.
Lebensmittelverzeichnis lebensmittel() {
    Lebensmittelverzeichnis v;
    Datenmodul apfel;
    apfel.setkal(52);
    apfel.setprotein(0.3f);
    apfel.setvitc(12.5f);
    apfel.setuebergewicht(QStringLiteral("+"));
    apfel.setgicht(QStringLiteral("0"));
    v.insert("Apfel", apfel);
    Datenmodul kaese;
    kaese.setkal(400);
    kaese.setfett(32);
    kaese.sethkk(QStringLiteral("-"));
    v.insert("Käse", kaese);
    return v;
}

// Shared by both comparisons, so a test that needs other amounts changes a copy. The portion name
// "Scheibe" does not appear in the expected text; only the grams do.
const QList<Tagebucheintrag> eintraege = {
    {1, QDate(2024, 3, 4), Mahlzeit::Fruehstueck, 0, "Apfel", 150, {}},
    {2, QDate(2024, 3, 4), Mahlzeit::Abendessen, 0, "Käse", 2.5f, "Scheibe"},
    {3, QDate(2024, 3, 5), Mahlzeit::Zwischenmahlzeit, 0, "Verschwunden", 20, {}},
};

} // namespace

class Tagebuchexporttest : public QObject {
    Q_OBJECT
private slots:
    void deutsch() {
        const Lebensmittelverzeichnis v = lebensmittel();
        // The lookup gives a pointer into v, which has to outlive the call, and nullptr for an
        // unknown food. The name shown for Käse contains quotes and the separator, so its field
        // must be quoted and the inner quotes doubled.
        const QByteArray csv = Tagebuchexport::csv(
            eintraege, [&](const QString& k) { return v.contains(k) ? &*v.constFind(k) : nullptr; },
            [](const QString& k) { return k == "Käse" ? QString("Käse \"alt\"; würzig") : k; },
            QLocale(QLocale::German, QLocale::Germany));
        // Four columns for the entry, 17 nutrients and four marks. The separator is a semicolon
        // because German numbers use the comma as decimal sign.
        const QByteArray kopf =
            "Datum;Mahlzeit;Lebensmittel;Menge (g);Energie (kcal);Eiweiß (g);Fett (g);"
            "Kohlenhydrate (g);Ballaststoffe (g);Cholesterin (mg);Natrium (mg);Kalium (mg);"
            "Calcium (mg);Phosphor (mg);Magnesium (mg);Eisen (mg);Vitamin A (µg);"
            "Vitamin B1 (mg);Vitamin B2 (mg);Vitamin B6 (mg);Vitamin C (mg);Übergewicht;"
            "Diabetes;Gicht;HKK\r\n";
        // 150 g of Apfel give 52 * 1.5 = 78 kcal, and 2.5 g of Käse give 32 * 0.025 = 0.8 g of
        // fat. The protein reads 0,45000002 because enough digits are written to get the same
        // float back. The unknown food keeps its name and amount, but its values are empty, not 0.
        QCOMPARE(csv, kopf +
                          "2024-03-04;Frühstück;Apfel;150;78;0,45000002;0;0;0;0;0;0;0;0;0;0;0;0;0;"
                          "0;18,75;+;;0;\r\n"
                          "2024-03-04;Abendessen;\"Käse \"\"alt\"\"; würzig\";2,5;10;0;0,8;0;0;0;"
                          "0;0;0;0;0;0;0;0;0;0;0;;;;-\r\n"
                          "2024-03-05;Zwischenmahlzeit;Verschwunden;20;;;;;;;;;;;;;;;;;;;;;\r\n");
    }

    void englischZurueckgelesen() {
        const Lebensmittelverzeichnis v = lebensmittel();
        const auto nachschlagen = [&](const QString& k) -> const Datenmodul* {
            return v.contains(k) ? &*v.constFind(k) : nullptr;
        };
        const QLocale englisch(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(Tagebuchexport::trennzeichen(englisch), QChar(','));
        QList<Tagebucheintrag> viele = eintraege;
        // Works on the copy; deutsch still sees 150 g.
        viele[0].menge = 123.7f; // a factor that no float holds exactly
        // The added ", fein" puts the separator into each known name, so reading back fails unless
        // the field is quoted.
        const QByteArray csv = Tagebuchexport::csv(
            viele, nachschlagen, [](const QString& k) { return k + ", fein"; }, englisch);
        CsvReader leser(csv);
        QCOMPARE(leser.next()->fields.size(), 4 + Datenmodul::AnzahlFelder + 4);
        for (const Tagebucheintrag& e : viele) {
            const std::optional<CsvRecord> zeile = leser.next();
            QVERIFY(zeile);
            QCOMPARE(zeile->fields.size(), 4 + Datenmodul::AnzahlFelder + 4);
            QCOMPARE(zeile->fields[0], e.datum.toString(Qt::ISODate));
            QCOMPARE(zeile->fields[3].toFloat(), e.menge);
            const Datenmodul* d = nachschlagen(e.lebensmittel);
            // An unknown food is written under the entry's own name, without going through the
            // name function.
            QCOMPARE(zeile->fields[2], d ? e.lebensmittel + ", fein" : e.lebensmittel);
            for (int f = 0; f < Datenmodul::AnzahlFelder; ++f) {
                const QString& feld = zeile->fields[4 + f];
                if (!d) {
                    QVERIFY(feld.isEmpty());
                    continue;
                }
                // The amount is divided by 100 before multiplying. Another order could round
                // differently in the last bit and fail the comparison below.
                const float wert = d->wert(Datenmodul::Feld(f)) * (e.menge / 100.0f);
                // The bits are compared because QCOMPARE on floats allows a small difference.
                QCOMPARE(std::bit_cast<quint32>(feld.toFloat()), std::bit_cast<quint32>(wert));
            }
        }
        // The line break after the last row must not produce a further record.
        QVERIFY(!leser.next());
    }

    // A name a spreadsheet would run as a formula is kept as text; the marks and the numbers
    // (negative ones too) stay as they are.
    void formelnAlsText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("feld");
        QTest::newRow("gleich") << "=HYPERLINK(\"http://x\")"
                                << "'=HYPERLINK(\"http://x\")";
        QTest::newRow("plus") << "+49 Brot"
                              << "'+49 Brot";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUMME(A1)"
                            << "'@SUMME(A1)";
        QTest::newRow("tab") << "\t=1"
                             << "'\t=1";
        QTest::newRow("wagenruecklauf") << "\r=1"
                                        << "'\r=1";
        QTest::newRow("mitten") << "Brot = gut"
                                << "Brot = gut";
        QTest::newRow("apostroph") << "'Brot"
                                   << "'Brot";
    }
    void formelnAlsText() {
        QFETCH(QString, name);
        QFETCH(QString, feld);
        Datenmodul d;
        // At 100 g the factor is 1, so the field reads -5. It begins with a minus like a guarded
        // name, yet must get no apostrophe.
        d.setkal(-5); // a value read in that is below zero stays a number
        d.setuebergewicht(QStringLiteral("-"));
        d.setdiabetes(QStringLiteral("+"));
        const QList<Tagebucheintrag> eintrag = {
            {1, QDate(2024, 3, 4), Mahlzeit::Fruehstueck, 0, "Schluessel", 100, {}}};
        const QLocale englisch(QLocale::English, QLocale::UnitedStates);
        // The name reaches the export in two ways: for a known food from the name function, while
        // the entry holds only "Schluessel", and for an unknown one from the entry itself. Both
        // must be guarded.
        for (const bool bekannt : {true, false}) {
            const QByteArray csv = Tagebuchexport::csv(
                bekannt ? eintrag
                        : QList<Tagebucheintrag>{{1,
                                                  QDate(2024, 3, 4),
                                                  Mahlzeit::Fruehstueck,
                                                  0,
                                                  name,
                                                  100,
                                                  {}}},
                [&](const QString&) { return bekannt ? &d : nullptr; },
                [&](const QString&) { return name; }, englisch);
            CsvReader leser(csv);
            // Skips the header.
            leser.next();
            const std::optional<CsvRecord> zeile = leser.next();
            QVERIFY(zeile);
            QCOMPARE(zeile->fields[2], feld);
            if (bekannt) {
                QCOMPARE(zeile->fields[4], QStringLiteral("-5"));
                // The marks follow the nutrients, Übergewicht first and Diabetes next. A lone
                // minus or plus is a mark here and stays bare, although a name starting with
                // either gets the apostrophe.
                QCOMPARE(zeile->fields[4 + Datenmodul::AnzahlFelder], QStringLiteral("-"));
                QCOMPARE(zeile->fields[5 + Datenmodul::AnzahlFelder], QStringLiteral("+"));
            }
        }
    }
};

QTEST_GUILESS_MAIN(Tagebuchexporttest)
#include "tst_tagebuchexport.moc"
