// The overview window as a user works it: opened from the menu, the week's numbers the same as
// the plan's evaluation of each day, the periods switched, changes of the diary and the body
// values followed, weights entered, refused, saved and shown again after a restart; the CSV
// export of a week read back against the day evaluations.
#include "CsvReader.h"
#include "FaceView.h"
#include "Gewichtsverlaufrechnung.h"
#include "Tagebuchdiagramme.h"
#include "Tagebuchexport.h"
#include "Tagesbedarfswerte.h"
#include "Uebersichtsfenster.h"
#include "Uebersichtsmodell.h"

#include "Tagebuchfixture.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>

namespace {

// Opens the window the way a user does, by triggering the menu action, and then looks it up by
// type and object name. The result is null when the action is missing, so the tests check it with
// QVERIFY before they touch the window.
Uebersichtsfenster* uebersichtOeffnen(Tagebuchfixture& f) {
    QAction* a = f.aktion("tagebuchuebersicht");
    if (!a)
        return nullptr;
    a->trigger();
    return Tagebuchfixture::fenster<Uebersichtsfenster>("Tagebuchuebersicht");
}

// Searches the whole widget tree below w, not just its direct children. The result is null unless
// both the type and the object name match, and callers use it at once, so a widget renamed in the
// window has to be renamed here too.
template <typename T> T* kind(QWidget* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
}

// Tests fetch the model once and keep the pointer while the period changes, so the window must
// refill this model and not put a new one into the view.
QAbstractItemModel* tabelle(QWidget* w) {
    return kind<QTableView>(w, "uebersichtstabelle")->model();
}

// Reads the number behind the cell, not its localized text. An empty cell holds an invalid
// QVariant, which toFloat turns into 0, so a test that must tell "no value" from 0 has to ask
// isValid itself.
float wert(QAbstractItemModel* m, int zeile, int spalte) {
    return m->data(m->index(zeile, spalte), Uebersichtsmodell::WertRolle).toFloat();
}

} // namespace

// The tests reach the widgets through their object names and take the expected numbers from the
// fixture's day evaluations, so those names are part of what the window promises. Each test
// function builds its own Tagebuchfixture and can run alone.
class Uebersichtsfenstertest : public QObject {
    Q_OBJECT
private slots:
    // Into the program's menus: the export after printing, the overview at the end of "Fenster".
    void menues() {
        Tagebuchfixture f;
        QMenuBar leiste;
        QMenu* datei = leiste.addMenu("&Datei");
        datei->setObjectName("dateimenue");
        datei->addAction("&Drucken …")->setObjectName("anzeigeDrucken");
        datei->addSeparator();
        datei->addAction("&Beenden")->setObjectName("beenden");
        QMenu* fenster = leiste.addMenu("&Fenster");
        fenster->setObjectName("fenstermenue");
        fenster->addAction("&Tagesplan öffnen");
        leiste.addMenu("&Hilfe")->setObjectName("hilfemenue");
        tagebuchInsMenue(&leiste, *f.modul);
        // Still three menus: the new actions go into the ones already there and open no menu of
        // their own.
        QCOMPARE(leiste.actions().size(), 3);
        // Printing, the separator and quitting make three actions, so four means that exactly one
        // was added. Index 1 puts it right behind printing and ahead of the separator.
        QCOMPARE(datei->actions().size(), 4);
        QCOMPARE(datei->actions()[1]->objectName(), QStringLiteral("tagebuchExportieren"));
        QCOMPARE(datei->actions()[1]->text(), QStringLiteral("E&xportieren …"));
        QCOMPARE(fenster->actions().last()->objectName(), QStringLiteral("tagebuchuebersicht"));
        QCOMPARE(fenster->actions().last()->shortcut(), QKeySequence("Ctrl+Shift+U"));
    }

