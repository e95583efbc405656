// The dialog of the personal values as a user meets it: values a body cannot have are refused
// with their range, the values taken reach the body values and the preferences, and the three
// choices of reference values show in the plan's evaluation.
#include "Eigenereferenzwerte.h"
#include "Meldung.h"
#include "Persoenlicheangaben.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Planprogramm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// 100 g: 2000 kcal from protein, fat and carbohydrate, 750 mg sodium, 6 mg iron.
Lebensmittelverzeichnis datenbank() {
    // Builds a register with one food, so the expected numbers in referenzwerte() follow from a
    // single known portion.
    Datenmodul d;
    d.setName(QStringLiteral("Tagesration"));
    d.setWert(Datenmodul::Kal, 2000);
    // The macronutrients fit the stated energy: 4·100 + 9·60 + 4·265 = 2000 kcal.
    d.setWert(Datenmodul::Protein, 100);
    d.setWert(Datenmodul::Fett, 60);
    d.setWert(Datenmodul::Kh, 265);
    d.setWert(Datenmodul::Na, 750);
    d.setWert(Datenmodul::Fe, 6);
    Lebensmittelverzeichnis v;
    // The key is the food's own name. It is read by dereferencing name(), so the name has to be
    // set before this line.
    v.insert(*d.name(), d);
    return v;
}

// Finds a widget below w by type and object name. A missing one ends the whole test run through
// qFatal, so callers use the result without a null check.
template <typename W> W* kind(QWidget* w, const char* name) {
    auto* gefunden = w->findChild<W*>(QLatin1String(name));
    if (!gefunden)
        qFatal("no %s", name);
    return gefunden;
}

// Types text into a field key by key, as a user would. Selecting everything first makes the first
// key replace the old content; with an empty text no key is sent and the old content stays, which
// is why bereiche() clears its field instead.
void eintippen(QWidget* dialog, const char* feld, const QString& text) {
    auto* f = kind<QLineEdit>(dialog, feld);
    f->selectAll();
    QTest::keyClicks(f, text);
}

} // namespace

