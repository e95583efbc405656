// Every print job printed to PDF, read back page by page with pdftotext.
//
// With TAFELRAT_DRUCKE set to a folder the PDFs are kept there (docs/drucken.md renders its
// pictures from them).
#include "AppController.h"
#include "Druckausgabe.h"
#include "Hauptfenster.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Meldung.h"
#include "Pdfseiten.h"
#include "Plandruck.h"
#include "Planmodulprint.h"
#include "Programm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Runs the print jobs without a printer or a dialog and checks the text that ends up on paper.
// initTestCase fills two food directories and installs two hooks: one sends each job straight to a
// PDF, the other answers the question of what to print. A test names its file with druckenNach,
// starts the job and reads the pages back with seiten, or measures positions with woerter. The
// hooks read the members of the test object when they are called, so target file, page range and
// answer must be set before the job starts.
struct Naehrwerte {
    float kal, protein, fett, kh, bs, chol, na, ka, ca, ph, ma, fe, vita, b1, b2, b6, vitc;
};

// Builds a food from values per 100 g. The values are assigned by position, so their order here
// must be that of Datenmodul::Feld; too many fail to compile, but a swapped pair goes unnoticed.
// The string kennzeichen is read by index and needs at least AnzahlKennzeichen characters, one for
// each mark.
Datenmodul lebensmittel(const QString& name, const Naehrwerte& n, const char* kennzeichen) {
    Datenmodul d;
    d.setName(name);
    const std::array<float, Datenmodul::AnzahlFelder> werte{
        n.kal, n.protein, n.fett, n.kh,   n.bs, n.chol, n.na, n.ka,  n.ca,
        n.ph,  n.ma,      n.fe,   n.vita, n.b1, n.b2,   n.b6, n.vitc};
    for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
        d.setWert(Datenmodul::Feld(i), werte[size_t(i)]);
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        d.setKennzeichen(Datenmodul::Kennzeichen(k), QString(QLatin1Char(kennzeichen[k])));
    return d;
}

// Where pdftotext finds the word on the pages, in PDF points.
QList<QRectF> woerter(const QString& datei, const QString& wort) {
    QProcess p;
    // With -bbox the tool writes one word element with its corner coordinates for each word,
    // measured from the top left of the page, so a smaller top() means higher up. If the tool
    // yields nothing the list stays empty, and the callers notice by its size.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
    p.waitForFinished(30000);
    static const QRegularExpression eintrag(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<QRectF> orte;
    for (const QRegularExpressionMatch& m : eintrag.globalMatch(QString::fromUtf8(p.readAll())))
        if (m.captured(5) == wort)
            orte << QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    return orte;
}

} // namespace

