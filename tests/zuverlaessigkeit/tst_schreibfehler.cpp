// Every save meets a data folder it cannot write to and a full disk, both injected into the save
// and, where the machine allows a small file system of its own, real: the previous file stays
// whole and readable, the user is told the file and the reason, and what is in memory stays.
#include "AnthroController.h"
#include "AppController.h"
#include "Programm.h"
#include "AtomicSave.h"
#include "Datenordner.h"
#include "Importinstallation.h"
#include "Koerperwerte.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Planprogramm.h"
#include "Rechnerfenster.h"
#include "SchweizerImport.h"
#include "Testdaten.h"
#include "Testheim.h"
#include "Zahlfeld.h"

#include <QSaveFile>
#include <QSettings>
#include <QTest>

using namespace Testdaten;

namespace {

// The store whose save is made to fail. Each has its own way of causing a save and of telling the
// user in sicherungScheitert().
enum class Speicher { Eigene, Plan, Import, Einstellungen };
// Schreibschutz locks the folder, VollEingespeist swaps the writer inside AtomicSave for one that
// comes up short, and VollDateisystem fills a real small file system.
enum class Fehler { Schreibschutz, VollEingespeist, VollDateisystem };

// Expected in the message for both kinds of full disk.
const QString keinPlatz = QStringLiteral("Kein Speicherplatz mehr");

// QSettings cannot be copied; returning the temporary works because it is constructed directly in
// the caller. Each call makes a new object for the same file.
QSettings einstellungen() {
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
}

// The files a store keeps, for comparing before and after.
QStringList dateien(Speicher s) {
    switch (s) {
    case Speicher::Eigene:
        return {*Datenordner::pathForDataFile(QStringLiteral("customdaten"))};
    case Speicher::Plan:
        return {*Datenordner::pathForDataFile(QStringLiteral("plandaten"))};
    case Speicher::Import:
        return {Datenordner::importierteDatenbank(), Datenordner::importierteNamen()};
    case Speicher::Einstellungen:
        return {einstellungen().fileName()};
    }
    return {};
}

} // namespace

class Schreibfehlertest : public QObject {
    Q_OBJECT
    QList<Meldung::Inhalt> m_meldungen;

private slots:
    // Runs before each row, so the counts below refer to that row alone. Alerts are recorded and
    // answered at once.
    void init() {
        m_meldungen.clear();
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
    }
    // Runs after each row, even one that failed or was skipped halfway, so a short-writing
    // AtomicSave cannot leak into the next row.
    void cleanup() { AtomicSave::setWriterForTesting({}); }

