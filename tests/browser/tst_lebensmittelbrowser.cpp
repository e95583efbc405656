// The food browser as a user meets it: searching, clicking foods and hits, the keyboard, moving
// or typing the amount, and what the display then shows. Runs on a small database of its own, in
// German and in English (Testsprache.h), where most foods are shown under English names.
#include "AppController.h"
#include "CustomProgressIndicator.h"
#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Programm.h"
#include "Testlebensmittel.h"
#include "Testsprache.h"
#include "WertungView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using Testsprache::jeSprache;

namespace {

// Neutral in every group unless a test says otherwise.
Datenmodul lebensmittel(const QString& name,
                        std::initializer_list<std::pair<Datenmodul::Feld, float>> werte,
                        const QStringList& marks = {"0", "0", "0", "0"}) {
    return testlebensmittel(name, werte, marks);
}

// Rows in display order, in both languages: 0 Apfel, 1 Apfelsaft, 2 Linsen, 3 Milch, 4 Salz,
// 5 Tagesration, 6 Tofu.
Lebensmittelverzeichnis datenbank() {
    using D = Datenmodul;
    Lebensmittelverzeichnis v;
    // The tests address foods by row number, so a food added or renamed here shifts the rows they
    // click. The English names sort in the same order as the German ones, which lets one row
    // number serve both runs. Values left out count as zero, and several tests rely on that: Salz,
    // for example, has neither energy nor potassium.
    for (const Datenmodul& d : {
             lebensmittel("Apfel",
                          {{D::Kal, 52}, {D::Protein, 0.3f}, {D::Fett, 0.2f}, {D::Kh, 11.4f}}),
             lebensmittel("Apfelsaft", {{D::Kal, 45}, {D::Protein, 0.1f}, {D::Kh, 10}},
                          {"+", "-", "x", "0"}),
             lebensmittel("Linsen", {{D::Kal, 165}, {D::Protein, 10}, {D::Kh, 20}, {D::Fett, 5}}),
             lebensmittel("Milch", {{D::Kal, 64},
                                    {D::Protein, 3.2f},
                                    {D::Fett, 3.5f},
                                    {D::Kh, 4.8f},
                                    {D::Ka, 150},
                                    {D::Ca, 120},
                                    {D::Ma, 12},
                                    {D::Na, 45}}),
             lebensmittel("Salz", {{D::Na, 400}, {D::Ma, 3}}),
             lebensmittel("Tagesration", {{D::Kal, 1000},
                                          {D::Ca, 1000},
                                          {D::Ma, 350},
                                          {D::Bs, 30},
                                          {D::Na, 550},
                                          {D::Ka, 2000},
                                          {D::Ph, 1400},
                                          {D::Fe, 12},
                                          {D::Vita, 1000},
                                          {D::B1, 1.2f},
                                          {D::B2, 1.6f},
                                          {D::B6, 1.7f},
                                          {D::Vitc, 100},
                                          {D::Kh, 66}}),
             lebensmittel("Tofu", {{D::Kal, 120}, {D::Protein, 10}, {D::Fett, 4.8f}},
                          {"+", "+", "0", "+"}),
         })
        v.insert(*d.name(), d);
    return v;
}

// The English names that come with the database. "Tagesration" and "Tofu" have none and are
// shown under their keys in English too.
const QByteArray englischeNamen =
    "Apfel\tApple\nApfelsaft\tApple juice\nLinsen\tLentils\nMilch\tMilk\nSalz\tSalt\n";

// The name a database food is shown under in the language of the run.
QString n(const char* schluessel) {
    // Must agree with englischeNamen above: that text is what the program reads, this table is
    // what the tests expect to see.
    static const QHash<QString, QString> englisch = {{"Apfel", "Apple"},
                                                     {"Apfelsaft", "Apple juice"},
                                                     {"Linsen", "Lentils"},
                                                     {"Milch", "Milk"},
                                                     {"Salz", "Salt"}};
    const QString k = QString::fromUtf8(schluessel);
    // A key without an entry falls back to itself, so Tagesration and Tofu come back unchanged in
    // English too.
    return Testsprache::englisch() ? englisch.value(k, k) : k;
}

// The one own food; its name holds the searched word in both languages.
const QString kuchen = QStringLiteral("Apfel-Apple-Crumble");

// The fractions matter to the tests. At 250 g the protein is 3.2 * 2.5 = 8.0, and at 200 g the fat
// is 21.8, which tells truncation to 21 from rounding to 22.
Lebensmittelverzeichnis eigene() {
    using D = Datenmodul;
    Lebensmittelverzeichnis v;
    v.insert(kuchen,
             lebensmittel(kuchen,
                          {{D::Kal, 300}, {D::Protein, 3.2f}, {D::Kh, 40.5f}, {D::Fett, 10.9f}}));
    return v;
}

} // namespace

