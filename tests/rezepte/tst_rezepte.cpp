// Recipes and portions as a user meets them: a recipe saved from the day's plan, opened, changed
// and saved again, across a restart; a recipe that holds another following it; recipes refused
// with their reason and nothing changed; named portions defined in their dialog and read from
// the amount field's text.
#include "Lebensmittelbestand.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Portionsmenge.h"
#include "Rezeptbefehle.h"
#include "Rezeptbuch.h"
#include "Tagebuch.h"
#include "Tagesplan.h"
#include "Testlebensmittel.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives recipes and portions through their real dialogs by object name, over a database of four
// foods with round numbers. Programmteile wires the stores and commands together; a test fills the
// plan or triggers a command, works the dialog with the helpers, and then reads the results back
// from the diary and the own foods. The message callback records what the program reports, so a
// test can demand silence or exactly one message. init() gives each test and data row its own
// folder, and a second Programmteile in the same folder plays the restart.
Lebensmittelverzeichnis datenbank() {
    using D = Datenmodul;
    Lebensmittelverzeichnis db;
    db.insert(QStringLiteral("Haferflocken"),
              testlebensmittel(QStringLiteral("Haferflocken"), {{D::Kal, 370},
                                                                {D::Protein, 13},
                                                                {D::Fett, 7},
                                                                {D::Kh, 59},
                                                                {D::Bs, 10},
                                                                {D::Fe, 4.5f}}));
    db.insert(
        QStringLiteral("Milch"),
        testlebensmittel(
            QStringLiteral("Milch"),
            {{D::Kal, 64}, {D::Protein, 3.4f}, {D::Fett, 3.5f}, {D::Kh, 4.8f}, {D::Ca, 120}}));
    db.insert(QStringLiteral("Apfel"),
              testlebensmittel(QStringLiteral("Apfel"), {{D::Kal, 52},
                                                         {D::Protein, 0.3f},
                                                         {D::Fett, 0.1f},
                                                         {D::Kh, 11.4f},
                                                         {D::Bs, 2.4f},
                                                         {D::Vitc, 12}}));
    db.insert(QStringLiteral("Brot"),
              testlebensmittel(QStringLiteral("Brot"), {{D::Kal, 220}, {D::Kh, 41}}));
    return db;
}

// The owners and the commands over the files of the test's home, as the program makes them.
struct Programmteile {
    // Members are built in this order and destroyed in reverse, so the plan, the recipe book and
    // the commands are gone before the stores they were given.
    Lebensmittelbestand bestand;
    Tagebuch tagebuch;
    Tagesplan plan{tagebuch};
    Rezeptbuch rezeptbuch{tagebuch, bestand};
    Rezeptbefehle befehle{rezeptbuch, tagebuch, bestand, plan, nullptr};

    Programmteile() {
        // The database is rebuilt on each start, while the own foods come from the file. Diary and
        // plan follow, the plan last because it was built on the diary.
        bestand.setzen(datenbank(),
                       Lebensmittelspeicher::laden(Lebensmittelbestand::eigeneDatei()).daten);
        tagebuch.oeffnen();
        plan.laden();
    }
};

