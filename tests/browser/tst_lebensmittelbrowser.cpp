// The food browser as a user meets it: searching, clicking foods and hits, moving the amount,
// and what the display then shows. Runs on a small database of its own.
#include "AppController.h"
#include "CustomProgressIndicator.h"
#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "WertungView.h"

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
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

Datenmodul lebensmittel(const QString& name,
                        std::initializer_list<std::pair<Datenmodul::Feld, float>> werte,
                        QStringList marks = {"0", "0", "0", "0"}) {
    Datenmodul d;
    d.setName(name);
    for (const auto& [feld, wert] : werte)
        d.setWert(feld, wert);
    for (int k = 0; k < marks.size(); ++k)
        d.setKennzeichen(Datenmodul::Kennzeichen(k), marks[k]);
    return d;
}

// Rows in display order: 0 Apfel, 1 Apfelsaft, 2 Linsen, 3 Milch, 4 Salz, 5 Tagesration, 6 Tofu.
Lebensmittelverzeichnis datenbank() {
    using D = Datenmodul;
    Lebensmittelverzeichnis v;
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

Lebensmittelverzeichnis eigene() {
    using D = Datenmodul;
    Lebensmittelverzeichnis v;
    v.insert("Apfelkuchen",
             lebensmittel("Apfelkuchen",
                          {{D::Kal, 300}, {D::Protein, 3.2f}, {D::Kh, 40.5f}, {D::Fett, 10.9f}}));
    return v;
}

} // namespace

