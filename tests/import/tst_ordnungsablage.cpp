// The order of a large imported database's names, kept beside it: a start takes it only while it
// fits the database, the names shown and the locale, and whatever the file holds the list is the
// one collating would give.
#include "Importablage.h"
#include "Importinstallation.h"
#include "Lebensmittelspeicher.h"
#include "Ordnungsablage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Enough foods for their order to be kept; names whose collation order is not their key order
// (umlauts, case, accents), some alike but for case.
Lebensmittelverzeichnis foods() {
    const QStringList stamm = {u"Äpfel"_s, u"apfel"_s, u"Zucker"_s, u"Öl"_s,    u"oel"_s,
                               u"Crème"_s, u"creme"_s, u"Brot"_s,   u"ÉCLAIR"_s};
    Lebensmittelverzeichnis daten;
    for (int i = 0; i < 12000; ++i) {
        const QString key = stamm[i % stamm.size()] + u' ' + QString::number(i / 7);
        Datenmodul d;
        d.setName(key);
        daten.insert(key, d);
    }
    return daten;
}

QString unveraendert(const QString& key) {
    return key;
}

void schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class OrdnungsablageTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    Lebensmittelspeicher::Datenbank db;
    Lebensmittelspeicher::Datenbankliste frisch; // what collating gives
    const QLocale deutsch{QLocale::German, QLocale::Germany};
    QString pfad;

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QCOMPARE(Importinstallation::einrichten(foods(), {}), std::nullopt);
        db = Lebensmittelspeicher::datenbankLaden(false);
        QVERIFY(db.importiert);
        frisch = Lebensmittelspeicher::datenbankliste(db.daten.keys(), unveraendert, deutsch);
        QVERIFY(frisch.schluessel != db.daten.keys());
        pfad = Importablage::ordnung(deutsch.bcp47Name());
    }

    void init() { QFile::remove(pfad); }

    void wirdAngelegtUndGenommen() {
        const auto erste = Lebensmittelspeicher::datenbankliste(db, unveraendert, deutsch);
        QCOMPARE(erste.schluessel, frisch.schluessel);
        QCOMPARE(erste.stelle, frisch.stelle);
        const QByteArray gespeichert = inhalt(pfad);
        QVERIFY(!gespeichert.isEmpty());
        const auto zweite = Lebensmittelspeicher::datenbankliste(db, unveraendert, deutsch);
        QCOMPARE(zweite.schluessel, frisch.schluessel);
        QCOMPARE(zweite.angezeigt, frisch.angezeigt);
        QCOMPARE(zweite.stelle, frisch.stelle);
        QCOMPARE(inhalt(pfad), gespeichert);
    }

    // Whatever lies there, the list is the collated one, and the file is made again.
    void unpassendeDateiWirdErsetzt_data() {
        QTest::addColumn<QString>("fall");
        for (const char* fall : {"truncated", "one byte changed", "empty", "other names",
                                 "other locale", "wrong order, well formed", "not a permutation"})
            QTest::newRow(fall) << QString::fromLatin1(fall);
    }
    void unpassendeDateiWirdErsetzt() {
        QFETCH(QString, fall);
        Lebensmittelspeicher::datenbankliste(db, unveraendert, deutsch);
        const QByteArray gut = inhalt(pfad);
        const QStringList keys = db.daten.keys();
        const quint64 pruefwert = Ordnungsablage::pruefwert(keys, keys, deutsch);
        std::vector<qsizetype> reihe = frisch.stelle;
        if (fall == u"truncated"_s) {
            schreibe(pfad, gut.chopped(5));
        } else if (fall == u"one byte changed"_s) {
            QByteArray b = gut;
            b[b.size() / 2] = char(b[b.size() / 2] ^ 1);
            schreibe(pfad, b);
        } else if (fall == u"empty"_s) {
            schreibe(pfad, {});
        } else if (fall == u"other names"_s) {
            QStringList andere = keys;
            andere[0] += u'x';
            Ordnungsablage::schreiben(pfad, Ordnungsablage::pruefwert(keys, andere, deutsch),
                                      reihe);
        } else if (fall == u"other locale"_s) {
            Ordnungsablage::schreiben(pfad, Ordnungsablage::pruefwert(keys, keys, QLocale::c()),
                                      reihe);
        } else if (fall == u"wrong order, well formed"_s) {
            // As a collation that changed under a kept file would leave it.
            std::reverse(reihe.begin(), reihe.end());
            Ordnungsablage::schreiben(pfad, pruefwert, reihe);
        } else {
            reihe[1] = reihe[0];
            Ordnungsablage::schreiben(pfad, pruefwert, reihe);
        }
        QVERIFY(inhalt(pfad) != gut);

        const auto liste = Lebensmittelspeicher::datenbankliste(db, unveraendert, deutsch);
        QCOMPARE(liste.schluessel, frisch.schluessel);
        QCOMPARE(liste.stelle, frisch.stelle);
        QCOMPARE(inhalt(pfad), gut);
    }

    // An import brings its own order: the previous one's file goes with the previous import.
    void neuerImportNimmtDieAlteOrdnungNichtMit() {
        Lebensmittelspeicher::datenbankliste(db, unveraendert, deutsch);
        QVERIFY(QFileInfo::exists(pfad));
        QCOMPARE(Importinstallation::einrichten(foods(), {}), std::nullopt);
        QVERIFY(!QFileInfo::exists(pfad));
    }
};

QTEST_GUILESS_MAIN(OrdnungsablageTest)
#include "tst_ordnungsablage.moc"