// Finds a descendant by type and object name. A missing one aborts the test program, so callers
// use the result without checking it; a renamed widget shows up here.
template <typename W> W* kind(QWidget* eltern, const char* name) {
    auto* w = eltern->findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Looks at visible windows only, so a closed dialog that has not been deleted yet counts as gone.
// That is what the checks for a closed dialog rely on.
QDialog* dialog(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

// Selecting first lets the typed text replace the old. Key presses count as a user's edit, which
// setText() would not, and the dialog treats a typed weight differently from a calculated one. An
// empty text would leave the field as it was.
void ersetzen(QLineEdit* feld, const QString& text) {
    feld->selectAll();
    QTest::keyClicks(feld, text);
}

// Types an amount into the ingredient table's amount cell, as a double click and typing do.
void mengeEingeben(QTableWidget* tabelle, int zeile, const QString& text) {
    // Column 1 holds the amount.
    QTableWidgetItem* zelle = tabelle->item(zeile, 1);
    tabelle->setCurrentItem(zelle);
    tabelle->editItem(zelle);
    // editItem() creates the line edit as a child of the viewport, not of the cell.
    auto* editor = tabelle->viewport()->findChild<QLineEdit*>();
    // A failing check in a helper returns from the helper alone; the calling test runs on, though
    // it is marked as failed.
    QVERIFY(editor);
    ersetzen(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the edit from the event loop.
    QTRY_COMPARE(tabelle->item(zeile, 1)->text(), text);
}

// The name is typed as a user would, so it need not match the food's spelling: "apfel" below adds
// Apfel.
void zutatHinzufuegen(QDialog* d, const QString& name, const QString& menge) {
    ersetzen(kind<QLineEdit>(d, "zutatName"), name);
    ersetzen(kind<QLineEdit>(d, "zutatMenge"), menge);
    QTest::mouseClick(kind<QPushButton>(d, "zutatHinzufuegen"), Qt::LeftButton);
}

// The rows below move up by one afterwards, so later row numbers must allow for it.
void zutatEntfernen(QDialog* d, int zeile) {
    auto* tabelle = kind<QTableWidget>(d, "rezeptzutaten");
    tabelle->selectRow(zeile);
    QTest::mouseClick(kind<QPushButton>(d, "zutatEntfernen"), Qt::LeftButton);
}

// Whether saving worked shows in the recorded messages and in whether the dialog is still visible,
// not in a return value.
void sichern(QDialog* d) {
    QTest::mouseClick(kind<QPushButton>(d, "rezeptSichern"), Qt::LeftButton);
}

// Goes through the choice list to the recipe's dialog. Both open without blocking, so the test can
// operate them after trigger() returns. Returns null when the list does not open or does not hold
// the name exactly once, which callers check.
QDialog* oeffnen(Programmteile& p, const QString& rezept) {
    p.befehle.rezeptOeffnenAktion()->trigger();
    QDialog* wahl = dialog("rezeptwahl");
    if (!wahl)
        return nullptr;
    auto* liste = kind<QListWidget>(wahl, "rezeptliste");
    const auto treffer = liste->findItems(rezept, Qt::MatchExactly);
    if (treffer.size() != 1)
        return nullptr;
    liste->setCurrentItem(treffer.front());
    QTest::mouseClick(kind<QPushButton>(wahl, "rezeptOeffnen"), Qt::LeftButton);
    return dialog("rezeptdialog");
}

// The value per 100 g of ingredients (value per 100 g, grams) cooked to this weight.
double je100g(std::initializer_list<std::pair<double, double>> zutaten, double gewicht) {
    // Added up in double and rounded to float once, at the comparison. For 370, 64 and 52 kcal at
    // 60, 200 and 150 g: 222 + 128 + 78 = 428 kcal, in 500 g that is 85.6 per 100 g. The weight
    // must not be 0.
    double summe = 0;
    for (const auto& [wert, menge] : zutaten)
        summe += wert * menge / 100;
    return summe / gewicht * 100;
}

} // namespace

class Rezeptetest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // What the program reported since init(); an empty list means that nothing was refused.
    QList<Meldung::Inhalt> m_meldungen;

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        // Registered once for the whole run. It answers each message with 0 at once, so no test
        // waits for a click.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& inhalt) {
            m_meldungen << inhalt;
            return 0;
        });
    }
    void init() {
        // Function name plus data tag; the tag is null, and so adds nothing, for tests without
        // data. The variable must be set before Programmteile is built, as its constructor already
        // reads the own foods' file.
        const QString ordner = m_home.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                               QString::fromLatin1(QTest::currentDataTag()));
        qputenv("XDG_DATA_HOME", ordner.toUtf8());
        m_meldungen.clear();
    }
    void cleanup() {
        // Deleting one dialog can take another with it as its child. The QPointer to that one then
        // turns null, and deleting null does nothing. The windows are collected first because the
        // list changes with the deletions.
        QList<QPointer<QDialog>> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w))
                offen << d;
        qDeleteAll(offen);
    }

    void rezeptAusDemPlanUeberstehtNeustartUndAenderung() {
        const QString name = QStringLiteral("Porridge");
        {
            // The scope ends this first set before the second is built, so what is checked
            // afterwards can only come from the files.
            Programmteile p;
            p.plan.hinzufuegen(QStringLiteral("Haferflocken"), 60);
            p.plan.hinzufuegen(QStringLiteral("Milch"), 200);
            p.plan.hinzufuegen(QStringLiteral("Apfel"), 150);
            p.befehle.alsRezeptSpeichernAktion()->trigger();
            QDialog* d = dialog("rezeptdialog");
            QVERIFY(d);
            auto* gewicht = kind<QLineEdit>(d, "rezeptgewicht");
            // The sum of the amounts, 60 + 200 + 150, is offered until a weight is typed.
            QCOMPARE(gewicht->text(), QStringLiteral("410"));
            QCOMPARE(kind<QTableWidget>(d, "rezeptzutaten")->rowCount(), 3);
            QTest::keyClicks(kind<QLineEdit>(d, "rezeptname"), name);
            kind<QSpinBox>(d, "rezeptportionen")->setValue(2);
            // Typing fixes the weight: it is stored with the recipe and no longer follows the
            // amounts.
            ersetzen(gewicht, QStringLiteral("500"));
            sichern(d);
            // value(0) gives an empty message when the list is empty, so the failure text can be
            // built in either case.
            QVERIFY2(m_meldungen.isEmpty(), qPrintable(m_meldungen.value(0).informativ));
            QVERIFY(!dialog("rezeptdialog"));
        }

        Programmteile neu;
        const Datenmodul* eigenes = neu.bestand.eigenes(name);
        QVERIFY(eigenes);
        QCOMPARE(eigenes->kal(), float(je100g({{370, 60}, {64, 200}, {52, 150}}, 500)));
        QCOMPARE(eigenes->protein(), float(je100g({{13, 60}, {3.4, 200}, {0.3, 150}}, 500)));
        QCOMPARE(eigenes->ca(), float(je100g({{120, 200}}, 500)));
        QCOMPARE(eigenes->vitc(), float(je100g({{12, 150}}, 500)));
        // An unset mark becomes an empty text, which is not in the list, so it fails like a wrong
        // one.
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            QVERIFY(QStringList({"+", "0", "-"})
                        .contains(eigenes->kennzeichen(Datenmodul::Kennzeichen(k)).value_or("")));
        const auto rezept = neu.tagebuch.rezept(name);
        QVERIFY(rezept);
        QCOMPARE(rezept->portionen, 2.0f);
        QCOMPARE(rezept->gewichtNachKochen, std::optional(500.0f));
        QCOMPARE(rezept->zutaten.size(), 3);

        // More milk, the apple out and a smaller one in; the weight after cooking stays.
        QDialog* d = oeffnen(neu, name);
        QVERIFY(d);
        QVERIFY(kind<QLineEdit>(d, "rezeptname")->isReadOnly());
        auto* tabelle = kind<QTableWidget>(d, "rezeptzutaten");
        // Rows keep the order in which the plan held the foods: row 1 is the milk, row 2 the
        // apple.
        mengeEingeben(tabelle, 1, QStringLiteral("300"));
        zutatEntfernen(d, 2);
        zutatHinzufuegen(d, QStringLiteral("apfel"), QStringLiteral("100"));
        QCOMPARE(tabelle->rowCount(), 3);
        // The amounts now add up to 460 g, but the weight typed before the restart stays at 500.
        QCOMPARE(kind<QLineEdit>(d, "rezeptgewicht")->text(), QStringLiteral("500"));
        sichern(d);
        QVERIFY2(m_meldungen.isEmpty(), qPrintable(m_meldungen.value(0).informativ));
        // 222 + 192 + 52 = 466 kcal in 500 g, so 93.2 per 100 g.
        QCOMPARE(neu.bestand.eigenes(name)->kal(),
                 float(je100g({{370, 60}, {64, 300}, {52, 100}}, 500)));
        QCOMPARE(neu.tagebuch.rezept(name)->zutaten,
                 (QList<Tagebuch::Zutat>{{QStringLiteral("Haferflocken"), 60},
                                         {QStringLiteral("Milch"), 300},
                                         {QStringLiteral("Apfel"), 100}}));
    }

    void auswahlDesPlansWirdZumRezept() {
        Programmteile p;
        p.plan.hinzufuegen(QStringLiteral("Haferflocken"), 60);
        p.plan.hinzufuegen(QStringLiteral("Milch"), 200);
        p.plan.hinzufuegen(QStringLiteral("Apfel"), 150);
        // Rows 2 and 0 are the apple and the oat flakes, 150 + 60 = 210 g. The milk stays out
        // although it is in the plan.
        p.befehle.setPlanauswahl([] { return QList<int>{2, 0}; });
        p.befehle.alsRezeptSpeichernAktion()->trigger();
        QDialog* d = dialog("rezeptdialog");
        QVERIFY(d);
        QCOMPARE(kind<QLineEdit>(d, "rezeptgewicht")->text(), QStringLiteral("210"));
        QTest::keyClicks(kind<QLineEdit>(d, "rezeptname"), QStringLiteral("Apfelhafer"));
        sichern(d);
        // The weight was not typed: it stays the sum of the amounts.
        QCOMPARE(p.tagebuch.rezept(QStringLiteral("Apfelhafer"))->gewichtNachKochen, std::nullopt);
        QCOMPARE(p.bestand.eigenes(QStringLiteral("Apfelhafer"))->kal(),
                 float(je100g({{370, 60}, {52, 150}}, 210)));
    }

    void rezeptImRezeptFolgtDemGehaltenen() {
        Programmteile p;
        const QString brei = QStringLiteral("Brei");
        const QString fruehstueck = QStringLiteral("Frühstück");
        // A chain of three: Sonntag holds Frühstück, which holds Brei. They are saved from the
        // inside out, since an ingredient has to exist before a recipe can name it.
        QCOMPARE(p.rezeptbuch.sichern(
                     {brei,
                      1,
                      std::nullopt,
                      {{QStringLiteral("Haferflocken"), 60}, {QStringLiteral("Milch"), 200}}}),
                 std::nullopt);
        QCOMPARE(p.rezeptbuch.sichern(
                     {fruehstueck, 1, 400.0f, {{brei, 260}, {QStringLiteral("Apfel"), 150}}}),
                 std::nullopt);
        // 400 g of a single ingredient and no weight of its own, so Sonntag has the same values
        // per 100 g as Frühstück.
        QCOMPARE(p.rezeptbuch.sichern(
                     {QStringLiteral("Sonntag"), 1, std::nullopt, {{fruehstueck, 400}}}),
                 std::nullopt);

        // Through the dialog, as a user changes the held recipe.
        QDialog* d = oeffnen(p, brei);
        QVERIFY(d);
        mengeEingeben(kind<QTableWidget>(d, "rezeptzutaten"), 1, QStringLiteral("300"));
        // No weight was typed for this recipe, so the field follows the new amount: 60 + 300.
        QCOMPARE(kind<QLineEdit>(d, "rezeptgewicht")->text(), QStringLiteral("360"));
        sichern(d);
        QVERIFY2(m_meldungen.isEmpty(), qPrintable(m_meldungen.value(0).informativ));

        // 222 + 192 = 414 kcal in 360 g, so 115 per 100 g.
        const double breiKal = je100g({{370, 60}, {64, 300}}, 360);
        QCOMPARE(p.bestand.eigenes(brei)->kal(), float(breiKal));
        const float fruehstueckKal = p.bestand.eigenes(fruehstueck)->kal();
        // Frühstück still takes 260 g of Brei: 299 + 78 = 377 kcal in 400 g gives 94.25, where it
        // was 107 before. The inner value is rounded to float first, as the stored food holds it.
        QCOMPARE(fruehstueckKal, float(je100g({{float(breiKal), 260}, {52, 150}}, 400)));
        // Two levels up, and nothing but Brei was saved: the change has travelled the whole chain.
        QCOMPARE(p.bestand.eigenes(QStringLiteral("Sonntag"))->kal(), fruehstueckKal);

        // A plain own food changed in the editor carries on as well.
        Datenmodul brot = *p.bestand.lebensmittel(QStringLiteral("Brot"));
        // The copy gets a new name, so it is an own food beside the database's Brot.
        brot.setName(QStringLiteral("Mein Brot"));
        QCOMPARE(p.bestand.eigenesSichern(brot), std::nullopt);
        QCOMPARE(
            p.rezeptbuch.sichern(
                {QStringLiteral("Stulle"), 1, std::nullopt, {{QStringLiteral("Mein Brot"), 100}}}),
            std::nullopt);
        brot.setkal(250);
        QCOMPARE(p.bestand.eigenesSichern(brot), std::nullopt);
        // 100 g of one food pass its energy on unchanged, from 220 to 250.
        QCOMPARE(p.bestand.eigenes(QStringLiteral("Stulle"))->kal(), 250.0f);

        // Deleting a recipe's own food deletes the recipe; the recipes holding it keep theirs.
        QCOMPARE(p.bestand.eigenesLoeschen(fruehstueck), std::nullopt);
        QVERIFY(!p.tagebuch.rezept(fruehstueck));
        QVERIFY(p.tagebuch.rezept(QStringLiteral("Sonntag")));
        // Sonntag now names an ingredient that no longer exists; its last calculated value stays.
        QCOMPARE(p.bestand.eigenes(QStringLiteral("Sonntag"))->kal(), fruehstueckKal);
    }

    void abgelehntesRezeptAendertNichts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zutat");
        // A word the reason must contain, so that a refusal on other grounds does not pass.
        QTest::addColumn<QString>("meldungEnthaelt");
        QTest::newRow("ohne Namen")
            << QString() << QStringLiteral("Apfel") << QStringLiteral("Namen");
        QTest::newRow("Name der Datenbank")
            << QStringLiteral("Milch") << QStringLiteral("Apfel") << QStringLiteral("Datenbank");
        // Mein Brot is saved by the test as a plain own food, which a recipe of that name must not
        // replace.
        QTest::newRow("eigenes ohne Rezept")
            << QStringLiteral("Mein Brot") << QStringLiteral("Apfel")
            << QStringLiteral("kein Rezept");
        // The stored Frühstück holds Brei, so this ingredient would close the circle Brei,
        // Frühstück, Brei.
        QTest::newRow("hält sich selbst")
            << QStringLiteral("Brei") << QStringLiteral("Frühstück") << QStringLiteral("Brei");
        QTest::newRow("unbekannte Zutat")
            << QStringLiteral("Brei") << QStringLiteral("Kuchen") << QStringLiteral("Kuchen");
    }
    void abgelehntesRezeptAendertNichts() {
        QFETCH(QString, name);
        QFETCH(QString, zutat);
        QFETCH(QString, meldungEnthaelt);
        Programmteile p;
        Datenmodul brot = *p.bestand.lebensmittel(QStringLiteral("Brot"));
        brot.setName(QStringLiteral("Mein Brot"));
        QCOMPARE(p.bestand.eigenesSichern(brot), std::nullopt);
        const Tagebuch::Rezept brei{
            QStringLiteral("Brei"), 1, std::nullopt, {{QStringLiteral("Milch"), 200}}};
        QCOMPARE(p.rezeptbuch.sichern(brei), std::nullopt);
        QCOMPARE(
            p.rezeptbuch.sichern(
                {QStringLiteral("Frühstück"), 1, std::nullopt, {{QStringLiteral("Brei"), 200}}}),
            std::nullopt);
        // Taken after the setup and before the attempt, as the state that has to survive it.
        const Lebensmittelverzeichnis vorher = p.bestand.eigene();
        const QStringList rezepteVorher = p.tagebuch.rezepte();

        // The milk is a valid second ingredient, so the refusal is down to the name or the first
        // one, and it must cover the recipe as a whole.
        const auto warum = p.rezeptbuch.sichern(
            {name, 1, std::nullopt, {{zutat, 100}, {QStringLiteral("Milch"), 50}}});
        QVERIFY(warum);
        QVERIFY2(warum->contains(meldungEnthaelt), qPrintable(*warum));
        QCOMPARE(p.tagebuch.rezepte(), rezepteVorher);
        // The last two rows try to overwrite Brei itself, so its stored ingredients are compared
        // too, not just the list of names.
        QCOMPARE(p.tagebuch.rezept(QStringLiteral("Brei")), std::optional(brei));
        QCOMPARE(p.bestand.eigene().keys(), vorher.keys());
        QCOMPARE(p.bestand.eigenes(QStringLiteral("Brei"))->kal(), vorher["Brei"].kal());
    }

    void dialogZeigtWarumNichtGesichert() {
        Programmteile p;
        p.plan.hinzufuegen(QStringLiteral("Haferflocken"), 100);
        p.befehle.alsRezeptSpeichernAktion()->trigger();
        QDialog* d = dialog("rezeptdialog");
        QVERIFY(d);
        QTest::keyClicks(kind<QLineEdit>(d, "rezeptname"), QStringLiteral("Trocken"));
        // Less than the oat flakes' protein, fat, carbohydrate and fibre.
        ersetzen(kind<QLineEdit>(d, "rezeptgewicht"), QStringLiteral("50"));
        sichern(d);
        QCOMPARE(m_meldungen.size(), 1);
        // The dialog stays open with the entries, so the weight can be corrected.
        QVERIFY(dialog("rezeptdialog"));
        QVERIFY(!p.tagebuch.rezept(QStringLiteral("Trocken")));
        QVERIFY(!p.bestand.eigenes(QStringLiteral("Trocken")));
    }

    void portionenImPlanfeld_data() {
        QTest::addColumn<QString>("text");
        // -1 marks a text that has to be refused.
        QTest::addColumn<float>("gramm");
        QTest::addColumn<QString>("portion");
        // The plural finds the portion defined as Scheibe: 2 × 45 = 90 g.
        QTest::newRow("2 Scheiben")
            << QStringLiteral("2 Scheiben") << 90.0f << QStringLiteral("Scheibe");
        // A decimal comma is read as such: 1.5 × 150 = 225 g.
        QTest::newRow("1,5 Stück")
            << QStringLiteral("1,5 Stück") << 225.0f << QStringLiteral("Stück");
        QTest::newRow("250 g") << QStringLiteral("250 g") << 250.0f << QString();
        // A bare number means grams and names no portion.
        QTest::newRow("250") << QStringLiteral("250") << 250.0f << QString();
        QTest::newRow("unbekannt") << QStringLiteral("2 Tassen") << -1.0f << QString();
    }
    void portionenImPlanfeld() {
        QFETCH(QString, text);
        QFETCH(float, gramm);
        QFETCH(QString, portion);
        Programmteile p;
        // The command asks this function which food the portions are for, so it is set before the
        // trigger.
        p.befehle.setAngezeigtesLebensmittel([] { return QStringLiteral("Brot"); });
        p.befehle.portionFestlegenAktion()->trigger();
        QDialog* d = dialog("portionendialog");
        QVERIFY(d);
        // Both portions go through one open dialog. insert() and typing add to what a field holds,
        // so the second round relies on the fields being empty again after the click.
        for (const auto& [name, g] : {std::pair{"Scheibe", "45"}, std::pair{"Stück", "150"}}) {
            // insert(): QTest types ASCII only.
            kind<QLineEdit>(d, "portionName")->insert(QString::fromUtf8(name));
            QTest::keyClicks(kind<QLineEdit>(d, "portionGramm"), QString::fromUtf8(g));
            QTest::mouseClick(kind<QPushButton>(d, "portionFestlegenKnopf"), Qt::LeftButton);
        }
        QVERIFY(m_meldungen.isEmpty());
        QCOMPARE(kind<QTableWidget>(d, "portionentabelle")->rowCount(), 2);

        // Reads from the diary while the dialog is still open: the button stores a portion at
        // once, not on closing.
        const auto menge = Portionsmenge::lesen(p.tagebuch, QStringLiteral("Brot"), text);
        if (gramm < 0) {
            const auto* warum = std::get_if<QString>(&menge);
            QVERIFY(warum);
            // The reason has to list a portion that does exist for this food.
            QVERIFY2(warum->contains(QStringLiteral("Scheibe")), qPrintable(*warum));
            return;
        }
        const auto* gelesen = std::get_if<Portionen::Menge>(&menge);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->gramm, gramm);
        // Plain grams carry no portion, which compares as an empty name.
        QCOMPARE(gelesen->portion ? gelesen->portion->name : QString(), portion);
    }

    void portionOhneGewichtWirdAbgelehnt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gramm");
        QTest::newRow("ohne Namen") << QString() << QStringLiteral("45");
        // The letter g already stands for grams in an amount such as "250 g".
        QTest::newRow("Name g") << QStringLiteral("g") << QStringLiteral("45");
        QTest::newRow("Name mit Ziffer") << QStringLiteral("2er") << QStringLiteral("45");
        QTest::newRow("0 g") << QStringLiteral("Scheibe") << QStringLiteral("0");
        QTest::newRow("keine Zahl") << QStringLiteral("Scheibe") << QStringLiteral("viel");
    }
    void portionOhneGewichtWirdAbgelehnt() {
        QFETCH(QString, name);
        QFETCH(QString, gramm);
        Programmteile p;
        p.befehle.setAngezeigtesLebensmittel([] { return QStringLiteral("Brot"); });
        p.befehle.portionFestlegenAktion()->trigger();
        QDialog* d = dialog("portionendialog");
        QVERIFY(d);
        // For the row without a name this types nothing and the field stays empty.
        QTest::keyClicks(kind<QLineEdit>(d, "portionName"), name);
        QTest::keyClicks(kind<QLineEdit>(d, "portionGramm"), gramm);
        QTest::mouseClick(kind<QPushButton>(d, "portionFestlegenKnopf"), Qt::LeftButton);
        QCOMPARE(m_meldungen.size(), 1);
        // The message alone is not enough; the diary must not have taken the portion either.
        QVERIFY(p.tagebuch.portionen(QStringLiteral("Brot")).isEmpty());
    }
};

QTEST_MAIN(Rezeptetest)
#include "tst_rezepte.moc"
