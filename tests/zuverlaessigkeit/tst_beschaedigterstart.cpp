// Start-up with one store file damaged in each way a file gets damaged or mistaken: the program
// starts, says once what it set aside and keeps the file under the new name, loses nothing of
// the other stores, and starts the next time without a word.
#include "AnthroController.h"
#include "AppController.h"
#include "Programm.h"
#include "ArchiveWriter.h"
#include "Datenordner.h"
#include "Importinstallation.h"
#include "Koerperwerte.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Planprogramm.h"
#include "Testdaten.h"
#include "Testheim.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

#include <limits>

using namespace Testdaten;

namespace {

// The store whose file a row damages. The first three are combined with all of Schaden. Namen and
// Einstellungen appear with random bytes alone, and there the test expects no alert and nothing
// set aside.
enum class Speicher { Eigene, Plan, Import, Namen, Einstellungen };
// How the damaged bytes come about. beschaedigt() builds them from a good store, except that
// HundertMegabyte leaves the bytes good and the test stretches the file after writing it.
enum class Schaden {
    Leer,
    Abgeschnitten,
    Zufall,
    FremdesArchiv,
    KeineLebensmittel,
    NaN,
    Unendlich,
    HundertMegabyte
};

// Saved afresh for each row and compared by its keys after the start, so both constants serve as
// input and as expected result.
const Lebensmittelverzeichnis guteEigene = eigene(3);
// "Brot" comes first in key order, which matters for the NaN and infinity rows: they spoil the
// first entry, so "Eigenes 2" is the one expected to survive.
const Lebensmittelverzeichnis guterPlan = {
    {QStringLiteral("Brot"), lebensmittel(QStringLiteral("Brot"), 150)},
    {QStringLiteral("Eigenes 2"), lebensmittel(QStringLiteral("Eigenes 2"), 80)}};

// Gives the one file of a store that gets damaged. Both tests call it after their Testheim exists
// and has been found valid.
QString pfad(Speicher s) {
    switch (s) {
    case Speicher::Eigene:
        return *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
    case Speicher::Plan:
        return *Datenordner::pathForDataFile(QStringLiteral("plandaten"));
    case Speicher::Import:
        return Datenordner::importierteDatenbank();
    case Speicher::Namen:
        return Datenordner::importierteNamen();
    case Speicher::Einstellungen:
        // The object is made just to ask Qt where it keeps the preferences of this organisation
        // and application.
        return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")).fileName();
    }
    return {};
}

// The result is written over the good file and, for the rows that set a file aside, compared byte
// for byte with the kept one later.
QByteArray beschaedigt(Schaden schaden, const Lebensmittelverzeichnis& gut) {
    const QByteArray bytes = Lebensmittelarchiv::schreiben(gut);
    switch (schaden) {
    case Schaden::Leer:
        return {};
    case Schaden::Abgeschnitten:
        return bytes.left(bytes.size() / 2);
    case Schaden::Zufall: {
        // The fixed seed yields the same 4096 bytes on each run, so a failure can be repeated.
        QRandomGenerator zufall(1234);
        // Leaving the bytes uninitialised is fine because the loop below assigns all of them.
        QByteArray b(4096, Qt::Uninitialized);
        for (char& c : b)
            c = char(zufall.bounded(256));
        return b;
    }
    case Schaden::FremdesArchiv: {
        // A valid archive of another program: its root is an array.
        typedstream::Archive a = Lebensmittelarchiv::einpacken(gut);
        // The name is changed in the unpacked table and the archive written anew. Patching the
        // finished bytes would not do: "NSMutableDictionary" has 19 characters and
        // "NSMutableArray" 14, so what follows would shift.
        for (auto& e : a.table)
            if (e.kind == typedstream::TableEntry::Kind::Class && e.name == "NSMutableDictionary")
                e.name = "NSMutableArray";
        return typedstream::ArchiveWriter::write(a);
    }
    case Schaden::KeineLebensmittel: {
        // A dictionary whose values are strings, not food records.
        typedstream::Archive a = Lebensmittelarchiv::einpacken(gut);
        // The first value of the first group refers to the root object. The reference is taken
        // with auto&, so the changes below land in the archive that is written.
        auto& gruppen = a.entry(a.groups.front().values.front().ref).groups;
        // Keys sit at odd indices and their values at the even ones from 2 on, index 0 being
        // neither. Group 2 therefore takes the reference of group 1, group 4 that of group 3, and
        // each key becomes its own value.
        for (size_t i = 2; i < gruppen.size(); i += 2)
            gruppen[i].values.front() = gruppen[i - 1].values.front();
        return typedstream::ArchiveWriter::write(a);
    }
    case Schaden::NaN:
    case Schaden::Unendlich: {
        // Works on a copy and spoils one number of the first entry. The archive stays well formed
        // and the other entries stay good, which lets the test tell the loss of one entry from the
        // loss of the store.
        Lebensmittelverzeichnis v = gut;
        v.begin()->setfett(schaden == Schaden::NaN ? std::numeric_limits<float>::quiet_NaN()
                                                   : std::numeric_limits<float>::infinity());
        return Lebensmittelarchiv::schreiben(v);
    }
    case Schaden::HundertMegabyte:
        return bytes; // made large on disk
    }
    return bytes;
}

} // namespace