class Lebensmittelbrowsertest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QList<Meldung::Inhalt> m_meldungen;
    std::unique_ptr<AppController> m_c;

    Hauptfenster& f() { return *m_c->fenster(); }
    QTableView* tabelle() { return f().Tabelle; }
    QString zelle(int spalte, int zeile) {
        return tabelle()->model()->index(zeile, spalte).data().toString();
    }
    QStringList suchspalte() {
        QStringList s;
        for (int z = 0; z < tabelle()->model()->rowCount() && !zelle(2, z).isEmpty(); ++z)
            s << zelle(2, z);
        return s;
    }
    void klicken(int spalte, int zeile) {
        const QModelIndex i = tabelle()->model()->index(zeile, spalte);
        tabelle()->scrollTo(i);
        QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, {},
                          tabelle()->visualRect(i).center());
    }
    QString text(const char* name) { return f().findChild<QLineEdit*>(name)->text(); }
    bool versteckt(const char* name) { return f().findChild<QWidget*>(name)->isHidden(); }
    QSlider* regler(const char* name = "lebensmittelmenge") {
        return f().findChild<QSlider*>(name);
    }
    // Moves a slider as a user would with the keyboard.
    void mengeEinstellen(QSlider* s, int gramm) {
        s->setFocus();
        while (s->value() < gramm)
            QTest::keyClick(s, Qt::Key_Right);
        while (s->value() > gramm)
            QTest::keyClick(s, Qt::Key_Left);
    }
    QColor textfarbe(const char* name) {
        return f().findChild<QWidget*>(name)->palette().color(QPalette::Text);
    }
    static void schreibe(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path()); // the import has a folder of its own
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init() {
        const QString xdg = m_home.path() + QLatin1Char('/') + QTest::currentTestFunction();
        qputenv("XDG_DATA_HOME", xdg.toUtf8());
        m_meldungen.clear();
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
        Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        schreibe(Datenordner::importierteDatenbank(), Lebensmittelarchiv::schreiben(datenbank()));
        QVERIFY(!Lebensmittelspeicher::eigeneSpeichern(eigene()));
        m_c = std::make_unique<AppController>();
        f().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
    }
    void cleanup() {
        m_c.reset();
        QVERIFY(m_meldungen.isEmpty());
    }

    void typingSearchesClickingAHitShowsItAtTheChosenAmount() {
        QTest::keyClicks(f().findChild<QLineEdit*>("suchfeld"), "APFEL");
        QCOMPARE(suchspalte(), (QStringList{"-", "Apfelkuchen", "Apfel", "Apfelsaft"}));
        QCOMPARE(m_c->suchArray.alleSchluessel(),
                 (QStringList{"-", "Apfelkuchen", "Apfel", "Apfelsaft"}));
        QCOMPARE(text("feldA"), QStringLiteral("Apfel")); // back at the first food

        klicken(2, 1); // the own food
        QCOMPARE(text("feldA"), QStringLiteral("Apfelkuchen"));
        QCOMPARE(tabelle()->selectionModel()->selectedRows().value(0).row(), 0);
        QVERIFY(regler()->isEnabled());
        mengeEinstellen(regler("lebensmittelmenge2"), 250);
        // Still the own food, though the selection stands on the database's "Apfel" row.
        QCOMPARE(text("feldA"), QStringLiteral("Apfelkuchen"));
        QCOMPARE(text("proteinfeld"), QStringLiteral("8,0"));
        QCOMPARE(m_c->angezeigt()[Datenmodul::Protein], 8.0f);
        QCOMPARE(text("feldB"), QStringLiteral("750"));
        QCOMPARE(f().proteinanzeige->doubleValue(), double(3.2f));
        for (const char* r : {"lebensmittelmenge", "lebensmittelmenge2", "lebensmittelmenge3"})
            QCOMPARE(regler(r)->value(), 250);
        QCOMPARE(f().findChild<QLabel*>("anzeigelebensmittelmenge")->text(),
                 QStringLiteral("Inhaltstoffe in 250 gramm"));
        QCOMPARE(f().findChild<QLabel*>("anzeigelebensmittelmenge2")->text(),
                 QStringLiteral("% der Zufuhr in 250 gramm"));
        QCOMPARE(f().findChild<QLabel*>("anzeigelebensmittelmenge3")->text(),
                 QStringLiteral("BE und Relationen in 250 gramm"));

        klicken(2, 3);
        QCOMPARE(text("feldA"), QStringLiteral("Apfelsaft"));
        QCOMPARE(tabelle()->selectionModel()->selectedRows().value(0).row(), 1);
        QCOMPARE(m_c->unuebersetztername, QStringLiteral("Apfelsaft"));
    }

    void dashOrNoTakeOverLeavesTheShownFood() {
        QTest::keyClicks(f().findChild<QLineEdit*>("suchfeld"), "apfel");
        klicken(0, 2);
        QCOMPARE(text("feldA"), QStringLiteral("Linsen"));
        klicken(2, 0); // "-"
        QCOMPARE(text("feldA"), QStringLiteral("Linsen"));
        QVERIFY(!regler()->isEnabled());
        QVERIFY(!regler("lebensmittelmenge3")->isEnabled());

        f().direkteuebernahme->setChecked(false);
        klicken(2, 3);
        QCOMPARE(text("feldA"), QStringLiteral("Linsen"));
        QCOMPARE(tabelle()->selectionModel()->selectedRows().value(0).row(), 1);
    }

    void emptySearchLeavesTheDashAndShowsTheFirstFood() {
        QLineEdit* suchfeld = f().findChild<QLineEdit*>("suchfeld");
        QTest::keyClicks(suchfeld, "Tofu");
        klicken(2, 1);
        QCOMPARE(text("feldA"), QStringLiteral("Tofu"));
        suchfeld->clear();
        QCOMPARE(suchspalte(), QStringList{"-"});
        QCOMPARE(text("feldA"), QStringLiteral("Apfel"));
        QVERIFY(f().findChild<QWidget*>("suchfortschritt")->isHidden());
    }

    void zeroValuesAreHiddenAndRowZeroHasNoBars() {
        QVERIFY(f().proteinanzeige->isHidden()); // row 0 after start
        klicken(0, 1);
        QVERIFY(!f().proteinanzeige->isHidden());
        QVERIFY(versteckt("fettfeld") && versteckt("fettfeldeinaus"));
        QVERIFY(!versteckt("khfeld") && !versteckt("khfeldeinaus"));
        QVERIFY(versteckt("vitcfeld") && versteckt("vitcfeldeinaus"));
        klicken(0, 4); // Salz: no energy
        QVERIFY(versteckt("feldB") && versteckt("joulefeld") && versteckt("feldBeinaus"));
        klicken(1, 0); // the own food in row 0
        QVERIFY(f().proteinanzeige->isHidden());
        QVERIFY(!versteckt("feldB") && !versteckt("fettfeld"));
    }

    void marksAreColoured() {
        klicken(0, 1); // "+", "-", "x", "0"
        QCOMPARE(textfarbe("uebergewichtfeld"), QColor(0, 160, 0));
        QCOMPARE(textfarbe("diabetesfeld"), QColor(255, 0, 0));
        QCOMPARE(textfarbe("gichtfeld"), QColor(255, 0, 0));
        QCOMPARE(textfarbe("hkkfeld"), QColor(0, 0, 255));
    }

    void energyAndItsSplit() {
        klicken(0, 2); // Linsen: 10 g protein, 20 g carbohydrate, 5 g fat
        QCOMPARE(text("feldB"), QStringLiteral("165"));
        QCOMPARE(text("joulefeld"), QStringLiteral("690"));
        QCOMPARE(m_c->energie.kalumrprot, 4000.f / 165.f);
        QCOMPARE(m_c->energie.kalumrfett, 4500.f / 165.f);
        mengeEinstellen(regler(), 60);
        QCOMPARE(text("feldB"), QStringLiteral("99"));
        QCOMPARE(text("joulefeld"), QStringLiteral("414"));
    }

    void dailyNeedScoreAndRelationsFollowTheAmount() {
        klicken(0, 5); // every nutrient at its daily need, 1000 kcal
        QCOMPARE(text("catagesbedarffeld"), QStringLiteral("100"));
        QCOMPARE(text("b6tagesbedarffeld"), QStringLiteral("100"));
        QCOMPARE(text("gesamtbeurteilungfeld"), QStringLiteral("110"));
        QVERIFY(!versteckt("gesamtbeurteilungfeld"));
        QCOMPARE(f().aview->farbcode(), 3);
        QCOMPARE(text("befeld"), QStringLiteral("5,50"));
        QCOMPARE(text("kaefeld"), QStringLiteral("6,60"));
        QCOMPARE(f().beview->farbcode(), 1);
        mengeEinstellen(regler("lebensmittelmenge3"), 9); // 90 kcal
        QCOMPARE(text("catagesbedarffeld"), QStringLiteral("9"));
        QCOMPARE(textfarbe("catagesbedarffeld"), QColor(255, 0, 0));
        QCOMPARE(text("gesamtbeurteilungfeld"), QStringLiteral("0"));
        QCOMPARE(f().aview->farbcode(), 1);

        klicken(0, 4); // Salz: two shares, no potassium or calcium
        QVERIFY(versteckt("gesamtbeurteilungfeld"));
        QCOMPARE(f().beurteilungbox->title(), QStringLiteral("keine Beurteilung möglich"));
        QCOMPARE(f().aview->wert(), 0.0);
        QCOMPARE(text("kanafeld"), QStringLiteral("   - "));
        QCOMPARE(text("macafeld"), QStringLiteral("   - "));
        QCOMPARE(f().kanaview->farbcode(), 3);
        QCOMPARE(f().kanaview->wert(), 0.0);

        klicken(0, 3); // Milch: 45 / 150 sodium to potassium, 12 / 120 magnesium to calcium
        QCOMPARE(text("kanafeld"), QStringLiteral("0,30"));
        QCOMPARE(text("macafeld"), QStringLiteral("0,10"));
        QCOMPARE(f().kanaview->wert(), 3.0);
    }

    void amountCaptionsAndSaveButton_data() {
        QTest::addColumn<int>("gramm");
        QTest::addColumn<bool>("sichern");
        QTest::addColumn<QString>("unterschrift");
        QTest::newRow("100") << 100 << true << "% der Zufuhr in 100 gramm";
        QTest::newRow("99") << 99 << false << "% der Zufuhr in 99 gramm";
        QTest::newRow("101") << 101 << false << "% der Zufuhr in 101 gramm";
        QTest::newRow("1") << 1 << false << "Inhaltstoffe in 1 gramm";
        QTest::newRow("1000") << 1000 << false << "% der Zufuhr in 1.000 gramm";
    }
    void amountCaptionsAndSaveButton() {
        QFETCH(int, gramm);
        klicken(0, 3);
        mengeEinstellen(regler(), gramm == 100 ? 101 : 100);
        mengeEinstellen(regler(), gramm);
        QTEST(f().findChild<QPushButton*>("sichernknopf")->isEnabled(), "sichern");
        QTEST(f().findChild<QLabel*>("anzeigelebensmittelmenge2")->text(), "unterschrift");
    }

    void profileSearchWithBoxesAndThresholds() {
        QTabWidget* ansicht = f().DatenAnsicht;
        ansicht->setCurrentWidget(ansicht->findChild<QWidget*>("fünf"));
        QComboBox* vergleich = f().findChild<QComboBox*>("proteingroesserkleiner");
        QLineEdit* schwelle = f().findChild<QLineEdit*>("proteineingabe");
        QPushButton* suchen = f().findChild<QPushButton*>("profilsuchknopf");
        QVERIFY(!vergleich->isEnabled() && !schwelle->isEnabled());

        QTest::mouseClick(suchen, Qt::LeftButton);
        // More hits than database foods: the table grows so that none is cut off.
        QCOMPARE(suchspalte(), (QStringList{"Apfelkuchen", "Apfel", "Apfelsaft", "Linsen", "Milch",
                                            "Salz", "Tagesration", "Tofu"}));
        klicken(2, 7);
        QCOMPARE(text("feldA"), QStringLiteral("Tofu"));

        f().suchprofil[0]->click();
        QVERIFY(vergleich->isEnabled() && schwelle->isEnabled());
        vergleich->setCurrentText("=");
        QTest::keyClicks(schwelle, "10");
        QTest::mouseClick(suchen, Qt::LeftButton);
        QCOMPARE(suchspalte(), (QStringList{"Linsen", "Tofu"}));

        schwelle->clear();
        QTest::keyClicks(schwelle, "zehn"); // not a number: 0
        vergleich->setCurrentText(">");
        QTest::keyClick(schwelle, Qt::Key_Return);
        QCOMPARE(suchspalte(),
                 (QStringList{"Apfelkuchen", "Apfel", "Apfelsaft", "Linsen", "Milch", "Tofu"}));

        f().suchprofil[1]->click(); // overweight "+"
        QTest::mouseClick(suchen, Qt::LeftButton);
        QCOMPARE(suchspalte(), (QStringList{"Apfelsaft", "Tofu"}));
        klicken(2, 1);
        QCOMPARE(text("feldA"), QStringLiteral("Tofu"));
        QCOMPARE(m_c->suchArray.schluessel(1), QStringLiteral("Tofu"));
    }

    void chosenCellAndKeyboardNavigation() {
        klicken(0, 2);
        auto h = m_c->hervorhebung();
        QVERIFY(h);
        QCOMPARE(h->spalte, 0);
        QCOMPARE(h->zeile, 2);
        QCOMPARE(h->text, QStringLiteral("Linsen"));
        QCOMPARE(h->farbe, QColor(0, 255, 0));

        for (int i = 0; i < 10; ++i)
            QTest::keyClick(tabelle(), Qt::Key_Down);
        QTest::keyClick(tabelle(), Qt::Key_End);
        QTest::keyClick(tabelle(), Qt::Key_PageUp);
        QTest::keyClick(tabelle(), Qt::Key_Home);
        QTest::keyClick(tabelle(), Qt::Key_Up);
        QTest::keyClick(tabelle(), Qt::Key_Right);
        QTest::keyClick(tabelle(), Qt::Key_Return);
        QCOMPARE(text("feldA"), QStringLiteral("Linsen")); // the keyboard loads nothing
        h = m_c->hervorhebung();
        QVERIFY(h);
        QCOMPARE(h->zeile, 0);
        QCOMPARE(h->text, QStringLiteral("Apfel")); // the row's own name, not the shown food's
        mengeEinstellen(regler(), 200);
        QCOMPARE(text("feldA"), QStringLiteral("Linsen"));
        QCOMPARE(text("proteinfeld"), QStringLiteral("20,0"));

        klicken(1, 0);
        h = m_c->hervorhebung();
        QVERIFY(h);
        QCOMPARE(h->spalte, 1);
        QCOMPARE(h->farbe, QColor(255, 0, 0));
        klicken(1, 3); // below the own foods: nothing chosen, nothing bordered
        QVERIFY(!m_c->hervorhebung());
        QCOMPARE(text("feldA"), QStringLiteral("Apfelkuchen"));
    }

    void loadingAnOwnFoodDirectly() {
        tabelle()->selectRow(0);
        mengeEinstellen(regler(), 200);
        m_c->LadeneigeneLM();
        QCOMPARE(text("feldA"), QStringLiteral("Apfelkuchen"));
        QCOMPARE(f().DatenAnsicht->currentWidget()->objectName(), QStringLiteral("zwei"));
        QVERIFY(f().loeschenknopf->isEnabled());
        QCOMPARE(f().fettanzeige->doubleValue(), double(10.9f)); // per 100 g, not per gram
        // Whole grams at 200 g: 6 protein, 81 carbohydrate, 21 fat.
        QCOMPARE(m_c->energie.gesamtkal, 24.f + 324.f + 189.f);
        QCOMPARE(m_c->energie.proteingramm, 6);
        QCOMPARE(m_c->energie.fettgramm, 21);

        tabelle()->selectRow(4);
        m_c->LadeneigeneLM();
        QVERIFY(!regler()->isEnabled());
        QVERIFY(f().proteinanzeige->isHidden());
        QCOMPARE(text("feldA"), QStringLiteral("Apfelkuchen"));
    }
};

QTEST_MAIN(Lebensmittelbrowsertest)
#include "tst_lebensmittelbrowser.moc"