// Qt Test runs the slots in the order they are declared, on this one object, so whatever a test
// leaves in a member reaches the next one. init clears only the messages and the job counter; the
// page range and a replaced print hook have to be put back by the test that changed them.
class Druckauftraegetest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QString m_ordner;
    QString m_datei; // where the next job prints
    // Counted by the direct print hook after the drawing, so a job shown in the preview does not
    // raise it.
    int m_auftraege = 0;
    // The page range chosen in the printer dialog, 0 for all.
    int m_von = 0;
    // The last page of the range, itself included; it has no effect while m_von is 0.
    int m_bis = 0;
    QList<Meldung::Inhalt> m_meldungen;
    // Index of the button the message hook reports as pressed, counted from 0; -1 stands for no
    // choice.
    int m_antwort = 0;
    Lebensmittelverzeichnis m_datenbank;
    Lebensmittelverzeichnis m_eigene;
    Lebensmittelbestand m_bestand;

    // A day's plan over the fixture foods, with one food found nowhere.
    Druckplan tagesplan() const {
        // The six amounts add up to 1003 g. The calories are scaled from 100 g, such as 33 g of
        // Apfel at 52 kcal = 17.16, printed as 17, and add up to 944. The plan only points to
        // m_bestand, and its last member, the widget for the graphic, stays null until a test sets
        // it.
        return Druckplan{{{QStringLiteral("Haferflocken"), 150},
                          {QStringLiteral("Milch"), 250},
                          {QStringLiteral("Apfel"), 33},
                          {QStringLiteral("Vollkornbrot"), 120},
                          {QStringLiteral("Omas Gemüsesuppe"), 400},
                          {QStringLiteral("Unbekannt"), 50}},
                         &m_bestand,
                         2200,
                         nullptr};
    }

    void druckenNach(const QString& name) {
        m_datei = m_ordner + QLatin1Char('/') + name + QStringLiteral(".pdf");
        // An earlier run may have left the file in a kept folder. Without removing it, a job that
        // prints nothing would seem to have printed, and the checks for a missing file would fail.
        QFile::remove(m_datei);
    }

    // A failed reading gives an empty list, so tests check the size before they touch the first
    // page. Columns are joined by single blanks, as in "Milch 250 gr 160 kcal".
    QStringList seiten() const { return pdfSeiten(m_datei); }

    // Jobs print at once to m_datei instead of showing the preview.
    void direktDrucken() {
        // Format, file and range are set before the drawing is called, because a QPrinter does not
        // take such changes once printing has begun. The file name is looked up for each job, so
        // the hook need not be installed again when druckenNach changes it.
        Druckausgabe::setDirektdruck([this](QPrinter& d, const Druckausgabe::Zeichnung& z) {
            d.setOutputFormat(QPrinter::PdfFormat);
            d.setOutputFileName(m_datei);
            d.setPageSize(QPageSize(QPageSize::A4));
            if (m_von > 0) {
                d.setPrintRange(QPrinter::PageRange);
                d.setFromTo(m_von, m_bis);
            }
            z(d);
            ++m_auftraege;
        });
    }