// m_meldungen collects the alerts of one row across both of its starts, so its size is the total
// the user has seen so far.
class BeschaedigterStarttest : public QObject {
    Q_OBJECT
    QList<Meldung::Inhalt> m_meldungen;

    // What one start has read, as plain copies that outlive the Programm they came from.
    struct Stand {
        QStringList eigene;
        QStringList plan;
        bool importiert = false;
        int datenbank = 0;
    };
    // Programm is a local object and is destroyed on return, so a second call begins again from
    // the files. The plan module has to be opened before the plan is read.
    Stand starten() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        c.Planmoduloeffnen();
        // importiert needs both "Apfel" and exactly five entries. That tells the small imported
        // database from the built-in one, which is expected to hold more than 100 foods.
        return {programm_c.lebensmittel().eigeneliste(), plannamen(programm_c.tagesplan()),
                programm_c.lebensmittel().datenbank().contains(QStringLiteral("Apfel")) && programm_c.lebensmittel().datenbank().size() == 5,
                int(programm_c.lebensmittel().datenbank().size())};
    }

private slots:
    // Qt Test calls this before each data row, so the alert count starts at 0. The handler answers
    // in place of a dialog, and no row waits for a click.
    void init() {
        m_meldungen.clear();
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
    }

    // Three stores times eight kinds of damage give 24 rows, and the two lenient ones below make
    // 26.
    void startMitBeschaedigterDatei_data() {
        QTest::addColumn<Speicher>("speicher");
        QTest::addColumn<Schaden>("schaden");
        const std::pair<const char*, Speicher> speicher[] = {
            {"own foods", Speicher::Eigene},
            {"plan", Speicher::Plan},
            {"imported database", Speicher::Import}};
        const std::pair<const char*, Schaden> schaeden[] = {
            {"empty", Schaden::Leer},
            {"truncated", Schaden::Abgeschnitten},
            {"random bytes", Schaden::Zufall},
            {"foreign archive", Schaden::FremdesArchiv},
            {"dictionary of non-food values", Schaden::KeineLebensmittel},
            {"NaN value", Schaden::NaN},
            {"infinite value", Schaden::Unendlich},
            {"100 MB", Schaden::HundertMegabyte}};
        for (const auto& [sname, s] : speicher)
            for (const auto& [dname, d] : schaeden)
                QTest::addRow("%s, %s", sname, dname) << s << d;
        // These are read leniently: garbage in them loses no food and is not told.
        QTest::newRow("names file, random bytes") << Speicher::Namen << Schaden::Zufall;
        QTest::newRow("preferences, random bytes") << Speicher::Einstellungen << Schaden::Zufall;
    }
    void startMitBeschaedigterDatei() {
        QFETCH(Speicher, speicher);
        QFETCH(Schaden, schaden);
        Testheim heim;
        QVERIFY(heim.gueltig());
        // All the stores are filled with good data first, so that the checks after the start can
        // show that the undamaged ones lost nothing.
        QCOMPARE(Lebensmittelspeicher::eigeneSpeichern(guteEigene), std::nullopt);
        QCOMPARE(Lebensmittelspeicher::speichern(guterPlan, pfad(Speicher::Plan)), std::nullopt);
        QCOMPARE(Importinstallation::einrichten(
                     datenbank(), {{QStringLiteral("Apfel"), QStringLiteral("Apple")}}),
                 std::nullopt);

        // Names and preferences fall through to datenbank() here. That has no effect on their
        // rows, since random bytes do not depend on the store passed in.
        const Lebensmittelverzeichnis gut = speicher == Speicher::Eigene ? guteEigene
                                            : speicher == Speicher::Plan ? guterPlan
                                                                         : datenbank();
        const QByteArray bytes = beschaedigt(schaden, gut);
        // The folder of the file may not exist yet, as nothing has been saved to the preferences
        // in this home. mkpath also succeeds when the folder is already there.
        QDir().mkpath(QFileInfo(pfad(speicher)).path());
        QVERIFY(schreibe(pfad(speicher), bytes));
        // Stretching appends zeros, so the file starts with a complete good archive and is
        // 104857600 bytes long.
        if (schaden == Schaden::HundertMegabyte)
            QVERIFY(QFile(pfad(speicher)).resize(100 * 1024 * 1024)); // sparse: no disk used

        const Stand erster = starten();
        const bool nachsichtig = speicher == Speicher::Namen || speicher == Speicher::Einstellungen;
        // A plan record with a value that is no number costs that entry alone.
        const bool eintragsweise = speicher == Speicher::Plan &&
                                   (schaden == Schaden::NaN || schaden == Schaden::Unendlich);
        // One alert is expected even where a single plan entry is dropped and the rest is read.
        QCOMPARE(m_meldungen.size(), nachsichtig ? 0 : 1);
        // Nothing else is lost.
        QCOMPARE(erster.eigene, speicher == Speicher::Eigene ? QStringList() : guteEigene.keys());
        // With "Brot" made NaN, keys() is {"Brot", "Eigenes 2"} and mid(1) leaves {"Eigenes 2"}.
        // Any other damage to the plan file empties the plan.
        QCOMPARE(erster.plan, eintragsweise                ? guterPlan.keys().mid(1)
                              : speicher == Speicher::Plan ? QStringList()
                                                           : guterPlan.keys());
        QCOMPARE(erster.importiert, speicher != Speicher::Import);
        // Without a readable import the start falls back to the built-in foods rather than to an
        // empty database.
        if (speicher == Speicher::Import)
            QVERIFY(erster.datenbank > 100); // the built-in foods
        if (nachsichtig)
            return;

        // The file is kept under its new name, as it was, and the alert says where.
        const QString gesichert =
            (speicher == Speicher::Import ? Datenordner::ordner() + QStringLiteral("Import")
                                          : pfad(speicher)) +
            QStringLiteral(".unlesbar-") + QDate::currentDate().toString(Qt::ISODate);
        const QString meldung = m_meldungen[0].text + m_meldungen[0].informativ;
        QVERIFY2(meldung.contains(gesichert), qPrintable(meldung));
        // For an import the whole folder is renamed and the database keeps its own name inside it.
        // The other stores have just their one file renamed.
        const QString datei = speicher == Speicher::Import
                                  ? gesichert + QStringLiteral("/DatabaseIII.daten")
                                  : gesichert;
        // The large file is checked by its size alone, the others byte for byte.
        if (schaden == Schaden::HundertMegabyte)
            QCOMPARE(QFileInfo(datei).size(), 100 * 1024 * 1024);
        else
            QCOMPARE(inhalt(datei), bytes);
        // Where entries were read, the file holds them now.
        QCOMPARE(QFile::exists(pfad(speicher)), eintragsweise);

        const Stand zweiter = starten();
        // The list was not cleared between the starts, so a total of 1 means that the second one
        // raised no alert.
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(zweiter.eigene, erster.eigene);
        QCOMPARE(zweiter.plan, erster.plan);
    }

    // A damaged file in a folder where it cannot be renamed: the alert names it and says it is
    // kept; no save of the run writes over it, even once the folder can be written again.
    void nichtBeiseitezulegen_data() {
        QTest::addColumn<Speicher>("speicher");
        QTest::newRow("own foods") << Speicher::Eigene;
        QTest::newRow("plan") << Speicher::Plan;
    }
    void nichtBeiseitezulegen() {
        QFETCH(Speicher, speicher);
        Testheim heim(4 * 1024 * 1024);
        QVERIFY(heim.gueltig());
        // These bytes are also the expected content at the very end.
        QVERIFY(schreibe(pfad(speicher), "kein Archiv"));
        // The order matters: the bad file must be written before the folder is locked, and the
        // program started after it, so that setting the file aside fails during the start.
        if (!heim.schreibschuetzen(Datenordner::ordner()))
            QSKIP("The folder cannot be made read-only here (root without mount).");
        Programm programm_c;
        AppController& c = programm_c.browser();
        c.Planmoduloeffnen();
        Tagesplan* plan = &programm_c.tagesplan();
        QCOMPARE(m_meldungen.size(), 1);
        const QString meldung = m_meldungen[0].text + m_meldungen[0].informativ;
        QVERIFY2(meldung.contains(pfad(speicher)), qPrintable(meldung));
        QVERIFY2(meldung.contains(QStringLiteral("nicht überschrieben")), qPrintable(meldung));

        // From here on the folder would accept a write. If the file still stays unchanged, that is
        // due to the program and not to the lock.
        heim.schreibschutzAufheben();
        if (speicher == Speicher::Eigene) {
            eingeben(c, QStringLiteral("Neues"), QStringLiteral("100"));
            QVERIFY(programm_c.lebensmittel().eigene().contains(QStringLiteral("Neues")));
        } else {
            // The plan file could not be read, so the plan starts empty and holds exactly this one
            // name afterwards.
            plan->anhaengen(programm_c.lebensmittel().datenbankliste().schluessel.front());
            QCOMPARE(plannamen(*plan), QStringList{programm_c.lebensmittel().datenbankliste().schluessel.front()});
        }
        // The alert for a refused save may come through the event loop, so this waits for it
        // instead of checking at once.
        QTRY_COMPARE(m_meldungen.size(), 2);
        QVERIFY2(m_meldungen[1].informativ.contains(pfad(speicher)),
                 qPrintable(m_meldungen[1].informativ));
        QCOMPARE(inhalt(pfad(speicher)), QByteArray("kein Archiv"));
    }
};

QTEST_MAIN(BeschaedigterStarttest)
#include "tst_beschaedigterstart.moc"
