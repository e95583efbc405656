// The printed plan lists as laid out: pages, rows, and the texts each page shows where.
#include "Druckausgabe.h"
#include "Druckplan.h"
#include "Lebensmittelbestand.h"
#include "Lokalisierung.h"
#include "Planmodulprint.h"

#include <QPrinter>
#include <QTest>

#include <cmath>

using Text = Planmodulprint::Text;

namespace {

// Checks the layout of the printed plan lists through the positioned texts that texte() returns
// for a page rectangle, mostly without a printer. einfach() and detailliert() build lists of
// generated entries, while bei() and zeilen() reduce the returned texts to one column of a row or
// to the rows in use. Other tests start from a Druckplan over a Lebensmittelbestand and follow
// amounts and kcal as they become the whole numbers handed to the print. The last ones cover the
// scale of single lines, the choice of pages and the fitting of content to a printer. Paper sizes
// are in points.
const QSizeF a4(595, 842);
const QSizeF letter(612, 792);

// Gives every entry a different amount and kcal value, so a missing entry shows in the totals:
// three entries have 100 + 101 + 102 = 303 g and 0 + 10 + 20 = 30 kcal.
Planmodulprint einfach(int eintraege, QSizeF papier = a4, int soll = 2000) {
    QStringList namen;
    QList<int> mengen;
    QList<int> kals;
    for (int i = 0; i < eintraege; ++i) {
        namen << QStringLiteral("LM%1").arg(i);
        mengen << 100 + i;
        kals << 10 * i;
    }
    return Planmodulprint(namen, mengen, kals, soll, papier);
}

Planmodulprint detailliert(int eintraege, QSizeF papier = a4) {
    QStringList namen;
    for (int i = 0; i < eintraege; ++i)
        namen << QStringLiteral("LM%1").arg(i);
    // The additional list argument selects the detailed layout. It is empty here, so the nutrient
    // columns print 0, while each entry still brings 100 g and 50 kcal to the totals.
    return Planmodulprint(namen, QList<int>(eintraege, 100), QList<int>(eintraege, 50), 2000, {},
                          papier);
}

// The texts whose rectangle starts at x in the given row.
QStringList bei(const QList<Text>& texte, const Planmodulprint& v, int zeile, double x) {
    // Positions are compared with ==, without tolerance, so x has to be the exact start of a
    // column, such as 94 for the amounts of the detailed list.
    QStringList t;
    for (const Text& text : texte)
        if (text.rechteck.x() == x && text.rechteck.y() == v.rectForPerson(zeile).y())
            t << text.text;
    return t;
}

// The rows (from 0) that hold any text.
QList<int> zeilen(const QList<Text>& texte, const Planmodulprint& v) {
    QList<int> z;
    for (const Text& t : texte) {
        // Rounds to the nearest row instead of cutting off, so a quotient such as 4.9999 from
        // float row heights still counts as row 5.
        const int k = int(std::lround(t.rechteck.y() / v.rectHeight()));
        if (!z.contains(k))
            z << k;
    }
    return z;
}

// A food with only a name and its kcal per 100 g set.
Datenmodul lebensmittel(const QString& name, float kal) {
    Datenmodul d;
    d.setName(name);
    d.setkal(kal);
    return d;
}

} // namespace

// Each test builds its own lists and stock. The one state shared by the process is the table of
// translated names, which uebersetzteNamen() sets and empties again.
class Planmodulprinttest : public QObject {
    Q_OBJECT

private slots:
    void seitenzahl_data() {
        QTest::addColumn<int>("eintraege");
        QTest::addColumn<int>("seiten");
        // The expected counts follow (entries + 8) / 30 + 1 in whole numbers: 21 gives 29 / 30 + 1
        // = 1, 22 gives 30 / 30 + 1 = 2, 51 gives 59 / 30 + 1 = 2 and 52 gives 60 / 30 + 1 = 3.
        QTest::newRow("leer") << 0 << 1;
        QTest::newRow("21 füllen eine Seite") << 21 << 1;
        QTest::newRow("22 brauchen zwei") << 22 << 2;
        QTest::newRow("51") << 51 << 2;
        QTest::newRow("52") << 52 << 3;
    }