    void wocheGleichTagesbewertungen() {
        Tagebuchfixture f;
        Uebersichtsfenster* fenster = uebersichtOeffnen(f);
        QVERIFY(fenster);
        QAbstractItemModel* m = tabelle(fenster);
        // Keeps watching the model until the test ends, so the later jump from 8 rows to a month's
        // 29 to 32 is checked for correct signals as well. A violation counts as a test failure.
        QAbstractItemModelTester pruefer(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Seven days and, as row 7, the average.
        QCOMPARE(m->rowCount(), 8);
        QCOMPARE(m->columnCount(), Uebersichtsmodell::anzahlSpalten);
        QCOMPARE(m->headerData(7, Qt::Vertical).toString(), QStringLiteral("Durchschnitt"));

        // Both totals gather only the days with entries and are divided by three below, to be
        // compared with the average row.
        float summe = 0;
        std::array<double, Datenmodul::AnzahlFelder> anteile{};
        for (int tag = 0; tag < 7; ++tag) {
            // The fixture has entries on Monday, Wednesday and Sunday, which are days 0, 2 and 6
            // counted from f.montag.
            const bool leer = tag != 0 && tag != 2 && tag != 6;
            const QModelIndex energie = m->index(tag, Uebersichtsmodell::spalteEnergie);
            if (leer) {
                // A day without entries shows nothing at all, not a 0 that would read like a
                // measured value. This asks the variant directly because wert() would give 0
                // either way.
                QVERIFY(!m->data(energie, Uebersichtsmodell::WertRolle).isValid());
                QVERIFY(m->data(energie).toString().isEmpty());
                // The faces are numbered from 1, so day 0 belongs to "gesicht1" and day 6 to
                // "gesicht7". Number 0 is the face of a day without entries.
                QCOMPARE(kind<FaceView>(fenster, QString("gesicht%1").arg(tag + 1).toLatin1())
                             ->entscheidungszahl(),
                         0);
                continue;
            }
            const Planbewertung::Ergebnis e = f.tagesbewertung(tag);
            summe += e.energie;
            QCOMPARE(wert(m, tag, Uebersichtsmodell::spalteEnergie), e.energie);
            // The text comes from kalorienerrechnet in the default locale's form, while the value
            // role above carries energie, so the two are checked separately.
            QCOMPARE(m->data(energie).toString(), QLocale().toString(e.kalorienerrechnet));
            for (int feld = 0; feld < Datenmodul::AnzahlFelder; ++feld) {
                // The share columns follow the order of Datenmodul::Feld without a gap; a field
                // inserted there moves the columns behind it.
                const int spalte = Uebersichtsmodell::ersteAnteilsspalte + feld;
                QCOMPARE(wert(m, tag, spalte), e.anteile[size_t(feld)].prozent);
                QCOMPARE(
                    m->data(m->index(tag, spalte), Qt::BackgroundRole).value<QColor>(),
                    farbeVonCode(Planbewertung::farbcodeVon(e.anteile[size_t(feld)].balken.stufe)));
                anteile[size_t(feld)] += e.anteile[size_t(feld)].prozent;
            }
            // The verdict appears twice, as a number in the table and as the face in the window,
            // and both must come from the same evaluation.
            QCOMPARE(wert(m, tag, Uebersichtsmodell::spalteGesicht),
                     float(gesichtsnummer(e.urteil)));
            QCOMPARE(kind<FaceView>(fenster, QString("gesicht%1").arg(tag + 1).toLatin1())
                         ->entscheidungszahl(),
                     gesichtsnummer(e.urteil));
        }
        // Divided by the three days with entries and not by seven: empty days must not pull the
        // average down.
        QCOMPARE(wert(m, 7, Uebersichtsmodell::spalteEnergie), summe / 3);
        for (int feld = 0; feld < Datenmodul::AnzahlFelder; ++feld) {
            // The average share is the mean of the days' percentages, summed in double and
            // narrowed to float once at the end. Its colour is worked out from that mean, since
            // the average row has no bar whose level could be taken as for a day.
            const float mittel = float(anteile[size_t(feld)] / 3);
            const int spalte = Uebersichtsmodell::ersteAnteilsspalte + feld;
            QCOMPARE(wert(m, 7, spalte), mittel);
            QCOMPARE(m->data(m->index(7, spalte), Qt::BackgroundRole).value<QColor>(),
                     farbeVonCode(Planbewertung::farbcode(Datenmodul::Feld(feld), mittel)));
        }
        // The cast cuts the fraction off, so the label has to show the whole part of the sum, with
        // the locale's digit grouping.
        QVERIFY(kind<QLabel>(fenster, "summe")->text().contains(QLocale().toString(qint64(summe))));

        // To the next week, which is empty, back past this one, and to today again.
        kind<QToolButton>(fenster, "vor")->click();
        QCOMPARE(fenster->zeitraum().von, f.montag.addDays(7));
        // With no days to average, the average row has to stay without a value; a division by zero
        // days must not reach the table.
        QVERIFY(!m->data(m->index(7, 0), Uebersichtsmodell::WertRolle).isValid());
        // The first click returns to this week, the second goes to the one before, which ends on
        // the Sunday ahead of f.montag.
        kind<QToolButton>(fenster, "zurueck")->click();
        kind<QToolButton>(fenster, "zurueck")->click();
        QCOMPARE(fenster->zeitraum().bis, f.montag.addDays(-1));
        kind<QPushButton>(fenster, "heute")->click();
        QCOMPARE(fenster->zeitraum().von, f.montag);
        QCOMPARE(wert(m, 7, Uebersichtsmodell::spalteEnergie), summe / 3);

        // The month: every day of it and the averages.
        kind<QComboBox>(fenster, "zeitraumart")->setCurrentIndex(1);
        // Entry 1 of the box is the month. The click on "heute" above has brought the window back
        // to today, so the expected month is the one around the current date.
        const Zeitraum monat = zeitraumVon(Zeitraumart::Monat, QDate::currentDate());
        QCOMPARE(m->rowCount(), monat.tage() + 1);
        QCOMPARE(fenster->zeitraum().von, monat.von);
        QCOMPARE(fenster->zeitraum().bis, monat.bis);
        QCOMPARE(fenster->zeitraum().art, Zeitraumart::Monat);
        QVERIFY(kind<QLabel>(fenster, "zeitraumname")
                    ->text()
                    .contains(QString::number(monat.von.year())));
    }

    // The window recomputes when the diary, the body values or the foods change.
    void folgtDenEigentuemern() {
        Tagebuchfixture f;
        Uebersichtsfenster* fenster = uebersichtOeffnen(f);
        QVERIFY(fenster);
        QAbstractItemModel* m = tabelle(fenster);
        // Tuesday has no entries yet; the 0 is wert()'s reading of an empty cell.
        const float vorher = wert(m, 1, Uebersichtsmodell::spalteEnergie);
        QCOMPARE(vorher, 0.0f);
        QVERIFY(!f.tagebuch->einfuegen(f.montag.addDays(1), Mahlzeit::Mittagessen, 0, "Brot", 100)
                     .fehler);
        // Read straight after the insertion without running the event loop, so an update put off
        // to a later event would fail here.
        QCOMPARE(wert(m, 1, Uebersichtsmodell::spalteEnergie),
                 f.bewertung({"Brot"}, {100}).energie);

        const float anteil = wert(m, 0, Uebersichtsmodell::ersteAnteilsspalte);
        // Flipping the flag changes the share without touching the diary. The check for
        // "different" comes first because the comparison with the new evaluation alone would also
        // pass if the flag had no effect.
        Koerperangaben angaben = f.koerper.angaben();
        angaben.reduktion = !angaben.reduktion;
        f.koerper.setzen(angaben);
        QVERIFY(wert(m, 0, Uebersichtsmodell::ersteAnteilsspalte) != anteil);
        QCOMPARE(wert(m, 0, Uebersichtsmodell::ersteAnteilsspalte),
                 f.tagesbewertung(0).anteile[Datenmodul::Kal].prozent);

        // Sunday has an entry whose food is not known yet, so its energy must rise once a food of
        // that name exists.
        const float ohne = wert(m, 6, Uebersichtsmodell::spalteEnergie);
        Lebensmittelverzeichnis eigene;
        eigene.insert("Verschwunden", testlebensmittel("Verschwunden", {{Datenmodul::Kal, 300},
                                                                        {Datenmodul::Fett, 30}}));
        f.lebensmittel.setzen(f.lebensmittel.datenbank().verzeichnis(), eigene);
        // Sent by hand after the lists are set. The order matters, as the window looks the foods
        // up again when it hears the signal and would otherwise find the old lists.
        emit f.lebensmittel.eigenesGeaendert("Verschwunden", true);
        QCOMPARE(wert(m, 6, Uebersichtsmodell::spalteEnergie), f.tagesbewertung(6).energie);
        QVERIFY(wert(m, 6, Uebersichtsmodell::spalteEnergie) > ohne);
    }

    // A kg of 0 marks input that must be refused, so an accepted row needs a value other than 0.
    // Comma and point both count as decimal sign, spaces around the number are ignored, and
    // "1e999" is too large for a float.
    void gewichte_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<float>("kg");
        QTest::newRow("komma") << "72,5" << 72.5f;
        QTest::newRow("punkt") << " 72.5 " << 72.5f;
        QTest::newRow("ganz") << "80" << 80.0f;
        QTest::newRow("text") << "zweiundsiebzig" << 0.0f;
        QTest::newRow("null") << "0" << 0.0f;
        QTest::newRow("negativ") << "-70" << 0.0f;
        QTest::newRow("leer") << "" << 0.0f;
        QTest::newRow("unendlich") << "1e999" << 0.0f;
    }
    // A weight entered is saved, shown in the chart and again after a restart; bad input is
    // told and saves nothing.
    void gewichte() {
        QFETCH(QString, eingabe);
        QFETCH(float, kg);
        Tagebuchfixture f;
        Uebersichtsfenster* fenster = uebersichtOeffnen(f);
        QVERIFY(fenster);
        const QDate dienstag = f.montag.addDays(1);
        // The date goes first: choosing one shows that day's weight in the field, as the part
        // after the restart relies on, and could replace text typed before.
        kind<QDateEdit>(fenster, "gewichtsdatum")->setDate(dienstag);
        kind<QLineEdit>(fenster, "gewicht")->setText(eingabe);
        kind<QPushButton>(fenster, "gewichtSpeichern")->click();
        // Refused input gives exactly one message and leaves diary and chart empty; the rest of
        // the test is for accepted weights only.
        if (kg == 0) {
            QCOMPARE(f.meldungen.size(), 1);
            QVERIFY(!f.tagebuch->gewicht(dienstag));
            QVERIFY(kind<Gewichtsdiagramm>(fenster, "gewichtsdiagramm")->gemessen().isEmpty());
            return;
        }
        QVERIFY(f.meldungen.isEmpty());
        QCOMPARE(f.tagebuch->gewicht(dienstag), std::optional<float>(kg));
        QCOMPARE(kind<Gewichtsdiagramm>(fenster, "gewichtsdiagramm")->gemessen(),
                 (QList<Gewichtsverlaufrechnung::Punkt>{{dienstag, kg}}));

        // The window is fetched again after reopening, and so are its widgets; pointers from
        // before must not be used any more.
        f.oeffnen();
        fenster = uebersichtOeffnen(f);
        QVERIFY(fenster);
        auto* datum = kind<QDateEdit>(fenster, "gewichtsdatum");
        datum->setDate(dienstag);
        QCOMPARE(kind<QLineEdit>(fenster, "gewicht")->text(), QLocale().toString(kg));
        auto* diagramm = kind<Gewichtsdiagramm>(fenster, "gewichtsdiagramm");
        QCOMPARE(diagramm->gemessen(), (QList<Gewichtsverlaufrechnung::Punkt>{{dienstag, kg}}));
        // The projection starts from the week's Monday with the body values' weight (nothing was
        // measured before) and follows need and the week's average intake.
        QCOMPARE(diagramm->prognose().size(), 7);
        QCOMPARE(diagramm->prognose().first().kg, f.koerper.angaben().gewicht);

        // Removes the weight of the date still chosen, and diary, chart and input field all have
        // to follow.
        kind<QPushButton>(fenster, "gewichtEntfernen")->click();
        QVERIFY(!f.tagebuch->gewicht(dienstag));
        QVERIFY(diagramm->gemessen().isEmpty());
        QVERIFY(kind<QLineEdit>(fenster, "gewicht")->text().isEmpty());
    }