private slots:
    void initTestCase() {
        // On Linux QStandardPaths follows these variables, so they are set before a test builds
        // the whole program; its data and settings then go to the temporary folder and not to the
        // user's own.
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/daten")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/einstellungen")).toUtf8());
        m_ordner = qEnvironmentVariable("TAFELRAT_DRUCKE", m_home.path());
        QDir().mkpath(m_ordner);
        direktDrucken();
        // Replaces the message box, which would otherwise wait for a click. Each question is kept
        // for checking, and m_antwort is read when the question is asked.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return m_antwort;
        });
        // The key is the name of the food itself, the same text by which a plan entry refers to
        // it. The name is dereferenced, which is valid because lebensmittel sets it.
        const auto eintragen = [](Lebensmittelverzeichnis& v, const Datenmodul& d) {
            v.insert(*d.name(), d);
        };
        eintragen(m_datenbank, lebensmittel(QStringLiteral("Haferflocken"),
                                            {250, 13, 7, 59, 10, 0, 6, 370, 50, 400, 130, 4.5f, 0,
                                             0.6f, 0.15f, 0.1f, 0},
                                            "++0+"));
        eintragen(m_datenbank, lebensmittel(QStringLiteral("Milch"),
                                            {64, 3.4f, 3.6f, 4.8f, 0, 12, 120, 150, 120, 90, 12,
                                             0.1f, 30, 0.04f, 0.18f, 0.04f, 1.9f},
                                            "0+00"));
        eintragen(m_datenbank, lebensmittel(QStringLiteral("Apfel"),
                                            {52, 0.3f, 0.4f, 11, 2.3f, 0, 1, 120, 6, 11, 5, 0.3f, 5,
                                             0.03f, 0.03f, 0.05f, 12},
                                            "++++"));
        eintragen(m_datenbank, lebensmittel(QStringLiteral("Vollkornbrot"),
                                            {210, 7, 1.5f, 40, 8, 0, 450, 250, 30, 200, 70, 2.4f, 0,
                                             0.2f, 0.1f, 0.2f, 0},
                                            "+++0"));
        // This food goes into the second directory, so a list showing its 140 kcal for 400 g
        // proves that both directories are searched.
        eintragen(m_eigene, lebensmittel(QStringLiteral("Omas Gemüsesuppe"),
                                         {35, 1.2f, 1.5f, 4, 1.5f, 2, 380, 200, 25, 30, 12, 0.5f,
                                          120, 0.05f, 0.04f, 0.1f, 8},
                                         "+0+-"));
        m_bestand.setzen(m_datenbank, m_eigene);
    }

    // Qt Test calls this before each row of a data-driven test too, so a test may expect exactly
    // one job or one message per row.
    void init() {
        m_meldungen.clear();
        m_auftraege = 0;
    }

    void einfacheListe() {
        druckenNach(QStringLiteral("einfache-liste"));
        Plandruck::drucken(tagesplan(), nullptr);
        QCOMPARE(m_auftraege, 1);
        const QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        for (const char* t :
             {"Haferflocken 150 gr 375 kcal", "Milch 250 gr 160 kcal", "Apfel 33 gr 17 kcal",
              "Vollkornbrot 120 gr 252 kcal", "Omas Gemüsesuppe 400 gr 140 kcal",
              "Unbekannt 50 gr 0 kcal", "Lebensmittel Gramm Kalorien", "Gesamt 1003 gr 944 kcal",
              "Soll 2200 kcal"})
            QVERIFY2(s[0].contains(QString::fromUtf8(t)), t);
        // The titles stand below the entries, the need last.
        QVERIFY(s[0].indexOf(QStringLiteral("Unbekannt")) < s[0].indexOf(QStringLiteral("Gramm")));
        // The pages were simplified to one line of text, so the end of the string is the last
        // thing printed on the page.
        QVERIFY(s[0].endsWith(QStringLiteral("Soll 2200 kcal")));
    }

    // The plan as its owners hold it: the entries of the day's plan, the foods of the one lookup
    // and, as "Soll", the target the plan is measured against, not the unreduced need.
    void ausDenEigentuemern() {
        Tagebuch tagebuch;
        Tagesplan tagesplan(tagebuch);
        tagesplan.anhaengen(QStringLiteral("Milch"));
        // Only the first entry gets an amount. The second keeps the one it was added with, which
        // the printed line further down shows to be 100 g.
        tagesplan.mengeSetzen(0, 250);
        tagesplan.anhaengen(QStringLiteral("Omas Gemüsesuppe"));
        Koerperwerte koerper;
        Koerperangaben angaben = koerper.angaben();
        angaben.reduktion = true;
        koerper.setzen(angaben);
        // If target and need were equal, the check of the "Soll" line could not tell which of them
        // was printed.
        QVERIFY(koerper.ziel() < koerper.bedarf());
        QLabel boxinhalt(QStringLiteral("Bewertung des Tages"));
        const Druckplan plan = druckplan(tagesplan, m_bestand, koerper, &boxinhalt);
        QCOMPARE(plan.eintraege, tagesplan.eintraege());
        QCOMPARE(plan.boxinhalt, &boxinhalt);

        druckenNach(QStringLiteral("eigentuemer"));
        Plandruck::drucken(plan, nullptr);
        const QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        QVERIFY(s[0].contains(QStringLiteral("Milch 250 gr 160 kcal")));
        QVERIFY(s[0].contains(QStringLiteral("Omas Gemüsesuppe 100 gr 35 kcal")));
        QVERIFY2(s[0].endsWith(QStringLiteral("Soll %1 kcal").arg(koerper.ziel())),
                 qPrintable(s[0]));
    }

    void langeListeAufZweiSeiten() {
        Druckplan plan = tagesplan();
        plan.eintraege.clear();
        Lebensmittelverzeichnis aepfel;
        for (int i = 1; i <= 40; ++i) {
            // Two digits with a leading zero keep the names equally long and distinct: with plain
            // numbers "Apfel 3" would also be found in "Apfel 31".
            plan.eintraege << Planeintrag{
                QStringLiteral("Apfel %1").arg(i, 2, 10, QLatin1Char('0')), 100};
            aepfel.insert(plan.eintraege.back().schluessel, m_datenbank[QStringLiteral("Apfel")]);
        }
        Lebensmittelbestand bestand;
        bestand.setzen(aepfel);
        // The plan keeps only this pointer, so the local stock has to live until the job is done.
        plan.bestand = &bestand;
        druckenNach(QStringLiteral("lange-liste"));
        Plandruck::drucken(plan, nullptr);
        const QStringList s = seiten();
        // The first page holds 30 entries, the second the other 10 and the totals: 40 x 100 g =
        // 4000 g and 40 x 52 = 2080 kcal.
        QCOMPARE(s.size(), 2);
        QVERIFY(s[0].startsWith(QStringLiteral("Apfel 01 100 gr 52 kcal")));
        QVERIFY(s[0].endsWith(QStringLiteral("Apfel 30 100 gr 52 kcal")));
        QVERIFY(s[1].startsWith(QStringLiteral("Apfel 31 ")));
        QVERIFY(!s[1].contains(QStringLiteral("Apfel 30 ")));
        QVERIFY(s[1].contains(QStringLiteral("Gesamt 4000 gr 2080 kcal")));
    }

    void gewaehlteSeiten() {
        Druckplan plan = tagesplan();
        for (int i = 0; i < 30; ++i)
            plan.eintraege << Planeintrag{QStringLiteral("Nummer %1").arg(i), 10};
        druckenNach(QStringLiteral("seite-2"));
        m_von = m_bis = 2;
        Plandruck::drucken(plan, nullptr);
        // Put back before the checks, since a failed check leaves the slot at once and the range
        // would then also limit the jobs of later tests.
        m_von = m_bis = 0;
        QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        // Page one takes the 6 entries of the day's plan and Nummer 0 to 23, 30 in all, so page
        // two begins with Nummer 24. These names are in no directory and count 0 kcal.
        QVERIFY(s[0].startsWith(QStringLiteral("Nummer 24 10 gr 0 kcal")));
        // The next job prints all pages again.
        Plandruck::drucken(plan, nullptr);
        QCOMPARE(seiten().size(), 2);
    }

    // A range reaching past the last page prints the pages there are; one wholly beyond it
    // prints nothing, not an empty page.
    void seitenUeberDasEnde() {
        Druckplan plan = tagesplan();
        for (int i = 0; i < 30; ++i)
            plan.eintraege << Planeintrag{QStringLiteral("Nummer %1").arg(i), 10};
        druckenNach(QStringLiteral("seiten-2-bis-5"));
        m_von = 2;
        m_bis = 5;
        Plandruck::drucken(plan, nullptr);
        const QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        QVERIFY(s[0].startsWith(QStringLiteral("Nummer 24 10 gr 0 kcal")));
        // A new file name is needed here: the job before has left a PDF, and this one is judged by
        // there being none.
        druckenNach(QStringLiteral("seiten-3-bis-4"));
        m_von = 3;
        m_bis = 4;
        Plandruck::drucken(plan, nullptr);
        m_von = m_bis = 0;
        QVERIFY(!QFile::exists(m_datei));
    }

    // What a row shows stays whole and readable, however long: totals of any size, long names
    // beside the amounts, a long mark in its narrow cell.
    void langeTexte_data() {
        QTest::addColumn<bool>("detailliert");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QList<int>>("mengen");
        QTest::addColumn<QList<int>>("kals");
        QTest::addColumn<QString>("kennzeichen");
        QTest::addColumn<QStringList>("erwartet");
        const QString lang = QStringLiteral("Kartoffelgratin mit Sahne, Käse und Eiern vom Blech");
        QTest::newRow("fünfstellige Summe")
            << false << QStringList{QStringLiteral("Schmalz")} << QList<int>{16626}
            << QList<int>{59628} << QString() << QStringList{"Gesamt 16626 gr 59628 kcal"};
        // Both sums exceed a 32-bit int: 2147483647 + 852516353 = 3000000000 g, and twice
        // 2147483647 = 4294967294 kcal. They print correctly only if they are added up in a wider
        // type.
        QTest::newRow("riesige Summe")
            << false << QStringList{QStringLiteral("A"), QStringLiteral("B")}
            << QList<int>{2147483647, 852516353} << QList<int>{2147483647, 2147483647} << QString()
            << QStringList{"Gesamt 3000000000 gr 4294967294 kcal"};
        // The name is cut and ends in dots, so that the amounts beside it stay whole and on the
        // same line.
        QTest::newRow("langer Name")
            << false << QStringList{lang} << QList<int>{77} << QList<int>{123} << QString()
            << QStringList{"Kartoffelgratin mit Sahne", "... 77 gr 123 kcal"};
        QTest::newRow("langer Name, detailliert")
            << true << QStringList{lang} << QList<int>{77} << QList<int>{123} << QString()
            << QStringList{"Kartoffelgratin", "77 gr 123"};
        QTest::newRow("langes Kennzeichen")
            << true << QStringList{QStringLiteral("Milch")} << QList<int>{250} << QList<int>{160}
            << QStringLiteral("unpassend") << QStringList{"unpassend"};
    }

    void langeTexte() {
        QFETCH(bool, detailliert);
        QFETCH(QStringList, namen);
        QFETCH(QList<int>, mengen);
        QFETCH(QList<int>, kals);
        QFETCH(QString, kennzeichen);
        QFETCH(QStringList, erwartet);
        // Only the column for the first mark is filled, with one value for each name; the simple
        // list does not use these values at all.
        Planmodulprint::Detaillisten werte;
        for (qsizetype i = 0; i < namen.size(); ++i)
            werte.uebergew << kennzeichen;
        druckenNach(
            QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        // Goes past Plandruck and hands the amounts to Planmodulprint directly, so totals can be
        // tested that no fixture food would give. The paper size is asked for inside the drawing,
        // after the hook has set A4.
        Druckausgabe::ausgeben(nullptr, QStringLiteral("Liste"), [&](QPrinter& d) {
            const QSizeF papier = d.paperRect(QPrinter::Point).size();
            if (detailliert)
                Planmodulprint(namen, mengen, kals, 0, werte, papier).drucken(d);
            else
                Planmodulprint(namen, mengen, kals, 0, papier).drucken(d);
        });
        const QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        for (const QString& t : erwartet)
            QVERIFY2(s[0].contains(t), qPrintable(s[0]));
        // The totals stand on the line of their label: nothing wrapped into the clipped line below.
        if (!detailliert) {
            const QList<QRectF> gesamt = woerter(m_datei, QStringLiteral("Gesamt"));
            const QList<QRectF> kcal = woerter(m_datei, QStringLiteral("kcal"));
            QCOMPARE(gesamt.size(), 1);
            // The word kcal also stands in other lines, so it is enough that one of them lies
            // right of the label and within a point of its height.
            QVERIFY(std::any_of(kcal.cbegin(), kcal.cend(), [&](const QRectF& r) {
                return std::abs(r.top() - gesamt[0].top()) < 1 && r.left() > gesamt[0].left();
            }));
        }
        // The mark keeps to its cell, 15 points of the 20 between two nutrient columns.
        if (!kennzeichen.isEmpty()) {
            const QList<QRectF> zelle = woerter(m_datei, kennzeichen);
            const QList<QRectF> prot = woerter(m_datei, QStringLiteral("Prot"));
            const QList<QRectF> fett = woerter(m_datei, QStringLiteral("Fett"));
            QCOMPARE(zelle.size(), 1);
            QCOMPARE(prot.size(), 1);
            QCOMPARE(fett.size(), 1);
            // The distance between two neighbouring headings is one column as it was really
            // printed. With 20 points the mark may be 15.1 wide; the extra 0.1 allows for rounding
            // in the coordinates.
            const double spalte = fett[0].left() - prot[0].left();
            QVERIFY2(zelle[0].width() <= 0.75 * spalte + 0.1,
                     qPrintable(QStringLiteral("%1 > %2").arg(zelle[0].width()).arg(spalte)));
        }
    }

    void detaillierteListe() {
        druckenNach(QStringLiteral("detaillierte-liste"));
        Plandruck::drucken3(tagesplan(), nullptr);
        QCOMPARE(m_auftraege, 1);
        const QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        // 250 g of milk: protein 3.4 x 2.5 = 8.5 prints as 8, sodium 300; its marks 0 + 0 0.
        // "160 kcal" does not fit its cell and wraps, so "kcal" stands on the line below.
        QVERIFY2(
            s[0].contains(QStringLiteral("Milch 250 gr 160 8 gr 9 gr 12 gr 0 gr 30 gr 300 gr "
                                         "375 gr 300 gr 225 gr 30 gr 0 gr 75 gr 0 gr 0 gr 0 gr "
                                         "4 gr 0 + 0 0 kcal")),
            qPrintable(s[0].left(400)));
        QVERIFY(s[0].contains(QStringLiteral("Unbekannt 50 gr 0 kcal 0 gr")));
        QVERIFY(s[0].contains(QStringLiteral("Lebensmittel Gramm Kcal Prot Fett KH BS Chol Na Ka "
                                             "Ca Ph Mg Fe VitA VitB1 VitB2 VitB6 VitC Ueberg. "
                                             "Diabetes Gicht HKK")));
        QVERIFY(s[0].contains(QStringLiteral("Gesamt 1003 944")));
        // Unlike the simple list, the detailed one does not show the target.
        QVERIFY(!s[0].contains(QStringLiteral("2200")));
    }

    void grafischeDarstellung() {
        QTabWidget boxinhalt;
        boxinhalt.setObjectName(QStringLiteral("boxinhalt"));
        auto* bewertung = new QWidget;
        auto* layout = new QVBoxLayout(bewertung);
        layout->addWidget(new QLabel(QStringLiteral("Bewertung des Tages")));
        layout->addWidget(new QLineEdit(QStringLiteral("94 %")));
        boxinhalt.addTab(bewertung, QStringLiteral("Bewertung"));
        boxinhalt.addTab(new QLabel(QStringLiteral("Gewichtsverlauf der Wochen")),
                         QStringLiteral("Verlauf"));
        boxinhalt.resize(500, 300);
        boxinhalt.show();
        // The window has to be on screen first, so that its layout is done and the tab to be
        // printed has its final size.
        QVERIFY(QTest::qWaitForWindowExposed(&boxinhalt));

        druckenNach(QStringLiteral("grafik"));
        Plandruck::drucken2(&boxinhalt);
        QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        // pdftotext finds these words only if the widget was drawn as text; a picture of it would
        // leave the page without any.
        QVERIFY2(s[0].contains(QStringLiteral("Bewertung des Tages")), qPrintable(s[0]));
        QVERIFY(s[0].contains(QStringLiteral("94 %")));
        QVERIFY(!s[0].contains(QStringLiteral("Gewichtsverlauf der Wochen")));

        // Only the tab in front is printed. The second job overwrites the same file, so what is
        // read next comes from it alone.
        boxinhalt.setCurrentIndex(1);
        Plandruck::drucken2(&boxinhalt);
        s = seiten();
        QVERIFY(s[0].contains(QStringLiteral("Gewichtsverlauf der Wochen")));
        QVERIFY(!s[0].contains(QStringLiteral("Bewertung des Tages")));
    }

    void anzeigeDesHauptfensters() {
        Programm programm_c;
        // The controller is a reference into programm_c, which must therefore outlive every use of
        // it.
        AppController& c = programm_c.browser();
        c.fenster()->resize(1100, 700);
        c.fenster()->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.fenster()));
        druckenNach(QStringLiteral("anzeige"));
        c.drucken();
        const QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        QVERIFY2(s[0].contains(QStringLiteral("Inhaltsstoffe")), qPrintable(s[0]));
        // Compared with what the window shows at this moment, so the test does not depend on a
        // fixed starting value.
        QVERIFY(s[0].contains(c.fenster()->feldA->text()));
        // The display is printed, not the food table beside it.
        QVERIFY(!s[0].contains(QStringLiteral("direkte Übernahme")));
    }

    // Each row pairs a button with a text found only on its kind of print and one that must be
    // missing there: "VitB6" is a heading of the detailed list, "Soll" belongs to the simple one.
    void entscheidung_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("erkennbar");
        QTest::addColumn<QString>("nicht");
        QTest::newRow("Einfache Liste") << 0 << "Soll 2200 kcal"
                                        << "VitB6";
        QTest::newRow("Detaillierte Liste") << 1 << "VitB6"
                                            << "Soll";
        QTest::newRow("Grafische Darstellung") << 2 << "Bewertung des Tages"
                                               << "Gesamt";
    }

    void entscheidung() {
        QFETCH(int, knopf);
        QFETCH(QString, erkennbar);
        QFETCH(QString, nicht);
        QLabel boxinhalt(QStringLiteral("Bewertung des Tages"));
        boxinhalt.resize(300, 100);
        Druckplan plan = tagesplan();
        // The plan from tagesplan has no widget, and the third button needs one to print.
        plan.boxinhalt = &boxinhalt;
        m_antwort = knopf;
        druckenNach(QStringLiteral("wahl"));
        Plandruck::druckenentscheidung(plan, nullptr);
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen[0].text, QStringLiteral("Drucken"));
        QCOMPARE(m_meldungen[0].informativ, QStringLiteral("Was moechten Sie drucken ? "));
        QCOMPARE(m_meldungen[0].knoepfe, (QStringList{QStringLiteral("Einfache Liste"),
                                                      QStringLiteral("Detaillierte Liste"),
                                                      QStringLiteral("Grafische Darstellung")}));
        QCOMPARE(m_auftraege, 1);
        const QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        QVERIFY(s[0].contains(erkennbar));
        QVERIFY(!s[0].contains(nicht));
    }

    void vorschauVorDemDruck() {
        Druckplan plan = tagesplan();
        plan.eintraege << QList<Planeintrag>(30, Planeintrag{QStringLiteral("Apfel"), 100});
        druckenNach(QStringLiteral("vorschau"));
        // Without a direct hook a job opens the preview, which is what this test is after.
        Druckausgabe::setDirektdruck({});
        // Stays -1 if no preview ever appears, so the comparison with 2 fails then as well.
        int seitenInVorschau = -1;
        QTimer schliessen;
        // The preview is modal and holds up drucken until it closes, so it has to be closed from
        // its own event loop. The timer is started beforehand and fires every 10 ms; until the
        // dialog is active the cast gives null and nothing happens.
        connect(&schliessen, &QTimer::timeout, [&] {
            if (auto* v = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                seitenInVorschau = v->findChild<QPrintPreviewWidget*>()->pageCount();
                v->reject();
            }
        });
        schliessen.start(10);
        Plandruck::drucken(plan, nullptr);
        // Restored before the checks, because a failed one would skip it and the jobs of later
        // tests would then open a preview nobody closes.
        direktDrucken();
        QCOMPARE(seitenInVorschau, 2);
        // Closed without printing: nothing printed.
        QVERIFY(!QFile::exists(m_datei));
    }

    void ohneWahlKeinDruck() {
        m_antwort = -1;
        Plandruck::druckenentscheidung(tagesplan(), nullptr);
        QCOMPARE(m_auftraege, 0);
    }
};

// Written out instead of QTEST_MAIN because the run may have to end before any test starts, with
// the exit code from ohnePdftotext: 77 for skipped or 1 for failed. The application comes first,
// as the tests use widgets.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const int ohne = ohnePdftotext())
        return ohne;
    Druckauftraegetest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_druckauftraege.moc"