    void seitenzahl() {
        QFETCH(int, eintraege);
        QFETCH(int, seiten);
        QCOMPARE(einfach(eintraege).pages(), seiten);
        QCOMPARE(detailliert(eintraege).pages(), seiten);
        // The bounds stack the pages without gaps: 22 entries on two pages give a height of 1684.
        QCOMPARE(einfach(eintraege).bounds(), QRectF(0, 0, 595, 842.0 * seiten));
    }

    void zeilenhoehe_data() {
        QTest::addColumn<QSizeF>("papier");
        QTest::addColumn<float>("hoehe");
        // A row is a thirtieth of the paper height, held in single precision: 842 / 30 here and
        // 792 / 30 = 26.4 below.
        QTest::newRow("842") << a4 << 28.066668f;
        QTest::newRow("792") << letter << 26.4f;
    }

    void zeilenhoehe() {
        QFETCH(QSizeF, papier);
        QFETCH(float, hoehe);
        const Planmodulprint v = einfach(40, papier);
        QCOMPARE(v.rectHeight(), hoehe);
        QCOMPARE(v.rectForPerson(0), QRectF(0, 0, papier.width(), hoehe));
        // The same row as rectForPerson(3), but a cell only 15 points wide instead of the width of
        // the paper.
        QCOMPARE(v.rectForPerson2(3), QRectF(0, 3.0 * hoehe, 15, hoehe));
        // Pages of the simple list lie on the row grid: row 30 is the top row of page 2.
        QCOMPARE(v.rectForPage(1), QRectF(0, 0, papier.width(), 30.0 * hoehe));
        QCOMPARE(v.rectForPage(2).top(), v.rectForPerson(30).top());
    }

    void leererPlan() {
        const Planmodulprint v = einfach(0, a4, 1800);
        const QList<Text> t = v.texte(v.rectForPage(1));
        const QColor blau(Qt::blue);
        // With no entries the titles, totals and need still appear, in rows 1, 4 and 5. The runs
        // of spaces place the columns within one line of text, so they are part of what is
        // compared.
        const QList<Text> erwartet{
            {v.rectForPerson(1),
             QStringLiteral("     Lebensmittel                     Gramm                        "
                            "     Kalorien"),
             20, blau, Planmodulprint::Einpassung::ganz},
            {v.rectForPerson(4),
             QStringLiteral("     Gesamt                               0 gr                     "
                            "        0 kcal"),
             20, blau, Planmodulprint::Einpassung::ganz},
            {v.rectForPerson(5),
             QStringLiteral("     Soll                                                          "
                            "                     1800 kcal"),
             20, blau, Planmodulprint::Einpassung::ganz},
        };
        QCOMPARE(t, erwartet);
    }

    void einfacheZeilen() {
        const Planmodulprint v({QStringLiteral("Apfel"), QStringLiteral("Brot")}, {33, 150},
                               {17, 375}, 2000, a4);
        // Each entry gives three texts in the order name, grams, kcal, so indices 3 to 5 belong to
        // the second entry.
        const QList<Text> t = v.texte(v.rectForPage(1));
        const QRectF zeile = v.rectForPerson(1);
        const QColor schwarz(Qt::black);
        // The name keeps to its column before the amounts, the kcal to the paper.
        using E = Planmodulprint::Einpassung;
        // The name ends at 20 + 255 = 275, five points before the amounts at 280, and the kcal end
        // at 510 + 85 = 595, the edge of the paper.
        QCOMPARE(t.mid(3, 3),
                 (QList<Text>{
                     {QRectF(20, zeile.y(), 255, zeile.height()), QStringLiteral("Brot "), 12,
                      schwarz, E::kuerzen},
                     {zeile.translated(280, 0), QStringLiteral("150 gr "), 12, schwarz},
                     {QRectF(510, zeile.y(), 85, zeile.height()), QStringLiteral("375 kcal "), 12,
                      schwarz, E::ganz},
                 }));
        // Titles in row n + 1, totals in n + 4, need in n + 5.
        QCOMPARE(zeilen(t, v), (QList<int>{0, 1, 3, 6, 7}));
        // The two entries take indices 0 to 5 and the titles 6, which leaves 7 for the totals: 33
        // + 150 = 183 g and 17 + 375 = 392 kcal.
        QVERIFY(t[7].text.contains(QStringLiteral(" 183 gr ")));
        QVERIFY(t[7].text.endsWith(QStringLiteral(" 392 kcal")));
    }