    // The week as CSV through the export dialog, in the locale's form, read back: per day the
    // values add up to what the day's evaluation measured; a name that looks like a formula
    // comes as text.
    void csvDerWoche() {
        // Set before the fixture is built so that dialog and export see it. German writes a
        // decimal comma, which is why the dialog is expected to offer the semicolon as separator.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Tagebuchfixture f;
        f.aktion("tagebuchExportieren")->trigger();
        auto* dialog = f.hauptfenster.findChild<QDialog*>("exportdialog");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(kind<QComboBox>(dialog, "exportTrenner")->currentData().toChar(), QChar(';'));
        kind<QDateEdit>(dialog, "exportVon")->setDate(f.montag);
        kind<QDateEdit>(dialog, "exportBis")->setDate(f.montag.addDays(6));
        kind<QComboBox>(dialog, "exportFormat")->setCurrentIndex(0);
        // The comma chosen instead; numbers with a decimal comma then go in quotes.
        auto* trenner = kind<QComboBox>(dialog, "exportTrenner");
        // Looked up by the character stored with the entry, so the test does not depend on the
        // order in the box.
        trenner->setCurrentIndex(trenner->findData(QChar(',')));
        const QString pfad = f.home.filePath("woche.csv");
        kind<QLineEdit>(dialog, "exportDatei")->setText(pfad);
        kind<QPushButton>(dialog, "exportOk")->click();
        QVERIFY(f.meldungen.isEmpty());
        // Runs the event loop until the dialog is gone, since its deletion may come after the
        // click. The dialog pointer must not be used from here on.
        QTRY_VERIFY(!f.hauptfenster.findChild<QDialog*>("exportdialog"));

        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray text = datei.readAll();
        // At least one number such as "12,5" must stand in quotes; without them the comma would
        // split it into two fields.
        QVERIFY(QString::fromUtf8(text).contains(QRegularExpression("\"[0-9]+,[0-9]+\"")));
        CsvReader leser(text);
        // The first record holds the headings and is left out of the count.
        leser.next();
        // A date seen for the first time starts with zeros, because the map's operator[]
        // value-initializes the array.
        std::map<QDate, std::array<double, Datenmodul::AnzahlFelder>> summen;
        int zeilen = 0;
        while (const std::optional<CsvRecord> zeile = leser.next()) {
            ++zeilen;
            // Field 0 is the ISO date, field 2 the food's name, and from field 4 the values follow
            // in the order of Datenmodul::Feld. A value that is empty or unreadable adds 0, as
            // toFloat returns 0 on failure.
            const QDate tag = QDate::fromString(zeile->fields[0], Qt::ISODate);
            if (zeile->fields[2].contains("Apfel"))
                QCOMPARE(zeile->fields[2], QStringLiteral("'=Apfel"));
            auto& summe = summen[tag];
            for (int feld = 0; feld < Datenmodul::AnzahlFelder; ++feld)
                summe[size_t(feld)] += QLocale().toFloat(zeile->fields[4 + feld]);
        }
        QCOMPARE(zeilen, int(std::size(Tagebuchfixture::eintraege)));
        QCOMPARE(summen.size(), size_t(3));
        for (const auto& [tag, summe] : summen) {
            const Planbewertung::Ergebnis e = f.tagesbewertung(int(f.montag.daysTo(tag)));
            QVERIFY(!e.leer);
            // Energy follows from the nutrients with 4 kcal per gram of protein and carbohydrate
            // and 9 per gram of fat: 10 g, 20 g and 5 g give 40 + 80 + 45 = 165. The tolerance is
            // relative, one part in a thousand.
            const double energie = 4 * summe[Datenmodul::Protein] + 4 * summe[Datenmodul::Kh] +
                                   9 * summe[Datenmodul::Fett];
            QVERIFY2(qAbs(energie - e.energie) < 1e-3 * e.energie, qPrintable(tag.toString()));
            // From Bs on, a share is simply the day's amount against the fixed daily need: 12 of
            // 60 gives 20 percent. The 1 in the tolerance leaves 0.001 of room even where the
            // share is 0.
            for (int feld = Datenmodul::Bs; feld < Datenmodul::AnzahlFelder; ++feld) {
                const double prozent = 100 * summe[size_t(feld)] /
                                       Tagesbedarfswerte::von(Datenmodul::Feld(feld)).wert();
                QVERIFY2(qAbs(prozent - e.anteile[size_t(feld)].prozent) < 1e-3 * (1 + prozent),
                         qPrintable(QString("%1 %2").arg(tag.toString()).arg(feld)));
            }
        }
        // The default locale belongs to the whole process, so it is changed back for the tests
        // that follow.
        QLocale::setDefault(QLocale::c());
    }