// Each test drives a real dialog through its widgets and then looks at three places: the messages
// caught in m_meldungen, the Koerperwerte behind the dialog and, in referenzwerte(), the fields of
// the plan window.
class Persoenlicheangabentest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Filled by the answer function set in initTestCase() and emptied in init(), so its size is
    // the number of messages of the running test row.
    QList<Meldung::Inhalt> m_meldungen;

    // Gives the text of a field in the plan window, which may be a line edit or a label. If
    // neither exists, the returned text names the field, so the comparison in the calling test
    // fails with a readable reason.
    static QString plantext(Planmodul& plan, const char* name) {
        QWidget* fenster = plan.planfenster();
        if (auto* feld = fenster->findChild<QLineEdit*>(QLatin1String(name)))
            return feld->text();
        if (auto* label = fenster->findChild<QLabel*>(QLatin1String(name)))
            return label->text();
        return QStringLiteral("(no field %1)").arg(QLatin1String(name));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        // Has to stand before the first QSettings, which init() creates, because Qt settles the
        // paths of the settings early. Where these variables are followed, the settings then land
        // in the temporary directory.
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        // The tests type and expect German numbers: decimal comma and thousands point, as in
        // "58,5" and "1.500".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Notes a message and answers it with 0, so a refusal can be counted and its text compared
        // without anyone at the screen.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
    }
    // Runs before each test function and each of its data rows. Settings kept by one row would
    // otherwise reach the next, and ersterStart() needs a start without any.
    void init() {
        QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")).clear();
        m_meldungen.clear();
    }

    // The way of good values: typed into the dialog, taken into koerper, and read back from the
    // settings by a second object.
    void uebernehmen() {
        Koerperwerte koerper;
        Persoenlicheangaben dialog(koerper, false);
        dialog.show();
        kind<QComboBox>(&dialog, "geschlecht")->setCurrentIndex(1);
        eintippen(&dialog, "alter", QStringLiteral("30"));
        eintippen(&dialog, "groesse", QStringLiteral("165"));
        eintippen(&dialog, "gewicht", QStringLiteral("58,5"));
        kind<QComboBox>(&dialog, "arbeit")->setCurrentIndex(1);
        QTest::mouseClick(kind<QPushButton>(&dialog, "uebernehmen"), Qt::LeftButton);
        // Checked before the result: a refused value shows here as a message, which tells more
        // than a dialog that was not accepted.
        QVERIFY(m_meldungen.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Koerperangaben& k = koerper.angaben();
        QCOMPARE(k.geschlecht, Geschlecht::Frau);
        QCOMPARE(k.alter, 30);
        // The height is typed in centimetres and kept in metres: 165 becomes 1.65.
        QCOMPARE(k.groesse, 1.65f);
        QCOMPARE(k.gewicht, 58.5f);
        QCOMPARE(k.arbeit, Arbeit::Mittelschwer);
        // Kept for the next start.
        Koerperwerte wieder;
        QSettings s(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
        // This object has had no contact with the dialog, so equal values below must have come
        // through the settings. An empty optional is the good outcome of loading.
        QCOMPARE(wieder.laden(s), std::nullopt);
        QCOMPARE(wieder.angaben(), k);
    }

    // A value outside what a body can have is refused with the range; nothing is taken and
    // the dialog stays open.
    void bereiche_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bereich");
        // "1,78" is a valid German number, but the field counts centimetres, so it lies far below
        // 100.
        QTest::newRow("height in metres") << "groesse"
                                          << "1,78"
                                          << "zwischen 100 und 250 cm";
        QTest::newRow("height too large") << "groesse"
                                          << "300"
                                          << "zwischen 100 und 250 cm";
        QTest::newRow("weight too small") << "gewicht"
                                          << "12"
                                          << "zwischen 20 und 250 kg";
        // Text that is no number gets the same range message as a number outside the range.
        QTest::newRow("weight no number") << "gewicht"
                                          << "viel"
                                          << "zwischen 20 und 250 kg";
        // 0 is the first whole number below the lower limit of 1.
        QTest::newRow("age 0") << "alter"
                               << "0"
                               << "zwischen 1 und 100 Jahren";
        QTest::newRow("age empty") << "alter"
                                   << ""
                                   << "zwischen 1 und 100 Jahren";
    }
    void bereiche() {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, bereich);
        Koerperwerte koerper;
        Persoenlicheangaben dialog(koerper, false);
        dialog.show();
        kind<QComboBox>(&dialog, "geschlecht")->setCurrentIndex(1);
        // The byte array behind qPrintable lives until the end of this statement, long enough for
        // the search by name.
        auto* f = kind<QLineEdit>(&dialog, qPrintable(feld));
        // Clearing is what makes the "age empty" row work, since keyClicks sends nothing for an
        // empty text.
        f->clear();
        QTest::keyClicks(f, text);
        QTest::mouseClick(kind<QPushButton>(&dialog, "uebernehmen"), Qt::LeftButton);
        QCOMPARE(m_meldungen.size(), 1);
        QVERIFY2(m_meldungen[0].informativ.contains(bereich),
                 qPrintable(m_meldungen[0].informativ));
        QVERIFY(dialog.isVisible());
        // The values still equal freshly constructed ones, so a refusal holds for the whole form
        // and not just for the wrong field.
        QCOMPARE(koerper.angaben(), Koerperangaben());
    }

    // Shown once: at the first start, skipped or not, and never again.
    void ersterStart() {
        Koerperwerte koerper;
        QWidget fenster;
        QSettings s(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
        // Returns while the dialog is still open, so the test can go on to find it as a child of
        // fenster and click in it.
        Persoenlicheangaben::beimErstenStart(koerper, s, &fenster);
        auto* dialog =
            fenster.findChild<Persoenlicheangaben*>(QStringLiteral("persoenlicheangaben"));
        QVERIFY(dialog && dialog->isVisible());
        auto* ueberspringen = kind<QPushButton>(dialog, "ueberspringen");
        QCOMPARE(ueberspringen->text(), QStringLiteral("Überspringen"));
        QTest::mouseClick(ueberspringen, Qt::LeftButton);
        // The dialog must be gone as a child, not merely hidden. QTRY_VERIFY keeps the event loop
        // running while it waits, which gives a deferred deletion its chance.
        QTRY_VERIFY(!fenster.findChild<Persoenlicheangaben*>());
        QCOMPARE(koerper.angaben(), Koerperangaben());

        // A new QSettings object on the same storage stands for the next start.
        QSettings spaeter(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
        Persoenlicheangaben::beimErstenStart(koerper, spaeter, &fenster);
        // No waiting is needed here: at the first start the dialog was a child as soon as the call
        // returned.
        QVERIFY(!fenster.findChild<Persoenlicheangaben*>());
    }

    // The three choices in the plan's evaluation: share, sum and need of sodium and iron.
    void referenzwerte_data() {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QString>("natrium");
        QTest::addColumn<QString>("natriumabsolut");
        QTest::addColumn<QString>("eisenabsolut");
        // The share is the 750 mg eaten over the reference value: 750 / 550 = 136.4 %, 750 / 1500
        // = 50 % and 750 / 2000 = 37.5 %.
        QTest::newRow("standard") << 0 << "136,4"
                                  << "750 von 550 mg"
                                  << "6,0 von 12 mg";
        // The D-A-CH values for a woman of 30: 1500 mg sodium, 15 mg iron.
        QTest::newRow("by age and sex") << 1 << "50"
                                        << "750 von 1.500 mg"
                                        << "6,0 von 15 mg";
        // Own sodium of 2000 mg; iron left empty keeps the standard.
        QTest::newRow("own values") << 2 << "37,5"
                                    << "750 von 2.000 mg"
                                    << "6,0 von 12 mg";
    }
    void referenzwerte() {
        QFETCH(int, wahl);
        QFETCH(QString, natrium);
        QFETCH(QString, natriumabsolut);
        QFETCH(QString, eisenabsolut);
        Planprogramm programm(datenbank());
        Planmodul& plan = *programm.modul;
        plan.showWindow();
        // Added without an amount; the expected 750 mg sodium and 6 mg iron are the values of 100
        // g.
        programm.plan.anhaengen(QStringLiteral("Tagesration"));

        // The dialog works on the program's own koerper, and that is the way its choice reaches
        // the plan window.
        Persoenlicheangaben dialog(programm.koerper, false);
        dialog.show();
        kind<QComboBox>(&dialog, "geschlecht")->setCurrentIndex(1);
        eintippen(&dialog, "alter", QStringLiteral("30"));
        if (wahl == 2) {
            // The own values' dialog runs its own loop: filled and closed from inside it.
            QTimer::singleShot(0, this, [] {
                auto* eigene =
                    qobject_cast<Eigenereferenzwerte*>(QApplication::activeModalWidget());
                // A failure here leaves the lambda but not the test function, which goes on after
                // the click.
                QVERIFY(eigene);
                eintippen(eigene, "eigennatrium", QStringLiteral("2000"));
                // Closing the inner dialog ends its loop and lets the click below return.
                eigene->accept();
            });
            // The timer has to be set before this click, because the click does not come back
            // until the inner dialog is closed.
            QTest::mouseClick(kind<QPushButton>(&dialog, "eigenewerte"), Qt::LeftButton);
        }
        kind<QComboBox>(&dialog, "referenzwerte")->setCurrentIndex(wahl);
        QTest::mouseClick(kind<QPushButton>(&dialog, "uebernehmen"), Qt::LeftButton);
        QVERIFY(m_meldungen.isEmpty());

        QCOMPARE(plantext(plan, "gesamtnatrium"), natrium);
        QCOMPARE(plantext(plan, "gesamtnatriumabsolut"), natriumabsolut);
        QCOMPARE(plantext(plan, "gesamteisenabsolut"), eisenabsolut);
        // Just the start is compared: the energy need after "von" comes from the body values and
        // is not the subject here.
        QVERIFY(plantext(plan, "gesamtkalabsolut").startsWith(QStringLiteral("2.000 von ")));
        // The legend of each row tells its bands.
        QVERIFY(plan.planfenster()
                    ->findChild<QLabel*>(QStringLiteral("gesamteisenabsolut"))
                    ->toolTip()
                    .contains(QStringLiteral("Rot: zu viel (über 100 %)")));
    }

    // An own value that is no need is refused, and the values before stay.
    void eigenerWertAbgelehnt() {
        Referenzwerte::Tabelle vorher{};
        // A sodium value set beforehand lets the last check tell "kept" from "emptied".
        vorher[Datenmodul::Na] = {900, 0};
        Eigenereferenzwerte dialog(vorher);
        dialog.show();
        eintippen(&dialog, "eigeneisen", QStringLiteral("-5"));
        dialog.accept();
        QCOMPARE(m_meldungen.size(), 1);
        QVERIFY(dialog.isVisible());
        // Compares the whole table: sodium is still 900 and the refused -5 has left no trace in
        // iron.
        QVERIFY(dialog.werte() == vorher);
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(Persoenlicheangabentest)
#include "tst_persoenlicheangaben.moc"