    // Each page draws its own entry rows; titles, totals and need come with every page and land
    // where they belong, with the totals of all entries.
    void zweiteSeite() {
        const Planmodulprint v = einfach(40);
        QCOMPARE(v.pages(), 2);
        const QList<Text> seite1 = v.texte(v.rectForPage(1));
        const QList<Text> seite2 = v.texte(v.rectForPage(2));
        // Rows 0 to 29 lie on page 1 and rows 30 to 39 on page 2, three texts each, plus the three
        // closing lines on both.
        QCOMPARE(seite1.size(), 30 * 3 + 3);
        QCOMPARE(seite2.size(), 10 * 3 + 3);
        QCOMPARE(seite1.front().text, QStringLiteral("LM0 "));
        QCOMPARE(seite2.front().text, QStringLiteral("LM30 "));
        // Ten entries make 30 texts and the titles are number 30, so the totals are at 31. Their
        // row is 40 + 4 = 44, counted from the top of the first page and not of the second.
        const Text& gesamt = seite2[31];
        QCOMPARE(gesamt.rechteck, v.rectForPerson(44));
        QVERIFY(v.rectForPage(2).contains(gesamt.rechteck));
        // 40 x 100 + (0 + ... + 39) grams, 10 x (0 + ... + 39) kcal.
        QVERIFY(gesamt.text.contains(QStringLiteral(" 4780 gr ")));
        QVERIFY(gesamt.text.endsWith(QStringLiteral(" 7800 kcal")));
        QCOMPARE(seite1[seite1.size() - 2].text, gesamt.text);
    }

    void zweiteSeiteBleibtLeer() {
        // 22 entries: the last used row is 27, so page 2 shows nothing.
        const Planmodulprint v = einfach(22);
        // The titles, totals and need are still returned for page 2, but in rows 23, 26 and 27,
        // above its top edge at row 30. Being in the list therefore does not mean that a text is
        // visible on that page.
        QVERIFY(v.texte(v.rectForPage(2)).size() == 3);
        for (const Text& t : v.texte(v.rectForPage(2)))
            QVERIFY(!t.rechteck.intersects(v.rectForPage(2)));
    }