    // Four stores times three faults give twelve rows. Some of them skip themselves where the
    // fault cannot be produced.
    void sicherungScheitert_data() {
        QTest::addColumn<Speicher>("speicher");
        QTest::addColumn<Fehler>("fehler");
        const std::pair<const char*, Speicher> speicher[] = {
            {"own foods", Speicher::Eigene},
            {"plan", Speicher::Plan},
            {"import", Speicher::Import},
            {"preferences", Speicher::Einstellungen}};
        const std::pair<const char*, Fehler> fehler[] = {
            {"folder not writable", Fehler::Schreibschutz},
            {"disk full, injected", Fehler::VollEingespeist},
            {"disk full, small file system", Fehler::VollDateisystem}};
        for (const auto& [sname, s] : speicher)
            for (const auto& [fname, f] : fehler)
                QTest::addRow("%s, %s", sname, fname) << s << f;
    }
    void sicherungScheitert() {
        QFETCH(Speicher, speicher);
        QFETCH(Fehler, fehler);
        if (speicher == Speicher::Einstellungen && fehler == Fehler::VollEingespeist)
            QSKIP("The preferences file is written by QSettings itself, past the save's seam.");
        Testheim heim(fehler == Fehler::VollDateisystem ? 2 * 1024 * 1024 : 4 * 1024 * 1024);
        QVERIFY(heim.gueltig());
        // Without a file system of its own, filling the disk would hit the machine's real one.
        if (fehler == Fehler::VollDateisystem && !heim.eigenesDateisystem())
            QSKIP("No file system of its own can be mounted here (needs root).");

        // What the store held before.
        const Lebensmittelverzeichnis vorher = eigene(30);
        // The first save runs while everything still works, so that there is a previous file for
        // the failing save to endanger.
        switch (speicher) {
        case Speicher::Eigene:
            QCOMPARE(Lebensmittelspeicher::eigeneSpeichern(vorher), std::nullopt);
            break;
        case Speicher::Plan:
            QCOMPARE(Lebensmittelspeicher::speichern(
                         {{QStringLiteral("Apfel"), lebensmittel(QStringLiteral("Apfel"), 150)}},
                         dateien(speicher)[0]),
                     std::nullopt);
            break;
        case Speicher::Import:
            QCOMPARE(Importinstallation::einrichten(
                         vorher, {{QStringLiteral("Eigenes 1"), QStringLiteral("Own 1")}}),
                     std::nullopt);
            break;
        case Speicher::Einstellungen: {
            QSettings s = einstellungen();
            s.setValue(QStringLiteral("Gewicht"), 70.5f);
            // Forces the value to disk now, since the file's bytes are read right below.
            s.sync();
            QCOMPARE(s.status(), QSettings::NoError);
            break;
        }
        }
        // Path to bytes, taken before the program starts. The later comparison therefore also
        // covers anything the start itself might write.
        QMap<QString, QByteArray> gesichert;
        for (const QString& d : dateien(speicher))
            gesichert[d] = inhalt(d);

        // Just the objects the row needs are created. browser and rechner point into *programm,
        // and both double as flags for the retry at the end. An import needs none of them.
        std::unique_ptr<Programm> programm;
        AppController* browser = nullptr;
        std::unique_ptr<Planprogramm> plan;
        AnthroController* rechner = nullptr;
        if (speicher == Speicher::Eigene || speicher == Speicher::Einstellungen)
            programm = std::make_unique<Programm>();
        if (speicher == Speicher::Eigene)
            browser = &programm->browser();
        if (speicher == Speicher::Plan)
            plan = std::make_unique<Planprogramm>(datenbank());
        if (speicher == Speicher::Einstellungen)
            rechner = &programm->rechner();
        // The start happened without any fault, so an alert counted from here on belongs to the
        // failing save.
        QCOMPARE(m_meldungen.size(), 0);

        switch (fehler) {
        case Fehler::Schreibschutz: {
            // The preferences file lies where QSettings puts it, so its own folder has to be
            // locked rather than the data folder.
            const QString ordner = speicher == Speicher::Einstellungen
                                       ? QFileInfo(dateien(speicher)[0]).path()
                                       : Datenordner::ordner();
            if (!heim.schreibschuetzen(ordner))
                QSKIP("The folder cannot be made read-only here (root without mount).");
            break;
        }
        case Fehler::VollEingespeist:
            // The disk fills up after a few bytes: every write comes up short.
            AtomicSave::setWriterForTesting([](QSaveFile& f, QByteArrayView b) {
                // A block of 1000 bytes is answered with 40, and the save has to notice the short
                // count. A block of 40 bytes or fewer would still go through whole.
                return f.write(b.data(), std::min<qsizetype>(b.size(), 40));
            });
            break;
        case Fehler::VollDateisystem:
            QVERIFY(heim.fuellen());
            break;
        }

        // The save, as the user causes it, and what the user is told.
        QString gemeldet;
        switch (speicher) {
        case Speicher::Eigene:
            eingeben(*browser, QStringLiteral("Neues"), QStringLiteral("123"));
            // The alert for an own food is there as soon as the entry returns, unlike the one for
            // the plan below.
            QCOMPARE(m_meldungen.size(), 1);
            QCOMPARE(m_meldungen[0].icon, QMessageBox::Critical);
            gemeldet = m_meldungen[0].informativ;
            QVERIFY(programm->lebensmittel().istEigenes(QStringLiteral("Neues")));
            QVERIFY(programm->lebensmittel().eigeneliste().contains(QStringLiteral("Neues")));
            // The new food stays in memory although it did not reach the disk: one more than
            // vorher holds.
            QCOMPARE(programm->lebensmittel().eigene().size(), vorher.size() + 1);
            break;
        case Speicher::Plan:
            plan->plan.anhaengen(QStringLiteral("Brot"));
            // The plan is saved later, through the event loop, so this waits for the alert.
            QTRY_COMPARE(m_meldungen.size(), 1);
            gemeldet = m_meldungen[0].informativ;
            QCOMPARE(plannamen(plan->plan), (QStringList{"Apfel", "Brot"}));
            // 150 was read from the file saved before the fault; 100 is the amount a newly added
            // food gets.
            QCOMPARE(planmengen(plan->plan), (QList<float>{150, 100}));
            break;
        case Speicher::Import:
            // An import reports its failure by exception and not by an alert. QFAIL is reached
            // only if nothing was thrown.
            try {
                SchweizerImport::dateiEinrichten(QStringLiteral(TAFELRAT_IMPORT_FIXTURE));
                QFAIL("the import was reported as done");
            } catch (const Importfehler& f) {
                gemeldet = f.meldung();
            }
            break;
        case Speicher::Einstellungen:
            rechner->slidergewicht(80);
            rechner->sichern();
            QCOMPARE(m_meldungen.size(), 1);
            gemeldet = m_meldungen[0].informativ;
            // The field keeps the new weight even though saving it failed.
            QCOMPARE(rechner->fenster()->gewicht->floatValue(), 80.0f);
            // Moved again, it is not told again.
            rechner->slidergewicht(81);
            rechner->sichern();
            // The second failing save stays silent, so the count is still 1.
            QCOMPARE(m_meldungen.size(), 1);
            break;
        }
        QVERIFY2(gemeldet.contains(heim.pfad()), qPrintable(gemeldet));
        // Both full-disk faults must name the missing space. For a locked folder the reason is
        // checked for the preferences alone, the other stores being held to the path.
        if (fehler != Fehler::Schreibschutz)
            QVERIFY2(gemeldet.contains(keinPlatz), qPrintable(gemeldet));
        else if (speicher == Speicher::Einstellungen)
            QVERIFY2(gemeldet.contains(QStringLiteral("nicht beschreibbar")), qPrintable(gemeldet));

        // While the fault lasts, the previous files are as they were and read as before.
        for (auto it = gesichert.cbegin(); it != gesichert.cend(); ++it)
            QCOMPARE(inhalt(it.key()), it.value());
        // Equal bytes were checked above; this reads them again the way the program does.
        switch (speicher) {
        case Speicher::Eigene:
        case Speicher::Plan: {
            const auto l = Lebensmittelspeicher::laden(dateien(speicher)[0]);
            QVERIFY(!l.fehler);
            QCOMPARE(l.daten.size(), speicher == Speicher::Eigene ? vorher.size() : 1);
            break;
        }
        case Speicher::Import: {
            // importiert and the English name together show that the database and the names file
            // both still work.
            const auto db = Lebensmittelspeicher::datenbankLaden();
            QVERIFY(db.importiert);
            QCOMPARE(db.daten.keys(), vorher.keys());
            QCOMPARE(db.englischerName(QStringLiteral("Eigenes 1")), QStringLiteral("Own 1"));
            break;
        }
        case Speicher::Einstellungen:
            // Looks at the bytes taken before the fault, which the loop above found equal to the
            // file. It makes sure that they really held the old weight.
            QVERIFY(gesichert.first().contains("Gewicht=70.5"));
            break;
        }

        // Once the fault is gone, the next save succeeds with what memory kept.
        heim.schreibschutzAufheben();
        heim.leeren();
        // cleanup() would come too late, as the saves below already need the normal writer.
        AtomicSave::setWriterForTesting({});
        // "Neues" is still in memory, so entering it again replaces it and the file gains one
        // food, not two.
        if (browser) {
            eingeben(*browser, QStringLiteral("Neues"), QStringLiteral("123"));
            QCOMPARE(Lebensmittelspeicher::laden(dateien(speicher)[0]).daten.size(),
                     vorher.size() + 1);
        }
        // 82 differs from the values tried during the fault, so finding it in the file proves that
        // this save wrote it.
        if (rechner) {
            rechner->slidergewicht(82);
            rechner->sichern();
            QVERIFY(inhalt(dateien(speicher)[0]).contains("Gewicht=82"));
        }
    }
};

QTEST_MAIN(Schreibfehlertest)
#include "tst_schreibfehler.moc"