    // A range the wrong way round or no file name is told, and the dialog stays; a file that
    // cannot be written is told and the dialog stays too.
    void exportFehler() {
        Tagebuchfixture f;
        f.aktion("tagebuchExportieren")->trigger();
        auto* dialog = f.hauptfenster.findChild<QDialog*>("exportdialog");
        QVERIFY(dialog);
        kind<QDateEdit>(dialog, "exportVon")->setDate(f.montag.addDays(3));
        kind<QDateEdit>(dialog, "exportBis")->setDate(f.montag);
        kind<QLineEdit>(dialog, "exportDatei")->setText(f.home.filePath("x.csv"));
        kind<QPushButton>(dialog, "exportOk")->click();
        // The messages add up over the test, so the counts 1, 2 and 3 show that each attempt gives
        // exactly one.
        QCOMPARE(f.meldungen.size(), 1);
        // The range is put right, now a single day, so that only the missing file name is left to
        // complain about.
        kind<QDateEdit>(dialog, "exportBis")->setDate(f.montag.addDays(3));
        kind<QLineEdit>(dialog, "exportDatei")->clear();
        kind<QPushButton>(dialog, "exportOk")->click();
        QCOMPARE(f.meldungen.size(), 2);
        // The folder "fehlt" does not exist, so opening the file for writing fails although dates
        // and name are filled in.
        kind<QLineEdit>(dialog, "exportDatei")->setText(f.home.filePath("fehlt/x.csv"));
        kind<QPushButton>(dialog, "exportOk")->click();
        QCOMPARE(f.meldungen.size(), 3);
        QVERIFY(dialog->isVisible());
        // The first attempt named this file; a refused range must not leave even an empty one
        // behind.
        QVERIFY(!QFile::exists(f.home.filePath("x.csv")));
    }
};

// The tests build real widgets, so they need the QApplication this macro creates.
QTEST_MAIN(Uebersichtsfenstertest)
#include "tst_uebersichtsfenster.moc"