// Before each test function or data row, init() writes the data files and builds a new Programm;
// cleanup() takes it down again. The helpers drive the window through real mouse and key events,
// and the tests compare what the widgets then show. In the table, column 0 holds the database
// foods, column 1 the own foods and column 2 the search hits.
class Lebensmittelbrowsertest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Messages the program raised since init(). cleanup() requires the list to be empty, so a test
    // that provokes a message on purpose has to check and clear it first.
    QList<Meldung::Inhalt> m_meldungen;
    std::unique_ptr<Programm> m_programm;
    // Points into m_programm and does not own it. It is valid from init() to cleanup(), and so are
    // the helpers below that go through it.
    AppController* m_c = nullptr;

    Hauptfenster& f() { return *m_c->fenster(); }
    QTableView* tabelle() { return f().Tabelle; }
    // Takes the column first and then the row, as klicken() does, whereas the model's index()
    // takes the row first.
    QString zelle(int spalte, int zeile) {
        return tabelle()->model()->index(zeile, spalte).data().toString();
    }
    // Reads column 2 from the top down to the first empty cell or the end of the table. The "-"
    // entry counts as a cell like the others, so a text search's list starts with it.
    QStringList suchspalte() {
        QStringList s;
        for (int z = 0; z < tabelle()->model()->rowCount() && !zelle(2, z).isEmpty(); ++z)
            s << zelle(2, z);
        return s;
    }
    // The cell has to be scrolled into view first: visualRect() gives viewport coordinates, and
    // for a row out of sight the click would land outside the viewport.
    void klicken(int spalte, int zeile) {
        const QModelIndex i = tabelle()->model()->index(zeile, spalte);
        tabelle()->scrollTo(i);
        QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, {},
                          tabelle()->visualRect(i).center());
    }
    // Types at the cursor and clears nothing, so it suits an empty search field; tippen() replaces
    // what is there. The letters arrive singly, and the search runs on the way with the shorter
    // texts as well.
    void suchen(const QString& text) { QTest::keyClicks(feld<QLineEdit>("suchfeld"), text); }
    // Finds a widget by object name and type. A wrong name or a wrong type ends the whole run with
    // the name in the message, so callers may use the result without a null check.
    template <typename W = QWidget> W* feld(const char* name) {
        W* w = f().findChild<W*>(name);
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QString text(const char* name) { return feld<QLineEdit>(name)->text(); }
    QString beschriftung(const char* name) { return feld<QLabel>(name)->text(); }
    // isHidden() is true for a widget that was itself hidden, but not for one that merely lies on
    // a tab page not in front. Fields can therefore be checked whichever page is open; isVisible()
    // would not allow that.
    bool versteckt(const char* name) { return feld(name)->isHidden(); }
    QSlider* regler(const char* name = "lebensmittelmenge") { return feld<QSlider>(name); }
    // Row of the first selected table row. With nothing selected, value(0) yields an invalid index
    // and the result is -1.
    int zeile() { return tabelle()->selectionModel()->selectedRows().value(0).row(); }
    // Moves a slider as a user would with the keyboard.
    void mengeEinstellen(QSlider* s, int gramm) {
        // Presses an arrow key until the value is reached, so every amount in between is passed
        // through and handled too. The slider must be enabled and the target within its range;
        // otherwise the value stops changing and the loop does not end.
        s->setFocus();
        while (s->value() < gramm)
            QTest::keyClick(s, Qt::Key_Right);
        while (s->value() > gramm)
            QTest::keyClick(s, Qt::Key_Left);
    }
    void tastenInDieTabelle(std::initializer_list<Qt::Key> tasten) {
        tabelle()->setFocus();
        for (Qt::Key t : tasten)
            QTest::keyClick(tabelle(), t);
    }
    // Replaces a field's text as a user would.
    void tippen(QWidget* w, const QString& text) {
        // Selecting everything and deleting it first makes the new text replace the old. An empty
        // text leaves the field cleared, which the threshold test uses for its "empty" row.
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, text);
    }
    QColor textfarbe(const char* name) { return feld(name)->palette().color(QPalette::Text); }
    static void schreibe(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path()); // the import has a folder of its own
        // The file is closed when this object goes out of scope, so the bytes are on disk before
        // the program that reads them is started.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase() {
        // Set once, so the configuration folder is shared by the whole run, while init() gives
        // each test function a data folder of its own. Both lie in the temporary directory and
        // leave the user's own files alone.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        Testsprache::einstellen();
    }

    void init() {
        // The name is that of the function without its data row, so the rows of one function share
        // a folder. init() writes the files anew for each row, which undoes what the row before
        // stored.
        const QString xdg = m_home.path() + QLatin1Char('/') + QTest::currentTestFunction();
        qputenv("XDG_DATA_HOME", xdg.toUtf8());
        m_meldungen.clear();
        // Stands in for the user: each message is recorded and answered with 0.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
        Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        // The database, the names and the own food must be in place before Programm is built
        // below, because the window is expected to show them from the start.
        schreibe(Datenordner::importierteDatenbank(), Lebensmittelarchiv::schreiben(datenbank()));
        schreibe(Datenordner::importierteNamen(), englischeNamen);
        // Saving returns an empty result on success, hence the negation.
        QVERIFY(!Lebensmittelspeicher::eigeneSpeichern(eigene()));
        m_programm = std::make_unique<Programm>();
        m_c = &m_programm->browser();
        f().show();
        // The helpers click at positions taken from the laid-out table, so the window has to be on
        // screen before a test begins.
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
    }
    void cleanup() {
        // Cleared first so that it never points at a destroyed program.
        m_c = nullptr;
        m_programm.reset();
        // Checked after the program is gone, so messages raised while it shuts down count as well.
        QVERIFY(m_meldungen.isEmpty());
    }

    void typingSearchesClickingAHitShowsItAtTheChosenAmount() {
        // The names are written in mixed case, so typing capitals checks that case is ignored.
        suchen(jeSprache("APFEL", "APPLE"));
        QCOMPARE(suchspalte(), (QStringList{"-", kuchen, n("Apfel"), n("Apfelsaft")}));
        // The column shows names in the language of the run, but the hits are kept under their
        // database keys, which stay German in English too.
        QCOMPARE(m_c->suchtreffer().alleSchluessel(),
                 (QStringList{"-", kuchen, "Apfel", "Apfelsaft"}));
        QCOMPARE(text("feldA"), n("Apfel")); // back at the first food

        klicken(2, 1); // the own food
        QCOMPARE(text("feldA"), kuchen);
        // The own food is hit number 1, but it stands in row 0 of its own column, and that is the
        // row selected.
        QCOMPARE(zeile(), 0);
        QVERIFY(regler()->isEnabled());
        mengeEinstellen(regler("lebensmittelmenge2"), 250);
        // Still the own food, though the selection stands on the database's first row.
        QCOMPARE(text("feldA"), kuchen);
        QCOMPARE(text("proteinfeld"), jeSprache("8,0", "8.0"));
        // 3.2 g per 100 g give 3.2 * 2.5 = 8.0 g. The energy below follows the same way: 300 * 2.5
        // = 750.
        QCOMPARE(m_c->angezeigt()[Datenmodul::Protein], 8.0f);
        QCOMPARE(text("feldB"), QStringLiteral("750"));
        // The indicator stays at the value per 100 g whatever the amount. It is compared with the
        // widened float, because the double literal 3.2 is a slightly different number.
        QCOMPARE(f().proteinanzeige->doubleValue(), double(3.2f));
        for (const char* r : {"lebensmittelmenge", "lebensmittelmenge2", "lebensmittelmenge3"})
            QCOMPARE(regler(r)->value(), 250);
        QCOMPARE(beschriftung("anzeigelebensmittelmenge"),
                 jeSprache("Inhaltstoffe in 250 gramm", "Contents in 250 g"));
        QCOMPARE(beschriftung("anzeigelebensmittelmenge2"),
                 jeSprache("% der Zufuhr in 250 gramm", "% of daily intake in 250 g"));
        QCOMPARE(beschriftung("anzeigelebensmittelmenge3"),
                 jeSprache("BE und Relationen in 250 gramm", "Bread units and relations in 250 g"));

        // A database hit, listed under its shown name, loads the food of that name.
        klicken(2, 3);
        QCOMPARE(text("feldA"), n("Apfelsaft"));
        QCOMPARE(zeile(), 1);
        QCOMPARE(m_c->angezeigterSchluessel(), QStringLiteral("Apfelsaft"));
        QVERIFY(versteckt("kafeld")); // Apfelsaft's own values, at 250 g
        // 45 * 2.5 = 112.5, shown truncated. The 250 g set for the food before carry over to this
        // one.
        QCOMPARE(text("feldB"), QStringLiteral("112"));
    }

    // Two ways to click a hit and keep the food shown: the "-" entry, which also switches the
    // amount controls off, and a real hit while direkteuebernahme is unchecked, which moves the
    // selected row but loads nothing.
    void dashOrNoTakeOverLeavesTheShownFood() {
        suchen(jeSprache("apfel", "apple"));
        klicken(0, 2);
        QCOMPARE(text("feldA"), n("Linsen"));
        klicken(2, 0); // "-"
        QCOMPARE(text("feldA"), n("Linsen"));
        QVERIFY(!regler()->isEnabled());
        QVERIFY(!regler("lebensmittelmenge3")->isEnabled());
        QVERIFY(!feld("mengenfeld2")->isEnabled());

        f().direkteuebernahme->setChecked(false);
        klicken(2, 3);
        QCOMPARE(text("feldA"), n("Linsen"));
        QCOMPARE(zeile(), 1);
    }

    // The hits for "Tofu" are "-" in row 0 and the food in row 1. Clearing the field leaves the
    // "-" alone and goes back to the database's first food.
    void emptySearchLeavesTheDashAndShowsTheFirstFood() {
        QLineEdit* suchfeld = feld<QLineEdit>("suchfeld");
        suchen("Tofu");
        klicken(2, 1);
        QCOMPARE(text("feldA"), QStringLiteral("Tofu"));
        suchfeld->clear();
        QCOMPARE(suchspalte(), QStringList{"-"});
        QCOMPARE(text("feldA"), n("Apfel"));
        QVERIFY(versteckt("suchfortschritt"));
    }

    void zeroValuesAreHiddenInTheirPlaces() {
        // Zero is not what hides this indicator: Apfel has 0.3 g protein and the own food 3.2 g,
        // both in row 0 and both without it, while Apfelsaft in row 1 shows it with 0.1 g.
        QVERIFY(f().proteinanzeige->isHidden()); // row 0 after start
        klicken(0, 1);
        QVERIFY(!f().proteinanzeige->isHidden());
        QVERIFY(versteckt("fettfeld") && versteckt("fettfeldeinaus"));
        QVERIFY(!versteckt("khfeld") && !versteckt("khfeldeinaus"));
        QVERIFY(versteckt("vitcfeld") && versteckt("vitcfeldeinaus"));

        klicken(0, 3); // Milch: energy, protein and sodium shown
        // The places are measured with Milch, where the fields before sodium are filled, and
        // compared after Salz has hidden them. A layout that closed the gaps would move the sodium
        // field.
        const QRect natrium = feld("nafeld")->geometry();
        const QRect beschriftet = feld("nafeldeinaus")->geometry();
        klicken(0, 4); // Salz: no energy, no protein
        QVERIFY(versteckt("feldB") && versteckt("joulefeld") && versteckt("feldBeinaus"));
        QVERIFY(versteckt("proteinfeld"));
        // The fields left keep their places; the hidden ones leave holes.
        QCOMPARE(feld("nafeld")->geometry(), natrium);
        QCOMPARE(feld("nafeldeinaus")->geometry(), beschriftet);

        klicken(1, 0); // the own food in row 0
        QVERIFY(f().proteinanzeige->isHidden());
        QVERIFY(!versteckt("feldB") && !versteckt("fettfeld"));
    }

    void marksAreColouredAndExplained() {
        // The four marks land in the four fields in this order. "-" and "x" are both red, "+" is
        // green and "0" is blue.
        klicken(0, 1); // "+", "-", "x", "0"
        QCOMPARE(textfarbe("uebergewichtfeld"), QColor(0, 160, 0));
        QCOMPARE(textfarbe("diabetesfeld"), QColor(255, 0, 0));
        QCOMPARE(textfarbe("gichtfeld"), QColor(255, 0, 0));
        QCOMPARE(textfarbe("hkkfeld"), QColor(0, 0, 255));

        // For each disease, the three widgets that must carry the same explanation: the food's
        // mark field, its profile widget and the one in the profile search.
        const std::array<std::pair<QString, std::array<const char*, 3>>, 4> krankheiten = {{
            {jeSprache("Übergewicht", "Overweight"),
             {"uebergewichtfeld", "uebergewichtprofil", "suchprofil1"}},
            {jeSprache("Diabetes", "Diabetes"), {"diabetesfeld", "diabetesprofil", "suchprofil2"}},
            {jeSprache("Gicht", "Gout"), {"gichtfeld", "gichtprofil", "suchprofil3"}},
            {jeSprache("Herz- und Kreislauferkrankungen", "heart and circulatory disease"),
             {"hkkfeld", "hkkprofil", "suchprofil4"}},
        }};
        for (const auto& [krankheit, namen] : krankheiten) {
            for (const char* name : namen) {
                const QStringList zeilen = feld(name)->toolTip().split(QLatin1Char('\n'));
                QVERIFY2(zeilen.value(0).contains(krankheit), name);
                // One line naming the disease and one for each of the four marks. The count is
                // checked before the lines are indexed below.
                QCOMPARE(zeilen.size(), 5);
                QCOMPARE(zeilen[1].left(1), QStringLiteral("+"));
                QCOMPARE(zeilen[1].mid(1).trimmed(), jeSprache("geeignet", "suitable"));
                QCOMPARE(zeilen[2].left(1), QStringLiteral("0"));
                QCOMPARE(zeilen[3].left(1), QStringLiteral("-"));
                QCOMPARE(zeilen[4].left(1), QStringLiteral("?"));
            }
        }
    }

    // A ratio of exactly 0,5 makes no colour call: the bar keeps what the food before left,
    // whichever way the foods are loaded.
    void aRatioOfExactlyHalfKeepsTheColourBefore() {
        // 800 / 200 = 4.0 is clearly red. The second food's 100 / 200 = 0.5 is exact in floating
        // point, so it meets the limit itself and not a value beside it.
        Datenmodul salzig;
        salzig.setName(QStringLiteral("Salzgebaeck"));
        salzig.setna(800);
        salzig.setka(200);
        Datenmodul haelfte;
        haelfte.setName(QStringLiteral("Zwiebelkuchen"));
        haelfte.setna(100);
        haelfte.setka(200);
        // An empty optional means the food was saved. The two names sort after the fixture's own
        // food, which puts them in rows 1 and 2 of column 1.
        QCOMPARE(m_programm->lebensmittel().eigenesSichern(salzig), std::nullopt);
        QCOMPARE(m_programm->lebensmittel().eigenesSichern(haelfte), std::nullopt);
        // After the one own food of the fixture.
        auto* kana = f().findChild<WertungView*>(QStringLiteral("kanaview"));
        // Code 1 is red and 3 is green. Zwiebelkuchen is loaded once after a red food and once
        // after a green one, and has to show a different colour each time; a fixed colour at 0.5
        // would fail one of the two.
        klicken(1, 1); // Salzgebaeck: 4,0, red
        QCOMPARE(kana->farbcode(), 1);
        klicken(1, 2); // Zwiebelkuchen: exactly 0,5
        QCOMPARE(text("kanafeld"),
                 Testsprache::englisch() ? QStringLiteral("0.50") : QStringLiteral("0,50"));
        QCOMPARE(kana->farbcode(), 1);
        klicken(0, 3); // Milch, 0,3: green
        QCOMPARE(kana->farbcode(), 3);
        klicken(1, 2);
        QCOMPARE(kana->farbcode(), 3);
        // From a search hit too: typing shows the first food (no sodium, green) while not every
        // food holds the text, and the hit keeps that colour.
        klicken(1, 1);
        suchen(QStringLiteral("Zwiebel"));
        QCOMPARE(kana->farbcode(), 3);
        klicken(2, 1);
        QCOMPARE(text("feldA"), QStringLiteral("Zwiebelkuchen"));
        QCOMPARE(kana->farbcode(), 3);
    }

    void energyAndItsSplit() {
        klicken(0, 2); // Linsen: 10 g protein, 20 g carbohydrate, 5 g fat
        QCOMPARE(text("feldB"), QStringLiteral("165"));
        QCOMPARE(text("joulefeld"), QStringLiteral("689")); // 689.55
        // 10 g protein at 4 kcal/g are 40 of 165 kcal, in percent 4000 / 165. The fat's 5 g at 9
        // kcal/g are 45 kcal, so 4500 / 165.
        QCOMPARE(m_c->energieverteilung().kalumrprot, 4000.f / 165.f);
        QCOMPARE(m_c->energieverteilung().kalumrfett, 4500.f / 165.f);
        mengeEinstellen(regler(), 60);
        // 165 * 0.6 = 99.
        QCOMPARE(text("feldB"), QStringLiteral("99"));
        QCOMPARE(text("joulefeld"), QStringLiteral("413")); // 413.73
    }

    // Whole numbers are truncated, never rounded; what is computed from them reads the exact
    // value.
    void wholeNumberFieldsTruncate_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("gramm");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        // Each text is the value per 100 g times 0.99 with the fraction cut off. The kilojoule,
        // calcium and sodium rows tell this from rounding, which would give 683, 119 and 45; the
        // two kcal rows come out the same either way.
        QTest::newRow("163.35 kcal") << 2 << 99 << "feldB"
                                     << "163";
        QTest::newRow("682.66 kJ") << 2 << 99 << "joulefeld"
                                   << "682";
        QTest::newRow("118.8 mg calcium") << 3 << 99 << "cafeld"
                                          << "118";
        QTest::newRow("44.55 mg sodium") << 3 << 99 << "nafeld"
                                         << "44";
        QTest::newRow("63.36 kcal") << 3 << 99 << "feldB"
                                    << "63";
    }
    void wholeNumberFieldsTruncate() {
        QFETCH(int, zeile);
        QFETCH(int, gramm);
        // This local name hides the helper feld() for the rest of the function, so the field is
        // read through text().
        QFETCH(QString, feld);
        klicken(0, zeile);
        mengeEinstellen(regler(), gramm);
        QTEST(text(qPrintable(feld)), "text");
    }

    void dailyNeedScoreAndRelationsFollowTheAmount() {
        klicken(0, 5); // every nutrient at its daily need, 1000 kcal
        QCOMPARE(text("catagesbedarffeld"), QStringLiteral("100"));
        QCOMPARE(text("b6tagesbedarffeld"), QStringLiteral("100"));
        QCOMPARE(text("gesamtbeurteilungfeld"), QStringLiteral("110"));
        QVERIFY(!versteckt("gesamtbeurteilungfeld"));
        QCOMPARE(f().aview->farbcode(), 3);
        // 66 g carbohydrate: 66 / 12 = 5.50 bread units, and 66 / 10 = 6.60 in the field below.
        QCOMPARE(text("befeld"), jeSprache("5,50", "5.50"));
        QCOMPARE(text("kaefeld"), jeSprache("6,60", "6.60"));
        QCOMPARE(f().beview->farbcode(), 1);
        // 9 g are 9 % of the 100 g that meet the daily need, so the share drops to 9 and turns
        // red, and the score falls to 0.
        mengeEinstellen(regler("lebensmittelmenge3"), 9); // 90 kcal
        QCOMPARE(text("catagesbedarffeld"), QStringLiteral("9"));
        QCOMPARE(textfarbe("catagesbedarffeld"), QColor(255, 0, 0));
        QCOMPARE(text("gesamtbeurteilungfeld"), QStringLiteral("0"));
        QCOMPARE(f().aview->farbcode(), 1);

        klicken(0, 4); // Salz: two shares, no potassium or calcium
        // Salz has sodium and magnesium and nothing else. That is too little for a score, and with
        // no potassium and no calcium to divide by, both relations show a dash in place of a
        // number.
        QVERIFY(versteckt("gesamtbeurteilungfeld"));
        QCOMPARE(f().beurteilungbox->title(),
                 jeSprache("keine Beurteilung möglich", "no score possible"));
        QCOMPARE(f().aview->wert(), 0.0);
        QCOMPARE(text("kanafeld"), QStringLiteral("   - "));
        QCOMPARE(text("macafeld"), QStringLiteral("   - "));
        QCOMPARE(f().kanaview->farbcode(), 3);
        QCOMPARE(f().kanaview->wert(), 0.0);

        klicken(0, 3); // Milch: 45 / 150 sodium to potassium, 12 / 120 magnesium to calcium
        // 45 / 150 = 0.30 and 12 / 120 = 0.10. The bar takes the sodium ratio ten times as large,
        // 3.0.
        QCOMPARE(text("kanafeld"), jeSprache("0,30", "0.30"));
        QCOMPARE(text("macafeld"), jeSprache("0,10", "0.10"));
        QCOMPARE(f().kanaview->wert(), 3.0);
    }

    // The save button is enabled at exactly 100 g; 99 and 101 test the amounts on either side. The
    // 1000 g row also checks the thousands separator, a point in German and a comma in English.
    void amountCaptionsAndSaveButton_data() {
        QTest::addColumn<int>("gramm");
        QTest::addColumn<bool>("sichern");
        QTest::addColumn<QString>("unterschrift");
        QTest::newRow("100") << 100 << true
                             << jeSprache("% der Zufuhr in 100 gramm",
                                          "% of daily intake in 100 g");
        QTest::newRow("99") << 99 << false
                            << jeSprache("% der Zufuhr in 99 gramm", "% of daily intake in 99 g");
        QTest::newRow("101") << 101 << false
                             << jeSprache("% der Zufuhr in 101 gramm",
                                          "% of daily intake in 101 g");
        QTest::newRow("1") << 1 << false << jeSprache("Inhaltstoffe in 1 gramm", "Contents in 1 g");
        QTest::newRow("1000") << 1000 << false
                              << jeSprache("% der Zufuhr in 1.000 gramm",
                                           "% of daily intake in 1,000 g");
    }
    void amountCaptionsAndSaveButton() {
        QFETCH(int, gramm);
        klicken(0, 3);
        // Moves to a different amount first, so that reaching the wanted one is a real change. For
        // the 100 g row this means 101; otherwise the slider might already stand there and the
        // test would see just the starting state.
        mengeEinstellen(regler(), gramm == 100 ? 101 : 100);
        mengeEinstellen(regler(), gramm);
        QTEST(feld<QPushButton>("sichernknopf")->isEnabled(), "sichern");
        QTEST(beschriftung("anzeigelebensmittelmenge2"), "unterschrift");
    }

    void amountFieldAndSlidersStayInStep() {
        klicken(0, 3); // Milch
        // Typed into one of the three amount fields; the other two and the three sliders have to
        // follow.
        tippen(feld("mengenfeld2"), "250");
        for (const char* r : {"lebensmittelmenge", "lebensmittelmenge2", "lebensmittelmenge3"})
            QCOMPARE(regler(r)->value(), 250);
        for (const char* m : {"mengenfeld", "mengenfeld2", "mengenfeld3"})
            QCOMPARE(feld<QSpinBox>(m)->value(), 250);
        QCOMPARE(text("proteinfeld"), jeSprache("8,0", "8.0"));
        QCOMPARE(beschriftung("anzeigelebensmittelmenge"),
                 jeSprache("Inhaltstoffe in 250 gramm", "Contents in 250 g"));

        // On a slider the arrow keys step by 1 g, Page Up and Page Down by 10 g.
        QSlider* s = regler("lebensmittelmenge3");
        s->setFocus();
        // The amounts expected after each key, one after the other, starting from 250 g: 251, 261,
        // 251 and back to 250.
        const std::array<std::pair<Qt::Key, int>, 4> schritte = {{{Qt::Key_Right, 251},
                                                                  {Qt::Key_PageUp, 261},
                                                                  {Qt::Key_PageDown, 251},
                                                                  {Qt::Key_Left, 250}}};
        for (const auto& [taste, gramm] : schritte) {
            QTest::keyClick(s, taste);
            QCOMPARE(regler()->value(), gramm);
            QCOMPARE(feld<QSpinBox>("mengenfeld")->value(), gramm);
            QCOMPARE(feld<QSpinBox>("mengenfeld3")->text(), QStringLiteral("%1 g").arg(gramm));
        }
        // 64 kcal * 2.5 = 160, so the display followed the keys back to 250 g as well.
        QCOMPARE(text("feldB"), QStringLiteral("160"));
    }

    void profileSearchListsHitsUnderTheirKeys() {
        QTabWidget* ansicht = f().DatenAnsicht;
        ansicht->setCurrentWidget(ansicht->findChild<QWidget*>("fünf"));
        QComboBox* vergleich = feld<QComboBox>("proteingroesserkleiner");
        QLineEdit* schwelle = feld<QLineEdit>("proteineingabe");
        QPushButton* suchknopf = feld<QPushButton>("profilsuchknopf");
        // The comparison and the threshold stay disabled until suchprofil[0] is switched on below.
        QVERIFY(!vergleich->isEnabled() && !schwelle->isEnabled());

        // With no criterion set every food is a hit: the own food and the seven of the database,
        // eight in all. This list has no "-" in front, so row 7 is Tofu and row 0 is already a
        // food.
        QTest::mouseClick(suchknopf, Qt::LeftButton);
        // More hits than database foods: the table grows so that none is cut off.
        const QStringList alle = {"Apfel", "Apfelsaft",   "Linsen", "Milch",
                                  "Salz",  "Tagesration", "Tofu"};
        QCOMPARE(suchspalte(), (QStringList{kuchen, n("Apfel"), n("Apfelsaft"), n("Linsen"),
                                            n("Milch"), n("Salz"), "Tagesration", "Tofu"}));
        QCOMPARE(m_c->suchtreffer().alleAngezeigt(), QStringList{kuchen} + alle);
        klicken(2, 7);
        QCOMPARE(text("feldA"), QStringLiteral("Tofu"));

        f().suchprofil[0]->click();
        QVERIFY(vergleich->isEnabled() && schwelle->isEnabled());
        vergleich->setCurrentText("=");
        QTest::keyClicks(schwelle, "10");
        QTest::mouseClick(suchknopf, Qt::LeftButton);
        // Linsen and Tofu have exactly 10 g protein per 100 g; the other foods do not.
        QCOMPARE(suchspalte(), (QStringList{n("Linsen"), "Tofu"}));
        QCOMPARE(m_c->suchtreffer().alleAngezeigt(), (QStringList{"Linsen", "Tofu"}));

        f().suchprofil[1]->click(); // overweight "+"
        vergleich->setCurrentText(">");
        tippen(schwelle, "0");
        // Return in the threshold field starts the search just as the button does. Only Apfelsaft
        // and Tofu carry the "+" for overweight, and both have more than 0 g protein.
        QTest::keyClick(schwelle, Qt::Key_Return);
        QCOMPARE(suchspalte(), (QStringList{n("Apfelsaft"), "Tofu"}));
        klicken(2, 0);
        QCOMPARE(text("feldA"), n("Apfelsaft"));
        QCOMPARE(m_c->angezeigterSchluessel(), QStringLiteral("Apfelsaft"));
    }

    void thresholdThatIsNoNumberIsMarkedAndSearchesNothing_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("word") << "abc";
        QTest::newRow("too large for a float") << "1e999";
        QTest::newRow("empty") << "";
        QTest::newRow("number and text") << "3 g";
    }
    void thresholdThatIsNoNumberIsMarkedAndSearchesNothing() {
        QFETCH(QString, eingabe);
        QTabWidget* ansicht = f().DatenAnsicht;
        ansicht->setCurrentWidget(ansicht->findChild<QWidget*>("fünf"));
        QLineEdit* schwelle = feld<QLineEdit>("proteineingabe");
        f().suchprofil[0]->click();
        feld<QComboBox>("proteingroesserkleiner")->setCurrentText("=");
        tippen(schwelle, "10");
        QTest::keyClick(schwelle, Qt::Key_Return);
        // The result of a valid search, left standing so that a search wrongly run with the bad
        // input would show up as a change.
        const QStringList zehn = {n("Linsen"), "Tofu"};
        QCOMPARE(suchspalte(), zehn);
        QVERIFY(schwelle->toolTip().isEmpty());
        const QColor normal = schwelle->palette().color(QPalette::Base);

        // A different comparison from the first search: were the bad text read as some number, the
        // hits would no longer be these two.
        feld<QComboBox>("proteingroesserkleiner")->setCurrentText("<");
        tippen(schwelle, eingabe);
        QVERIFY(schwelle->palette().color(QPalette::Base) != normal);
        QVERIFY(!schwelle->toolTip().isEmpty());
        // Both ways of starting the search are tried, the Return key and the button; neither may
        // touch the old hits.
        QTest::keyClick(schwelle, Qt::Key_Return);
        QTest::mouseClick(feld<QPushButton>("profilsuchknopf"), Qt::LeftButton);
        QCOMPARE(suchspalte(), zehn);

        // Both a decimal comma and a point are numbers; the mark goes.
        for (const char* zahl : {"3,25", "3.25"}) {
            tippen(schwelle, zahl);
            QCOMPARE(schwelle->palette().color(QPalette::Base), normal);
            QVERIFY(schwelle->toolTip().isEmpty());
            QTest::keyClick(schwelle, Qt::Key_Return);
            QCOMPARE(suchspalte(), (QStringList{kuchen, n("Apfel"), n("Apfelsaft"), n("Milch"),
                                                n("Salz"), "Tagesration"}));
        }

        // A switched-off threshold counts for nothing and is not marked.
        tippen(schwelle, eingabe);
        f().suchprofil[0]->click();
        QVERIFY(schwelle->toolTip().isEmpty());
        QTest::mouseClick(feld<QPushButton>("profilsuchknopf"), Qt::LeftButton);
        // The own food and the seven of the database: the bad text is still in the field but no
        // longer limits the search.
        QCOMPARE(suchspalte().size(), 8);
    }

    void chosenHitCellIsTheClickedOne() {
        suchen(jeSprache("apfel", "apple"));
        // The hits are "-", the own food, Apfel and Apfelsaft, so the clicked cell is row 3 while
        // the selection goes to row 1. The border must follow the click and not the selection.
        klicken(2, 3); // Apfelsaft, whose own row is 1
        QCOMPARE(zeile(), 1);
        auto h = m_c->hervorhebung();
        QVERIFY(h);
        QCOMPARE(h->spalte, 2);
        QCOMPARE(h->zeile, 3);
        QCOMPARE(h->text, n("Apfelsaft"));
        QCOMPARE(h->farbe, QColor(255, 0, 0));
        // As drawn: the clicked cell carries the border, the food's own row in the column none.
        tabelle()->setAlternatingRowColors(false);
        const QImage bild = tabelle()->viewport()->grab().toImage();
        const auto linkerRand = [&](int zeile) {
            const QRect r = tabelle()->visualRect(tabelle()->model()->index(zeile, 2));
            // The grabbed image is in device pixels and visualRect() in logical ones, so the point
            // is scaled; on a screen with a ratio of 2 the unscaled point would hit the wrong
            // cell.
            return bild.pixelColor(QPoint(r.left(), r.center().y()) * bild.devicePixelRatio());
        };
        QVERIFY(linkerRand(3).lightness() < 100);
        QVERIFY(linkerRand(1).lightness() > 200);

        // The keyboard goes on from the clicked hit.
        tastenInDieTabelle({Qt::Key_Up});
        QCOMPARE(text("feldA"), n("Apfelsaft"));
        QTest::keyClick(tabelle(), Qt::Key_Return);
        QCOMPARE(text("feldA"), n("Apfel"));
        QCOMPARE(zeile(), 0);
        h = m_c->hervorhebung();
        QVERIFY(h);
        QCOMPARE(h->zeile, 2);
        QCOMPARE(h->spalte, 2);

        // New hits: the clicked cell is gone, so no cell is drawn as chosen.
        QTest::mouseClick(feld<QPushButton>("profilsuchknopf"), Qt::LeftButton);
        QVERIFY(!m_c->hervorhebung());
    }

    void returnLoadsTheCellArrowsAloneDoNot() {
        klicken(0, 2);
        auto h = m_c->hervorhebung();
        QVERIFY(h);
        QCOMPARE(h->spalte, 0);
        QCOMPARE(h->zeile, 2);
        QCOMPARE(h->text, n("Linsen"));
        QCOMPARE(h->farbe, QColor(0, 255, 0));

        // The last four Downs decide where this ends: Page Up and Home bring the current cell back
        // to the top of the first column, and four rows down is Salz.
        tastenInDieTabelle({Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home,
                            Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(text("feldA"), n("Linsen")); // the arrows load nothing
        h = m_c->hervorhebung();
        QVERIFY(h);
        QCOMPARE(h->zeile, 4);
        QCOMPARE(h->text, n("Salz")); // the row's own name, not the shown food's
        // The amount belongs to the food shown, not to the bordered cell: 10 g protein of Linsen *
        // 2 = 20.0.
        mengeEinstellen(regler(), 200);
        QCOMPARE(text("feldA"), n("Linsen"));
        QCOMPARE(text("proteinfeld"), jeSprache("20,0", "20.0"));

        tastenInDieTabelle({Qt::Key_Return});
        QCOMPARE(text("feldA"), n("Salz"));
        // 400 * 2 = 800, as the 200 g stay set when another food is loaded.
        QCOMPARE(text("nafeld"), QStringLiteral("800"));
        tastenInDieTabelle({Qt::Key_Up});
        QTest::keyClick(tabelle(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(text("feldA"), n("Milch"));

        // Into the own foods' column and up to its first row.
        tastenInDieTabelle({Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return});
        QCOMPARE(text("feldA"), kuchen);
        QCOMPARE(m_c->aktiveListe(), 2);
        h = m_c->hervorhebung();
        QVERIFY(h);
        QCOMPARE(h->spalte, 1);
        QCOMPARE(h->farbe, QColor(255, 0, 0));
        klicken(1, 3); // below the own foods: nothing chosen, nothing bordered
        QVERIFY(!m_c->hervorhebung());
        QCOMPARE(text("feldA"), kuchen);
    }

    void tabLeavesTheTableAndSkipsReadOnlyFields() {
        // focusWidget() returns null while the window is inactive, so the window has to be active
        // before the focus can be followed.
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        tabelle()->setFocus();
        // Tab must leave the table rather than move on to the next cell, and Shift+Tab has to come
        // back the same way.
        QTest::keyClick(tabelle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f().direkteuebernahme);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), tabelle());
        QTest::keyClick(tabelle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), feld("suchfeld"));

        // Once round the window: back at the search field, past every control of the page shown
        // and no read-only field.
        QList<QWidget*> runde;
        // Starts at the search field and collects each widget that gets the focus until the search
        // field comes round again. The limit of 100 ends the loop if it never does, and the
        // comparison after the loop then fails.
        for (int i = 0; i < 100 && (runde.isEmpty() || runde.last() != feld("suchfeld")); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            runde << QApplication::focusWidget();
        }
        QCOMPARE(runde.last(), feld("suchfeld"));
        for (const char* name : {"Tabelle", "direkteuebernahme", "lebensmittelmenge", "mengenfeld"})
            QVERIFY2(runde.contains(feld(name)), name);
        for (QWidget* w : runde) {
            const auto* zeile = qobject_cast<QLineEdit*>(w);
            // Widgets that are not line edits give null here and pass.
            QVERIFY2(!zeile || !zeile->isReadOnly(), qPrintable(w->objectName()));
        }
        QVERIFY(!runde.contains(feld("feldB")));

        // Fields the save box makes editable are tab stops, in their order on page one.
        QTest::mouseClick(feld<QPushButton>("sichernBoxknopf"), Qt::LeftButton);
        f().DatenAnsicht->setCurrentIndex(0);
        // Back to the same starting point, so that the second round can be compared with the
        // first.
        feld("suchfeld")->setFocus();
        runde.clear();
        for (int i = 0; i < 100 && (runde.isEmpty() || runde.last() != feld("suchfeld")); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            runde << QApplication::focusWidget();
        }
        const qsizetype name = runde.indexOf(feld("feldA"));
        // A field the round never reached has index -1 and fails here, so mid() below always
        // starts at a valid position.
        QVERIFY(name > runde.indexOf(feld("direkteuebernahme")));
        QCOMPARE(runde.mid(name, 3),
                 (QList<QWidget*>{feld("feldA"), feld("feldB"), feld("proteinfeld")}));
    }

    void loadingAnOwnFoodDirectly() {
        // Selects the row without a click, so the own food is loaded by the call below alone, at
        // the amount set beforehand.
        tabelle()->selectRow(0);
        mengeEinstellen(regler(), 200);
        m_c->LadeneigeneLM();
        QCOMPARE(text("feldA"), kuchen);
        QCOMPARE(f().DatenAnsicht->currentWidget()->objectName(), QStringLiteral("zwei"));
        QVERIFY(f().loeschenknopf->isEnabled());
        QCOMPARE(f().fettanzeige->doubleValue(), double(10.9f)); // per 100 g, not per gram
        // Whole grams at 200 g: 6 protein, 81 carbohydrate, 21 fat.
        QCOMPARE(m_c->energieverteilung().gesamtkal, 24.f + 324.f + 189.f);
        QCOMPARE(m_c->energieverteilung().proteingramm, 6);
        QCOMPARE(m_c->energieverteilung().fettgramm, 21);

        // There is no own food in row 4. The amount is switched off and the indicator hidden, but
        // the food loaded before stays on display.
        tabelle()->selectRow(4);
        m_c->LadeneigeneLM();
        QVERIFY(!regler()->isEnabled());
        QVERIFY(f().proteinanzeige->isHidden());
        QCOMPARE(text("feldA"), kuchen);
    }

    void longNamesHaveTheirWholeNameAsTooltip() {
        const QModelIndex saft = tabelle()->model()->index(1, 0);
        QCOMPARE(saft.data(Qt::ToolTipRole).toString(), n("Apfelsaft"));
        // Row 3 of the own foods' column is empty, and an empty cell must not offer a tooltip.
        QVERIFY(tabelle()->model()->index(3, 1).data(Qt::ToolTipRole).toString().isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// after the class, because the class is declared in this source file and not in a header.
QTEST_MAIN(Lebensmittelbrowsertest)
#include "tst_lebensmittelbrowser.moc"