    void detaillierteZeilen() {
        const Planmodulprint v = detailliert(10);
        QCOMPARE(v.checker(), 1);
        QCOMPARE(v.pages(), 1);
        const QList<Text> t = v.texte(v.rectForPage(1));
        // Entry rows 0 to 9, titles in row 11, totals in row 13.
        QCOMPARE(zeilen(t, v), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13}));
        QCOMPARE(bei(t, v, 11, 12), QStringList{QStringLiteral("Lebensmittel ")});
        // The titles of the marks start ten points left of the marks themselves: 469 against 479
        // here, 559 against 569 for the next one, as detaillierteWerte() shows.
        QCOMPARE(bei(t, v, 11, 469), QStringList{QStringLiteral("Ueberg. ")});
        QCOMPARE(bei(t, v, 11, 559), QStringList{QStringLiteral("HKK ")});
        QCOMPARE(bei(t, v, 13, 12), QStringList{QStringLiteral("Gesamt ")});
        // Ten entries of 100 g and 50 kcal. Totals come without a unit, unlike the cells of the
        // entries.
        QCOMPARE(bei(t, v, 13, 94), QStringList{QStringLiteral("1000 ")});
        QCOMPARE(bei(t, v, 13, 114), QStringList{QStringLiteral("500 ")});
        QCOMPARE(bei(t, v, 13, 434), QStringList{QStringLiteral("0 ")});
        // Entries are black at size 5. From the title row on everything is blue, and only the word
        // in front of the totals has size 7.
        for (const Text& text : t) {
            const bool summe = text.rechteck.y() == v.rectForPerson(13).y();
            QCOMPARE(text.farbe,
                     QColor(text.rechteck.y() >= v.rectForPerson(11).y() ? Qt::blue : Qt::black));
            QCOMPARE(text.groesse, summe && text.text == QStringLiteral("Gesamt ") ? 7 : 5);
        }
    }

    void detaillierteWerte() {
        // The nutrient values are per 100 g, so an entry of 250 g multiplies them by 2.5; the
        // marks are printed unchanged.
        Datenmodul milch;
        milch.setName(QStringLiteral("Milch"));
        milch.setkal(64);
        milch.setprotein(3.4f);
        milch.setna(120);
        milch.setvitc(1.9f);
        milch.setuebergewicht(QStringLiteral("0"));
        milch.setdiabetes(QStringLiteral("+"));
        milch.sethkk(QStringLiteral("-"));
        Lebensmittelbestand bestand;
        bestand.setzen({{QStringLiteral("Milch"), milch}});
        // The plan receives the stock by address, so the stock has to live as long as the plan is
        // evaluated. The second key is not in the stock on purpose.
        const Druckplan plan{{{QStringLiteral("Milch"), 250}, {QStringLiteral("Unbekannt"), 80}},
                             &bestand,
                             2000,
                             nullptr};
        // The lists are parallel: position i in each of them describes the same entry, so all must
        // come from the same plan in the same order.
        const Planmodulprint v(plan.schluessel(), ganzeMengen(plan), kalorienuebergabe(plan), 2000,
                               detaillisten(plan), a4);
        const QList<Text> t = v.texte(v.rectForPage(1));
        QCOMPARE(bei(t, v, 0, 12), QStringList{QStringLiteral("Milch ")});
        QCOMPARE(bei(t, v, 0, 94), QStringList{QStringLiteral("250 gr ")});
        QCOMPARE(bei(t, v, 0, 114), QStringList{QStringLiteral("160 kcal ")});
        // 3.4 x 2.5 = 8.5 prints as 8; 120 x 2.5 = 300.
        QCOMPARE(bei(t, v, 0, 134), QStringList{QStringLiteral("8 gr ")});
        QCOMPARE(bei(t, v, 0, 234), QStringList{QStringLiteral("300 gr ")});
        // 1.9 x 2.5 = 4.75 is cut to 4, not rounded to 5.
        QCOMPARE(bei(t, v, 0, 434), QStringList{QStringLiteral("4 gr ")});
        QCOMPARE(bei(t, v, 0, 479), QStringList{QStringLiteral("0 ")});
        QCOMPARE(bei(t, v, 0, 509), QStringList{QStringLiteral("+ ")});
        QCOMPARE(bei(t, v, 0, 569), QStringList{QStringLiteral("- ")});
        // A food found nowhere: zeros and empty marks.
        QCOMPARE(bei(t, v, 1, 114), QStringList{QStringLiteral("0 kcal ")});
        QCOMPARE(bei(t, v, 1, 539), QStringList{QStringLiteral(" ")});
        // Values and marks sit in cells 15 points wide; the name runs on under them.
        for (const Text& text : t)
            if (text.rechteck.y() == 0 && text.rechteck.x() >= 94)
                QCOMPARE(text.rechteck.width(), 15.0);
        // Titles in row 3, totals in row 5.
        QCOMPARE(bei(t, v, 3, 134), QStringList{QStringLiteral("Prot ")});
        // 250 + 80: the amount of an unknown food counts in the totals although it adds nothing to
        // kcal and nutrients.
        QCOMPARE(bei(t, v, 5, 94), QStringList{QStringLiteral("330 ")});
        QCOMPARE(bei(t, v, 5, 134), QStringList{QStringLiteral("8 ")});
        QCOMPARE(bei(t, v, 5, 234), QStringList{QStringLiteral("300 ")});
    }

    // The detailed list starts 25 points below the top of the first page; later page edges move
    // up with it to the nearest row edge, so that no row is cut between two pages.
    void detaillierteSeiten_data() {
        QTest::addColumn<QSizeF>("papier");
        QTest::addColumn<int>("zeilenJeFolgeseite");
        QTest::newRow("842") << a4 << 1;
        QTest::newRow("792") << letter << 1;
        // Rows are 595 / 30 = 19.83 points high. With one row less, page 1 would need 25 + 29 x
        // 19.83 = 600.2 points, more than the paper has; with two less it needs 580.3. At 842
        // points one is enough: 25 + 29 x 28.07 = 838.9.
        QTest::newRow("quer, Zeilen unter 25 Punkten") << QSizeF(842, 595) << 2;
    }

    void detaillierteSeiten() {
        QFETCH(QSizeF, papier);
        QFETCH(int, zeilenJeFolgeseite);
        const Planmodulprint v = detailliert(80, papier);
        QCOMPARE(v.pages(), 3);
        QCOMPARE(v.rectForPage(1).top(), -25.0);
        for (int p = 2; p <= 3; ++p)
            QCOMPARE(v.rectForPage(p).top(),
                     v.rectForPerson(30 * (p - 1) - zeilenJeFolgeseite).top());
        for (int p = 1; p <= 3; ++p) {
            QVERIFY(v.rectForPage(p).height() <= papier.height() + 1e-3);
            // For p = 3 this asks for page 4, so rectForPage() must also answer for the page just
            // after the last one.
            QCOMPARE(v.rectForPage(p).bottom(), v.rectForPage(p + 1).top());
        }
        // Every entry, title and total row lies wholly on one page.
        for (int k = 0; k <= 80 + 3; ++k) {
            // QRectF::intersects() needs a shared area, so a row that merely touches a page edge
            // is not counted for the neighbouring page. A count of 0 would be a row that no page
            // prints, 2 a row cut in half.
            int seiten = 0;
            for (int p = 1; p <= 3; ++p)
                if (v.rectForPage(p).intersects(v.rectForPerson(k))) {
                    ++seiten;
                    QVERIFY(v.rectForPage(p).contains(v.rectForPerson(k)));
                }
            QCOMPARE(seiten, 1);
        }
    }

    void detaillierteSummenAllerEintraege() {
        // 26 entries put the totals in row 29, at the foot of the first page.
        const Planmodulprint v = detailliert(26);
        // Page 2 begins at row 30 - 1 = 29, so the totals move over to it while the titles in row
        // 27 remain on page 1.
        QCOMPARE(v.pages(), 2);
        const QList<Text> seite2 = v.texte(v.rectForPage(2));
        QCOMPARE(bei(seite2, v, 29, 12), QStringList{QStringLiteral("Gesamt ")});
        QCOMPARE(bei(seite2, v, 29, 94), QStringList{QStringLiteral("2600 ")});
        QVERIFY(v.rectForPage(2).contains(v.rectForPerson(29)));
        // All 26 entries are drawn on page 1, none on page 2.
        QCOMPARE(zeilen(v.texte(v.rectForPage(1)), v).size(), 26 + 2);
        // Row 27 is listed because the titles come with every page, though it lies above the top
        // of this one.
        QCOMPARE(zeilen(seite2, v), (QList<int>{27, 29}));
    }

    void kalorienJeEintrag_data() {
        QTest::addColumn<float>("kal");
        QTest::addColumn<float>("menge");
        QTest::addColumn<int>("kcal");
        // The kcal per 100 g are multiplied by the amount over 100 and the fraction is dropped:
        // 250 x 1.5 = 375, 52 x 0.33 = 17.16 becomes 17, and 52 x 0.005 = 0.26 becomes 0.
        QTest::newRow("150 g à 250 kcal") << 250.f << 150.f << 375;
        QTest::newRow("33 g à 52 kcal") << 52.f << 33.f << 17;
        // 15 x (420 / 100) is just below 63 in single precision; (15 x 420) / 100 would be 63.
        QTest::newRow("Division zuerst: 420 g à 15 kcal") << 15.f << 420.f << 62;
        QTest::newRow("unter 1 kcal") << 52.f << 0.5f << 0;
        QTest::newRow("negativ zur Null hin") << -52.f << 33.f << -17;
    }

    void kalorienJeEintrag() {
        QFETCH(float, kal);
        QFETCH(float, menge);
        QFETCH(int, kcal);
        Lebensmittelbestand bestand;
        bestand.setzen({{QStringLiteral("A"), lebensmittel("A", kal)}});
        const Druckplan plan{{{QStringLiteral("A"), menge}}, &bestand, 0, nullptr};
        QCOMPARE(kalorienuebergabe(plan), QList<int>{kcal});
    }

    void summenAusGanzenZahlen() {
        // Two entries of 22.5 g at 78 kcal: 17.55 kcal each. The totals add the printed 22 g and
        // 17 kcal, not the exact 45 g and 35.1 kcal.
        Lebensmittelbestand bestand;
        bestand.setzen({{QStringLiteral("A"), lebensmittel("A", 78)}},
                       {{QStringLiteral("B"), lebensmittel("B", 78)}});
        const Druckplan plan{
            {{QStringLiteral("A"), 22.5f}, {QStringLiteral("B"), 22.5f}}, &bestand, 0, nullptr};
        // The fractions are dropped here, before the layout sees the values, so the printed totals
        // match the sum of the printed rows.
        QCOMPARE(ganzeMengen(plan), (QList<int>{22, 22}));
        QCOMPARE(kalorienuebergabe(plan), (QList<int>{17, 17}));
        const Planmodulprint v(plan.schluessel(), ganzeMengen(plan), kalorienuebergabe(plan), 0,
                               a4);
        const QString gesamt = v.texte(v.rectForPage(1))[7].text;
        QVERIFY2(gesamt.contains(QStringLiteral(" 44 gr ")) &&
                     gesamt.endsWith(QStringLiteral(" 34 kcal")),
                 qPrintable(gesamt));
    }

    void datenbankVorEigenen() {
        Lebensmittelbestand bestand;
        // "A" is in both lists with different kcal, and the value from the first list, 100, wins.
        // "B" is found in the second list only, and "C" in neither, which gives 0.
        bestand.setzen({{QStringLiteral("A"), lebensmittel("A", 100)}},
                       {{QStringLiteral("A"), lebensmittel("A", 200)},
                        {QStringLiteral("B"), lebensmittel("B", 300)}});
        const Druckplan plan{
            {{QStringLiteral("A"), 100}, {QStringLiteral("B"), 100}, {QStringLiteral("C"), 100}},
            &bestand,
            0,
            nullptr};
        QCOMPARE(kalorienuebergabe(plan), (QList<int>{100, 300, 0}));
    }

    void riesigeWerte() {
        Lebensmittelbestand bestand;
        bestand.setzen({{QStringLiteral("A"), lebensmittel("A", 3e38f)}});
        const Druckplan plan{
            {{QStringLiteral("A"), 1e30f}, {QStringLiteral("A"), 100}}, &bestand, 0, nullptr};
        // Converting a float beyond the range of int is undefined in C++, so such values must be
        // capped first. The first entry's kcal, 3e38 x 1e28, even overflow float to infinity; the
        // second entry's 3e38 x 1 is finite but still far too large for int.
        const int grenze = std::numeric_limits<int>::max();
        QCOMPARE(ganzeMengen(plan), (QList<int>{grenze, 100}));
        QCOMPARE(kalorienuebergabe(plan), (QList<int>{grenze, grenze}));
        const Planmodulprint v(plan.schluessel(), ganzeMengen(plan), kalorienuebergabe(plan), 0,
                               a4);
        // The total, 2 x 2147483647 = 4294967294, no longer fits into an int, so the layout has to
        // add in 64 bits.
        QVERIFY(v.texte(v.rectForPage(1))[7].text.endsWith(
            QStringLiteral(" %1 kcal").arg(2 * qint64(grenze))));
    }

    void uebersetzteNamen() {
        setLebensmittelnamen({{QStringLiteral("Apfel"), QStringLiteral("Apple")}});
        const Planmodulprint einfach({QStringLiteral("Apfel")}, {100}, {52}, 0, a4);
        const Planmodulprint detailliert({QStringLiteral("Apfel")}, {100}, {52}, 0, {}, a4);
        const QString e = einfach.texte(einfach.rectForPage(1)).front().text;
        const QString d = detailliert.texte(detailliert.rectForPage(1)).front().text;
        // The table is global. It is emptied before the comparisons because a failing QCOMPARE
        // returns at once and would leave the translation in place for later tests.
        setLebensmittelnamen({});
        QCOMPARE(e, QStringLiteral("Apple "));
        QCOMPARE(d, QStringLiteral("Apple "));
    }

    // A line too wide for its room is made smaller: a total always wholly, a mark down to a
    // floor, below which it ends in an ellipsis; wrapped texts keep their size.
    void massstab_data() {
        using E = Planmodulprint::Einpassung;
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("platz");
        QTest::addColumn<Planmodulprint::Einpassung>("einpassung");
        QTest::addColumn<double>("massstab");
        QTest::newRow("passt") << 500.0 << 595.0 << E::ganz << 1.0;
        QTest::newRow("zu breit, ganz") << 700.0 << 595.0 << E::ganz << 595.0 / 700;
        // The scale is room over width, 595 / 5950, and has no lower limit for texts that must
        // appear whole.
        QTest::newRow("viel zu breit, ganz") << 5950.0 << 595.0 << E::ganz << 0.1;
        QTest::newRow("zu breit, verkleinert") << 20.0 << 15.0 << E::verkleinern << 0.75;
        // 15 / 100 would give 0.15; the smallest permitted scale is returned in its place.
        QTest::newRow("bis zur Grenze")
            << 100.0 << 15.0 << E::verkleinern << Planmodulprint::kleinsterMassstab;
        QTest::newRow("umbrochen") << 700.0 << 595.0 << E::umbrechen << 1.0;
        QTest::newRow("gekürzt") << 700.0 << 595.0 << E::kuerzen << 1.0;
    }

    void massstab() {
        QFETCH(double, breite);
        QFETCH(double, platz);
        QFETCH(Planmodulprint::Einpassung, einpassung);
        QFETCH(double, massstab);
        QCOMPARE(Planmodulprint::massstab(breite, platz, einpassung), massstab);
    }

    void druckseiten_data() {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("letzte");
        // Like QPrinter's page range, 0 to 0 means that no range was chosen, so all three pages
        // are printed.
        QTest::newRow("alle") << 0 << 0 << 1 << 3;
        QTest::newRow("eine") << 2 << 2 << 2 << 2;
        QTest::newRow("über das Ende") << 2 << 9 << 2 << 3;
        // Only the end is limited to the page count. The first page stays behind the last one, so
        // a loop from 4 to 3 prints nothing.
        QTest::newRow("ganz dahinter") << 4 << 6 << 4 << 3;
    }

    void druckseiten() {
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(int, erste);
        QFETCH(int, letzte);
        QCOMPARE(Planmodulprint::druckseiten(3, von, bis), std::make_pair(erste, letzte));
    }

    void einpassen_data() {
        QTest::addColumn<QSizeF>("inhalt");
        QTest::addColumn<double>("massstab");
        // Printable area of A4 with 10-point margins: 575 x 822 points.
        QTest::newRow("Papier") << QSizeF(595, 842) << 575.0 / 595;
        // The smaller ratio of the two directions decides: 575 / 1150 = 0.5 against 822 / 411 = 2.
        // In the next row 822 / 411 = 2 beats 575 / 100 = 5.75, so small content is also enlarged.
        QTest::newRow("breit") << QSizeF(1150, 411) << 0.5;
        QTest::newRow("hoch, klein") << QSizeF(100, 411) << 2.0;
    }

    void einpassen() {
        QFETCH(QSizeF, inhalt);
        QFETCH(double, massstab);
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        const QTransform t = Druckausgabe::einpassen(inhalt, drucker);
        // The transform maps points to device pixels, so the expected scale is multiplied by the
        // printer's pixels per point.
        const double proPunkt = drucker.resolution() / 72.0;
        // The printable area in device pixels is whole pixels.
        QVERIFY2(std::abs(t.m11() / (massstab * proPunkt) - 1) < 1e-3,
                 qPrintable(QString::number(t.m11())));
        // One scale for both directions keeps the proportions. The content starts at the left edge
        // even when the height limits it and room remains on the right, as with 100 x 2 = 200 of
        // 575 points.
        QCOMPARE(t.m22(), t.m11());
        QCOMPARE(t.dx(), 0.0);
    }
};

QTEST_MAIN(Planmodulprinttest)
#include "tst_planmodulprint.moc"
