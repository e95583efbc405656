// The data folder and the food files on disk.
#include "AtomicSave.h"
#include "Datenordner.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"

#include <QCollator>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

Lebensmittelverzeichnis zweiLebensmittel() {
    Datenmodul a;
    a.setName(QStringLiteral("Mein Müsli"));
    a.setkal(380);
    a.setprotein(11.5f);
    a.setuebergewicht(QStringLiteral("+"));
    Datenmodul b;
    b.setName(QStringLiteral("brot"));
    b.setkh(41.25f);
    return {{*a.name(), a}, {*b.name(), b}};
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class Lebensmittelspeichertest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void init() {
        // Every case starts in a fresh, not yet existing data home with missing parents.
        QVERIFY(m_home.isValid());
        const QString xdg =
            m_home.path() + QStringLiteral("/%1/share").arg(QTest::currentTestFunction());
        qputenv("XDG_DATA_HOME", xdg.toUtf8());
    }

    void dataFileKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::newRow("own foods") << "customdaten"
                                   << "TafelratCustomnutr.daten";
        QTest::newRow("plan") << "plandaten"
                              << "TafelratPlanmod.daten";
        QTest::newRow("other case") << "Customdaten"
                                    << "";
        QTest::newRow("trailing blank") << "customdaten "
                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void dataFileKeys() {
        QFETCH(QString, key);
        QFETCH(QString, file);
        const auto path = Datenordner::pathForDataFile(key);
        QCOMPARE(path.has_value(), !file.isEmpty());
        if (path)
            QCOMPARE(*path, Datenordner::ordner() + file);
        // The folder exists afterwards, parents included, whatever the key.
        QVERIFY(QDir(Datenordner::ordner()).exists());
        QVERIFY(Datenordner::ordner().endsWith(QLatin1String("/share/Tafelrat/")));
    }

    void savedFoodsComeBack() {
        QCOMPARE(Lebensmittelspeicher::eigeneSpeichern(zweiLebensmittel()), std::nullopt);
        const auto l = Lebensmittelspeicher::laden(
            *Datenordner::pathForDataFile(QStringLiteral("customdaten")));
        QVERIFY(!l.fehler);
        QCOMPARE(l.daten.keys(), zweiLebensmittel().keys());
        QCOMPARE(l.daten[QStringLiteral("Mein Müsli")].protein(), 11.5f);
        QCOMPARE(l.daten[QStringLiteral("Mein Müsli")].uebergewicht(), std::optional<QString>("+"));
    }

    void missingFileIsEmptyWithoutError() {
        const auto l = Lebensmittelspeicher::ladenOderBeiseitelegen(
            *Datenordner::pathForDataFile(QStringLiteral("customdaten")));
        QVERIFY(l.daten.isEmpty());
        QVERIFY(!l.fehler);
        QVERIFY(!l.beiseitegelegtNach);
    }

    void unreadableFileIsMovedAsideNotOverwritten() {
        const QString path = *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        const QByteArray damaged = Lebensmittelarchiv::schreiben(zweiLebensmittel()).left(100);
        schreibe(path, damaged);
        const auto l = Lebensmittelspeicher::ladenOderBeiseitelegen(path);
        QVERIFY(l.daten.isEmpty());
        QVERIFY(l.fehler);
        const QString first =
            path + QStringLiteral(".unlesbar-") + QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(l.beiseitegelegtNach, first);
        QCOMPARE(contents(first), damaged);
        QVERIFY(!QFile::exists(path));
        QVERIFY(Lebensmittelspeicher::verbleib(path, l).contains(first));

        // A second and a third damaged file the same day get names of their own.
        schreibe(path, "nonsense");
        QCOMPARE(Lebensmittelspeicher::ladenOderBeiseitelegen(path).beiseitegelegtNach,
                 first + QStringLiteral("-2"));
        schreibe(path, "more nonsense");
        QCOMPARE(Lebensmittelspeicher::ladenOderBeiseitelegen(path).beiseitegelegtNach,
                 first + QStringLiteral("-3"));
        QCOMPARE(contents(first), damaged);
        QCOMPARE(contents(first + QStringLiteral("-2")), QByteArray("nonsense"));
    }

    void fileThatCannotBeMovedAsideIsNeverOverwritten() {
        // So long a name that no longer one can be made beside it: the rename fails, root or not.
        Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        const QString path = Datenordner::ordner() + QString(250, QLatin1Char('u'));
        schreibe(path, "not a food file");
        const auto l = Lebensmittelspeicher::ladenOderBeiseitelegen(path);
        QVERIFY(l.fehler);
        QVERIFY(!l.beiseitegelegtNach);
        QVERIFY(l.nichtBeiseitegelegt);
        QVERIFY(!l.schonGemeldet);
        QVERIFY(Lebensmittelspeicher::verbleib(path, l).contains(path));

        const auto why = Lebensmittelspeicher::speichern(zweiLebensmittel(), path);
        QVERIFY(why);
        QCOMPARE(contents(path), QByteArray("not a food file"));

        // Read again in the same run (by the plan window): the user was told already.
        const auto again = Lebensmittelspeicher::ladenOderBeiseitelegen(path);
        QVERIFY(again.fehler);
        QVERIFY(again.schonGemeldet);
        QCOMPARE(again.nichtBeiseitegelegt, l.nichtBeiseitegelegt);
        // Other files are saved as ever.
        QCOMPARE(Lebensmittelspeicher::eigeneSpeichern(zweiLebensmittel()), std::nullopt);
    }

    void impossibleContentsAreUnreadable_data() {
        QTest::addColumn<QByteArray>("bytes");
        Lebensmittelverzeichnis nan = zweiLebensmittel();
        nan[QStringLiteral("brot")].setfe(std::numeric_limits<float>::quiet_NaN());
        Lebensmittelverzeichnis inf = zweiLebensmittel();
        inf[QStringLiteral("brot")].setkal(-std::numeric_limits<float>::infinity());
        QTest::newRow("NaN") << Lebensmittelarchiv::schreiben(nan);
        QTest::newRow("infinity") << Lebensmittelarchiv::schreiben(inf);
    }
    void impossibleContentsAreUnreadable() {
        QFETCH(QByteArray, bytes);
        const QString path = *Datenordner::pathForDataFile(QStringLiteral("plandaten"));
        schreibe(path, bytes);
        const auto l = Lebensmittelspeicher::laden(path);
        QVERIFY(l.fehler);
        QVERIFY(l.daten.isEmpty());
    }

    void tooLargeIsRefusedWithTheLimit() {
        // Valid at the start, but beyond the size any store can write: a sparse file, so that the
        // test takes no disk space.
        const QString path = *Datenordner::pathForDataFile(QStringLiteral("plandaten"));
        schreibe(path, Lebensmittelarchiv::schreiben(zweiLebensmittel()));
        QFile f(path);
        QVERIFY(f.resize(Lebensmittelspeicher::groessteDatei + 1));
        const auto l = Lebensmittelspeicher::laden(path);
        QVERIFY(l.daten.isEmpty());
        QCOMPARE(l.fehler, QStringLiteral("Die Datei ist größer als 512 MB"));
    }

    void fullDiskIsNamed() {
        // The disk fills up after a few bytes: the write comes up short without an error.
        const QString path = *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        schreibe(path, "previous contents");
        AtomicSave::setWriterForTesting([](QSaveFile& f, QByteArrayView b) {
            return f.write(b.data(), std::min<qsizetype>(b.size(), 10));
        });
        const auto why = Lebensmittelspeicher::speichern(zweiLebensmittel(), path);
        AtomicSave::setWriterForTesting({});
        QCOMPARE(why, QStringLiteral("Kein Speicherplatz mehr"));
        QCOMPARE(contents(path), QByteArray("previous contents"));
        QCOMPARE(Lebensmittelspeicher::speichern(zweiLebensmittel(), path), std::nullopt);
    }

    void failedSaveReportsAndKeepsOldFile() {
        // A file whose name is as long as the file system allows: it can be written in place, but
        // the temporary file of an atomic save cannot be created beside it, root or not.
        Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        const QString path = Datenordner::ordner() + QString(255, QLatin1Char('x'));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("previous contents");
        }
        const auto why = Lebensmittelspeicher::speichern(zweiLebensmittel(), path);
        QVERIFY(why.has_value());
        QVERIFY(!why->isEmpty());
        QCOMPARE(contents(path), QByteArray("previous contents"));
    }

    void saveIntoMissingFolderFails() {
        const auto why = Lebensmittelspeicher::speichern(
            zweiLebensmittel(), m_home.path() + QStringLiteral("/gibt/es/nicht/datei.daten"));
        QVERIFY(why.has_value());
    }

    void importedNamesAreReadOnlyWhenAskedFor() {
        QDir().mkpath(QFileInfo(Datenordner::importierteDatenbank()).path());
        QFile db(Datenordner::importierteDatenbank());
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.write(Lebensmittelarchiv::schreiben(zweiLebensmittel()));
        db.close();
        QFile namen(Datenordner::importierteNamen());
        QVERIFY(namen.open(QIODevice::WriteOnly));
        // Out of order, a CRLF line, a line without a name, a key the database lacks, a name
        // with a tab, no line end at the end.
        namen.write("brot\tBread\r\nohne Tabulator\nFremd\tStranger\n"
                    "Mein M\xc3\xbcsli\tMy muesli\twith tab");
        namen.close();

        const auto englisch = Lebensmittelspeicher::datenbankLaden(true);
        QVERIFY(englisch.importiert);
        QCOMPARE(
            englisch.englischeNamenNachSchluessel(),
            (QHash<QString, QString>{{"brot", "Bread"}, {"Mein Müsli", "My muesli\twith tab"}}));
        // The list takes the names in the file's order where it can and looks up the rest.
        setLebensmittelnamen(englisch.englischeNamenNachSchluessel());
        const auto liste =
            Lebensmittelspeicher::datenbankliste(englisch, lokalisiert, QLocale(QLocale::English));
        setLebensmittelnamen({});
        QCOMPARE(liste.schluessel, (QStringList{"brot", "Mein Müsli"}));
        QCOMPARE(liste.angezeigt, (QStringList{"Bread", "My muesli\twith tab"}));

        const auto deutsch = Lebensmittelspeicher::datenbankLaden(false);
        QVERIFY(deutsch.importiert);
        QCOMPARE(deutsch.daten.size(), 2);
        QVERIFY(deutsch.englischeNamen.isEmpty());
    }

    void databaseOrderFollowsShownNames() {
        // Keys sort by their localisations; equal localisations keep the case-insensitive key
        // order; a key without a localisation stands for itself.
        const QHash<QString, QString> uebersetzung{
            {"Zwiebel", "Onion"}, {"Apfel", "Apple"}, {"Birne", "Pear"}, {"apfelmus", "Apple"}};
        auto lokal = [&](const QString& k) { return uebersetzung.value(k, k); };
        const auto liste = Lebensmittelspeicher::datenbankliste(
            {"Zwiebel", "Birne", "apfelmus", "Apfel", "Karotte"}, lokal, QLocale(QLocale::English));
        QCOMPARE(liste.schluessel,
                 (QStringList{"Apfel", "apfelmus", "Karotte", "Zwiebel", "Birne"}));
        QCOMPARE(liste.angezeigt, (QStringList{"Apple", "Apple", "Karotte", "Onion", "Pear"}));
    }

    void databaseOrderUsesLocaleCollation() {
        auto selbst = [](const QString& k) { return k; };
        const auto liste = Lebensmittelspeicher::datenbankliste(
            {"Zucker", "Äpfel", "apfel", "Orange"}, selbst, QLocale(QLocale::German));
        QCOMPARE(liste.schluessel, (QStringList{"apfel", "Äpfel", "Orange", "Zucker"}));
    }

    // The list was built by two sorts, a case-insensitive one of the keys and then a stable one
    // by shown name; it is now built by one. On a large mixed sample, given in key order as the
    // database gives it, both give the same list. (Keys equal but for case the first sort left in
    // no defined order; they are left out here and keep their key order, below.)
    void databaseOrderIsTheOrderOfTheTwoSorts_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("uebersetzt");
        QTest::newRow("German") << QLocale(QLocale::German) << false;
        QTest::newRow("English names") << QLocale(QLocale::English) << true;
        QTest::newRow("Swedish collation") << QLocale(QLocale::Swedish) << false;
    }
    void databaseOrderIsTheOrderOfTheTwoSorts() {
        QFETCH(QLocale, locale);
        QFETCH(bool, uebersetzt);
        const QStringList teile = {"Apfel", "apfel",  "Äpfel",  "äpfel",   "Birne", "BIRNE", "Öl",
                                   "Ol",    "Zucker", "Straße", "strasse", "Ähre",  "Aal",   "1a",
                                   "Ei",    "ei",     "Éclair", "Oel",     "Å",     "Z"};
        const QStringList zusaetze = {"",   ", roh", ", gekocht", " (Konserve)",
                                      " 2", " 10",   "-Saft",     " extra"};
        QMap<QString, QString> sortiert; // key order, as the database's keys come
        QSet<QString> gefaltet;
        for (const QString& t : teile)
            for (const QString& z : zusaetze)
                for (const QString& u : teile.mid(0, 6))
                    if (const QString k = t + z + QLatin1Char(' ') + u;
                        !gefaltet.contains(k.toCaseFolded())) {
                        gefaltet.insert(k.toCaseFolded());
                        sortiert.insert(k, k);
                    }
        const QStringList keys = sortiert.keys();
        // Many keys share a shown name, so that the order among them shows.
        auto lokal = [uebersetzt](const QString& k) {
            return uebersetzt ? QStringLiteral("Food %1").arg(k.size() % 7) : k;
        };

        QStringList bisher = keys;
        std::sort(bisher.begin(), bisher.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(bisher.begin(), bisher.end(), [&](const QString& a, const QString& b) {
            return collator.compare(lokal(a), lokal(b)) < 0;
        });

        QCOMPARE(Lebensmittelspeicher::datenbankliste(keys, lokal, locale).schluessel, bisher);
    }

    void keysEqualButForCaseKeepTheirOrder() {
        auto selbst = [](const QString& k) { return k; };
        const QStringList keys = {"APFEL", "Apfel", "Birne", "apfel"};
        QCOMPARE(
            Lebensmittelspeicher::datenbankliste(keys, selbst, QLocale(QLocale::German)).schluessel,
            (QStringList{"APFEL", "Apfel", "apfel", "Birne"}));
    }

    void ownOrderIsCaseInsensitive() {
        QCOMPARE(Lebensmittelspeicher::eigeneReihenfolge({"b", "A", "c", "B"}),
                 (QStringList{"A", "b", "B", "c"}));
    }
};

QTEST_GUILESS_MAIN(Lebensmittelspeichertest)
#include "tst_lebensmittelspeicher.moc"
