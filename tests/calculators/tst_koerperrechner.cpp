// The window "Körperrechner" as a user meets it: sliders, fields, boxes and buttons, what they
// show, what reaches the plan and what survives a restart.
#include "AnthroController.h"
#include "FaceView.h"
#include "FloatSlider.h"
#include "Koerperwerte.h"
#include "Rechnerfenster.h"
#include "Rechnermenue.h"
#include "Tastatur.h"
#include "Zahlfeld.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each call makes a new object. QSettings objects for the same location share their changes within
// a process, so a test sees what the controller has just written without a sync.
QSettings einstellungen() {
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
}

// Moves a slider as a drag ends: to the step nearest the value.
void ziehen(FloatSlider* regler, double wert, double minimum, double schritt) {
    // The slider counts whole steps from its minimum: 100 kg with minimum 20 and step 0.5 is
    // position 160. Rounding matters because a quotient such as 0.83 / 0.01 may come out a hair
    // below 83, and cutting it would land one step too low.
    regler->setValue(int(std::lround((wert - minimum) / schritt)));
}

// Selecting everything first makes the keys replace the old text. Return then hands the text over,
// while the focus stays in the field. The keys go straight to the field, so the window need not be
// visible.
void tippen(Zahlfeld* feld, const QString& text) {
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Return);
}

// Picks an entry from the box's list with the mouse.
void waehlen(QComboBox* box, const QString& text) {
    // The exact match keeps a short name from picking a longer entry that contains it. If the
    // entry is missing, the check ends only this helper and not the test.
    const int zeile = box->findText(text, Qt::MatchExactly);
    QVERIFY2(zeile >= 0, qPrintable(text));
    box->showPopup();
    QAbstractItemView* liste = box->view();
    const QModelIndex index = liste->model()->index(zeile, 0);
    // visualRect is measured in the viewport, so the entry has to be in view before its centre can
    // be clicked.
    liste->scrollTo(index);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(index).center());
    QCOMPARE(box->currentText(), text);
}

// Moving the focus with Tab works only in an active window, so tests that check it call this first
// and wait here.
void zeigen(QWidget& fenster) {
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
}

// Clicks a button where it takes clicks: check boxes and radio cells on their indicator.
void klicken(QAbstractButton* knopf) {
    // The centre is right for push buttons. A check box or radio button may be stretched far wider
    // than its label, and there the centre would miss the part that reacts.
    QPoint wo = knopf->rect().center();
    QStyleOptionButton option;
    // The style works out the indicator's place from the widget's size, direction and state, which
    // this copies into the option.
    option.initFrom(knopf);
    if (qobject_cast<QCheckBox*>(knopf))
        wo = knopf->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, knopf).center();
    else if (qobject_cast<QRadioButton*>(knopf))
        wo = knopf->style()
                 ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, knopf)
                 .center();
    QTest::mouseClick(knopf, Qt::LeftButton, {}, wo);
}

// Reads the palette's text role, so it sees a colour only if the window sets it through the
// palette.
QColor textfarbe(QWidget* feld) {
    return feld->palette().color(QPalette::Text);
}

} // namespace

// Each test makes the Koerperwerte first and the controller on top of it, so the controller is
// destroyed first and never outlives the values it works on.
class Koerperrechnertest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        // Must come before the first QSettings object, or the tests would read and clear the
        // user's own preferences.
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        // The window takes its drink and sport names from the default locale while it is built,
        // and the tests expect German ones. Tests that need English switch just for the
        // construction and set German again at once.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // Runs before each test, so each begins like a first start. Tests for a restart therefore do
    // both starts within one function.
    void init() {
        QSettings s = einstellungen();
        s.clear();
        s.sync();
    }

    void ersterStartBehaeltDieStartwerte() {
        Koerperwerte plan;
        AnthroController c(plan);
        Rechnerfenster& f = *c.fenster();
        QCOMPARE(f.windowTitle(), QStringLiteral("Körperrechner"));
        QCOMPARE(f.gewicht->text(), QStringLiteral("80"));
        QCOMPARE(f.gewichtn->floatValue(), 80.0f);
        QCOMPARE(f.gewichtbmi->text(), QStringLiteral("80"));
        QCOMPARE(f.groesse->text(), QStringLiteral("1,8"));
        QCOMPARE(f.hueftumfang->text(), QStringLiteral("86"));
        QCOMPARE(f.taillenumfang->text(), QStringLiteral("71"));
        // 80 / (1.8 x 1.8) = 24.69, shown with one decimal. The ratio below is waist by hip, 71 /
        // 86 = 0.826, with three.
        QCOMPARE(f.resultatbmi->text(), QStringLiteral("24,7"));
        QCOMPARE(f.resultatwh->text(), QStringLiteral("0,826"));
        // 80 kg x 20 x 1.1 for light work x 1.2 for a man.
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2112"));
        QCOMPARE(f.bmifaceview->entscheidungszahl(), 1);
        QCOMPARE(f.whfaceview->entscheidungszahl(), 1);
        QCOMPARE(f.kalfaceview->entscheidungszahl(), 1);
        QVERIFY(!f.bmifaceview->image().isNull());
        QCOMPARE(f.feet->text(), QStringLiteral("5"));
        // 1.8 m is 70.87 inches, that is 5 feet and 10.87 inches. The inches are cut to 10 and not
        // rounded to 11.
        QCOMPARE(f.inch->text(), QStringLiteral("10"));
        QCOMPARE(f.lbs->text(), QStringLiteral("176"));
        QVERIFY(f.metrikeinaus->isChecked());
        // isHidden asks whether the field itself was hidden. isVisible would be false for every
        // field here, since the window is not shown.
        QVERIFY(!f.gewicht->isHidden());
        QVERIFY(f.lbs->isHidden());
        QCOMPARE(f.gewichtredu->text(), QStringLiteral("aus"));
        QCOMPARE(f.geschlecht->text(), QStringLiteral("Mann"));
        QCOMPARE(f.gewicht2->text(), QStringLiteral("80"));
        QCOMPARE(f.alkohol->currentText(), QStringLiteral("Kölsch"));
        QCOMPARE(f.alteranzeige->text(), QStringLiteral("25"));
        QCOMPARE(f.alter->value(), 25);
        QVERIFY(!f.sportmenge->isEnabled());
        QCOMPARE(f.sportstunden->text(), QStringLiteral("Zeit(h)"));

        // Without a reduction the goal and the need are the same number. They part once
        // "gewichtredu" is switched on.
        QCOMPARE(plan.ziel(), 2112);
        QCOMPARE(plan.bedarf(), 2112);
        QCOMPARE(plan.angaben().gewicht, 80.0f);
        QCOMPARE(plan.angaben().groesse, 1.8f);
        // The body values reach the plan before the window is ever shown.
        QVERIFY(!f.isVisible());
    }

    // Every step of a drag reaches the body values at once; the preferences are written when
    // the slider is let go.
    void ziehenAendertDieKoerperwerteBeiJedemSchritt() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        QSignalSpy geaendert(&koerper, &Koerperwerte::geaendert);
        // A slider held down and moved by its position behaves as under the mouse. Two steps of
        // half a kilogram lead from 80 to 81 kg.
        f.gewichtn->setSliderDown(true);
        f.gewichtn->setSliderPosition(f.gewichtn->sliderPosition() + 1);
        f.gewichtn->setSliderPosition(f.gewichtn->sliderPosition() + 1);
        // One signal per step: setting the slider, the fields and the values to match each other
        // must not send a change round a second time.
        QCOMPARE(geaendert.size(), 2);
        QCOMPARE(koerper.angaben().gewicht, 81.0f);
        QCOMPARE(koerper.ziel(), 2138); // 81 x 20 x 1.1 x 1.2
        // Nothing is stored while the slider is held, so a drag does not write the preferences at
        // each step. Letting go writes once.
        QVERIFY(!einstellungen().contains("Gewicht"));
        f.gewichtn->setSliderDown(false);
        QCOMPARE(einstellungen().value("Gewicht").toFloat(), 81.0f);
        // A change from elsewhere is shown too.
        Koerperangaben k = koerper.angaben();
        // The other direction: a change made in the values themselves has to reach the field, the
        // slider and the index, 81 / 2.56 = 31.6.
        k.groesse = 1.6f;
        koerper.setzen(k);
        QCOMPARE(f.groesse->text(), QStringLiteral("1,6"));
        QCOMPARE(f.groessen->floatValue(), 1.6f);
        QCOMPARE(f.resultatbmi->text(), QStringLiteral("31,6"));
    }

    void gewichtsreglerAendertIndexGesichtUndBedarf() {
        Koerperwerte plan;
        AnthroController c(plan);
        Rechnerfenster& f = *c.fenster();
        QSignalSpy geaendert(&plan, &Koerperwerte::geaendert);

        f.gewichtn->setFocus();
        // From 80 to 90 kg. Each key press sends its own change, which is why 20 signals are
        // expected below.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(f.gewichtn, Qt::Key_Right); // 20 half kilograms
        QCOMPARE(f.gewicht->text(), QStringLiteral("90"));
        QCOMPARE(f.gewichtbmi->text(), QStringLiteral("90"));
        QCOMPARE(f.gewicht2->text(), QStringLiteral("90"));
        // 90 / 3.24 = 27.8 gives face 2, and 100 / 3.24 = 30.9 further down gives face 3.
        QCOMPARE(f.resultatbmi->text(), QStringLiteral("27,8"));
        QCOMPARE(f.bmifaceview->entscheidungszahl(), 2);
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2376")); // 90 x 20 x 1.1 x 1.2
        QCOMPARE(f.lbs->text(), QStringLiteral("198"));
        QCOMPARE(plan.ziel(), 2376);
        QCOMPARE(plan.angaben().gewicht, 90.0f);
        QCOMPARE(geaendert.size(), 20);
        QCOMPARE(einstellungen().value("Gewicht").toFloat(), 90.0f);

        ziehen(f.gewichtn, 100, 20, 0.5);
        QCOMPARE(f.resultatbmi->text(), QStringLiteral("30,9"));
        QCOMPARE(f.bmifaceview->entscheidungszahl(), 3);
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2640"));
        // The face for the need is still 1 at 2640 kcal. Another test sees it change to 2 at 2880.
        QCOMPARE(f.kalfaceview->entscheidungszahl(), 1);
        // The ratio does not depend on the weight.
        QCOMPARE(f.resultatwh->text(), QStringLiteral("0,826"));
    }

    void getipptesGewichtWirktWieDerRegler() {
        Koerperwerte plan;
        AnthroController c(plan);
        Rechnerfenster& f = *c.fenster();
        tippen(f.gewicht, QStringLiteral("65,3"));
        // 65.3 lies between two steps of half a kilogram. The slider has to keep the typed value
        // and must not pull it to 65.5.
        QCOMPARE(f.gewichtn->floatValue(), 65.3f);
        QCOMPARE(f.gewichtbmi->text(), QStringLiteral("65,3"));
        QCOMPARE(plan.angaben().gewicht, 65.3f);
        // The product is 1723.92, so the fraction is cut off and not rounded.
        QCOMPARE(f.resultatkal->text(), QStringLiteral("1723")); // 65.3 x 20 x 1.1 x 1.2
        // A point is taken as the decimal mark although the locale is German.
        tippen(f.groesse, QStringLiteral("1.75"));
        QCOMPARE(f.groessen->floatValue(), 1.75f);
        QCOMPARE(plan.angaben().groesse, 1.75f);
        QCOMPARE(f.resultatbmi->text(), QStringLiteral("21,3"));

        // An emptied field goes back to its value on leaving.
        zeigen(f);
        // Needs the shown window, because Tab has to move the focus out of the field for the old
        // value to return.
        f.gewicht->setFocus();
        f.gewicht->selectAll();
        QTest::keyClick(f.gewicht, Qt::Key_Backspace);
        QCOMPARE(f.gewicht->text(), QString());
        QTest::keyClick(f.gewicht, Qt::Key_Tab);
        QVERIFY(!f.gewicht->hasFocus());
        QCOMPARE(f.gewicht->text(), QStringLiteral("65,3"));
        QCOMPARE(plan.angaben().gewicht, 65.3f);
    }

    // One rule for every field: a comma or a point is the decimal mark, nothing else belongs to
    // a number, and the field takes its slider's range. A text it does not take stays, marked
    // and told, and changes nothing.
    void getippteZahlen_data() {
        // "feld" is the object name by which the test finds the field. "wert" is what the body
        // values hold afterwards, for a refused text the start value, and "hinweis" is a part of
        // the message expected then.
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("genommen");
        QTest::addColumn<float>("wert");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("point as decimal mark") << "gewicht"
                                               << "80.125" << true << 80.125f << "";
        QTest::newRow("point and three digits is no thousand") << "gewicht"
                                                               << "100.000" << true << 100.0f << "";
        QTest::newRow("comma") << "gewicht"
                               << "72,5" << true << 72.5f << "";
        // The ends of the range belong to it.
        QTest::newRow("at the slider's end") << "gewicht"
                                             << "250" << true << 250.0f << "";
        QTest::newRow("above the slider") << "gewicht"
                                          << "500" << false << 80.0f << "20 bis 250 kg";
        QTest::newRow("negative") << "gewicht"
                                  << "-5" << false << 80.0f << "20 bis 250 kg";
        QTest::newRow("exponent") << "gewicht"
                                  << "1e999" << false << 80.0f << "keine Zahl";
        // Only digits, so this counts as a number, however large, and is refused for its range.
        // "1e999" above is refused for its letter, with the other message.
        QTest::newRow("thousands of nines")
            << "gewicht" << QString(10000, QLatin1Char('9')) << false << 80.0f << "20 bis 250 kg";
        QTest::newRow("height with exponent") << "groesse"
                                              << "1.5e3" << false << 1.8f << "keine Zahl";
        // A height may also be typed in centimetres, so 178 becomes 1.78 m. 3 and 300 both mean
        // three metres and are refused with the same range.
        QTest::newRow("height in cm") << "groesse"
                                      << "178" << true << 1.78f << "";
        QTest::newRow("3 m") << "groesse"
                             << "3" << false << 1.8f << "1 bis 2,5 m";
        QTest::newRow("300 cm") << "groesse"
                                << "300" << false << 1.8f << "1 bis 2,5 m";
        QTest::newRow("hip") << "hueftumfang"
                             << "95.5" << true << 95.5f << "";
        QTest::newRow("waist below") << "taillenumfang"
                                     << "30" << false << 71.0f << "40 bis 200 cm";
        QTest::newRow("age") << "alteranzeige"
                             << "40" << true << 40.0f << "";
        // The age takes whole numbers only and has a message of its own for that.
        QTest::newRow("age in parts") << "alteranzeige"
                                      << "40,5" << false << 25.0f << "ganze";
    }
    void getippteZahlen() {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(bool, genommen);
        QFETCH(float, wert);
        QFETCH(QString, hinweis);
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        zeigen(f);
        auto* z = f.findChild<Zahlfeld*>(feld);
        // The field's parent is its page. The page has to be in front, or Tab could not leave the
        // field in the way a user would see it.
        f.seiten->setCurrentWidget(z->parentWidget());
        tippen(z, text);
        const Koerperangaben& k = koerper.angaben();
        // Every name not listed falls through to the waist, so a row for a further field needs its
        // own branch here.
        const float gelesen = feld == "gewicht"        ? k.gewicht
                              : feld == "groesse"      ? k.groesse
                              : feld == "hueftumfang"  ? k.huefte
                              : feld == "alteranzeige" ? float(k.alter)
                                                       : k.taille;
        QCOMPARE(gelesen, wert);
        QCOMPARE(z->ungueltig(), !genommen);
        // The age stands on another page than the measures and has its own line for messages.
        auto* zeile = f.findChild<QLabel*>(feld == "alteranzeige" ? "alterhinweis" : "masshinweis");
        if (genommen) {
            QCOMPARE(zeile->text(), QString());
            return;
        }
        QVERIFY2(zeile->text().contains(hinweis), qPrintable(zeile->text()));
        // Left, the text stays to be corrected; corrected, it is taken.
        QTest::keyClick(z, Qt::Key_Tab);
        // A refused text differs from an emptied field, which goes back to its old value when
        // left.
        QCOMPARE(z->text(), text);
        QVERIFY(z->ungueltig());
        // 60 fits the range of each other field with a refused row: weight, waist and age. Only
        // the height needs a value of its own.
        tippen(z, feld == "groesse" ? "1,7" : "60");
        QVERIFY(!z->ungueltig());
        QCOMPARE(zeile->text(), QString());
    }

    // A key that cannot be part of a number is shown at once, not dropped.
    void falscheTasteWirdSofortGezeigt() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        f.gewicht->setFocus();
        f.gewicht->selectAll();
        // No Return follows, so the mark and the message have to come while typing.
        QTest::keyClicks(f.gewicht, QStringLiteral("8x"));
        QCOMPARE(f.gewicht->text(), QStringLiteral("8x"));
        QVERIFY(f.gewicht->ungueltig());
        QVERIFY(f.masshinweis->text().contains(QStringLiteral("keine Zahl")));
        QTest::keyClick(f.gewicht, Qt::Key_Backspace);
        // The remaining "8" is below the 20 kg of the range but is not marked, since it may be the
        // beginning of 80. It is not passed on either, and the weight stays 80.
        QVERIFY(!f.gewicht->ungueltig());
        QCOMPARE(f.masshinweis->text(), QString());
        QCOMPARE(koerper.angaben().gewicht, 80.0f);
    }

    void groessenfeldSagtWieEsLiest() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        QVERIFY(c.fenster()->groesse->toolTip().contains(QStringLiteral("178")));
    }

    // The field and the slider end at the same value: a key cannot go beyond it.
    void feldUndReglerTeilenDenBereich() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        tippen(f.gewicht, QStringLiteral("250"));
        // Compares the whole steps: 250 kg is position (250 - 20) / 0.5 = 460, the last one.
        QCOMPARE(f.gewichtn->value(), f.gewichtn->maximum());
        f.gewichtn->setFocus();
        QTest::keyClick(f.gewichtn, Qt::Key_Right);
        QCOMPARE(koerper.angaben().gewicht, 250.0f);
        QTest::keyClick(f.gewichtn, Qt::Key_Left);
        // One step back from the end, which shows that the slider has not gone past it unseen.
        QCOMPARE(koerper.angaben().gewicht, 249.5f);
    }

    // A drink named in full wins over the longer name the completion offers for it.
    void getippterGetraenkenameGewinnt_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("name");
        QTest::newRow("Rotwein") << "de_DE"
                                 << "Rotwein";
        QTest::newRow("red wine") << "en_GB"
                                  << "red wine";
    }
    void getippterGetraenkenameGewinnt() {
        QFETCH(QString, sprache);
        QFETCH(QString, name);
        // Only the construction runs under the language of the row. It is set back before any
        // check can end the test early and leave English to the tests that follow.
        QLocale::setDefault(QLocale(sprache));
        Koerperwerte koerper;
        AnthroController c(koerper);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Rechnerfenster& f = *c.fenster();
        zeigen(f);
        // The page bears the same name as the combo box on it. The search comes to a parent before
        // its children and so returns the page.
        f.seiten->setCurrentWidget(f.findChild<QWidget*>("alkohol"));
        // The amount is set first, so choosing the drink alone has to bring out the grams: 200 ml
        // of red wine hold 19.0 g.
        ziehen(f.zieher, 200, 0, 1);
        f.alkohol->setFocus();
        f.alkohol->lineEdit()->selectAll();
        QTest::keyClicks(f.alkohol->lineEdit(), name);
        QTest::keyClick(f.alkohol->lineEdit(), Qt::Key_Return);
        QCOMPARE(f.alkohol->currentText(), name);
        QCOMPARE(f.alkgramm->text(), QStringLiteral("19,0"));
        // A part of a name is completed as before.
        f.alkohol->lineEdit()->selectAll();
        QTest::keyClicks(f.alkohol->lineEdit(), name.left(name.size() - 1));
        QTest::keyClick(f.alkohol->lineEdit(), Qt::Key_Return);
        // With the last letter missing, the completion offers another, longer name, and Return
        // takes that one.
        QVERIFY(f.alkohol->currentText() != name);
    }

    void groesseAendertNurDenIndex() {
        Koerperwerte plan;
        AnthroController c(plan);
        Rechnerfenster& f = *c.fenster();
        ziehen(f.groessen, 1.83, 1, 0.01);
        QCOMPARE(f.groesse->text(), QStringLiteral("1,83"));
        QCOMPARE(f.groessen->floatValue(), 1.83f);
        // 80 / (1.83 x 1.83) = 23.9. The height is 72.05 inches, so the feet go up to 6 and no
        // inches remain. The need is worked out without the height and stays.
        QCOMPARE(f.resultatbmi->text(), QStringLiteral("23,9"));
        QCOMPARE(f.feet->text(), QStringLiteral("6"));
        QCOMPARE(f.inch->text(), QStringLiteral("0"));
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2112"));
        QCOMPARE(f.resultatwh->text(), QStringLiteral("0,826"));
        QCOMPARE(plan.ziel(), 2112);
        QCOMPARE(plan.angaben().groesse, 1.83f);
    }

    void huefteUndTaille_data() {
        QTest::addColumn<double>("taille");
        QTest::addColumn<double>("huefte");
        QTest::addColumn<QString>("verhaeltnis");
        QTest::addColumn<int>("gesicht");
        // The face does not simply rise with the ratio: 0.800 gives 1, while the smaller 0.750
        // gives 2 and 1.000 gives 3.
        QTest::newRow("80/100") << 80.0 << 100.0 << "0,800" << 1;
        QTest::newRow("75/100") << 75.0 << 100.0 << "0,750" << 2;
        QTest::newRow("100/100") << 100.0 << 100.0 << "1,000" << 3;
    }
    void huefteUndTaille() {
        QFETCH(double, taille);
        QFETCH(double, huefte);
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        ziehen(f.hueftn, huefte, 40, 1);
        ziehen(f.taillen, taille, 40, 1);
        // QTEST compares with the column of that name, so these two columns need no QFETCH.
        QTEST(f.resultatwh->text(), "verhaeltnis");
        QTEST(f.whfaceview->entscheidungszahl(), "gesicht");
        // The slider is not held down here, so each new value is stored straight away.
        QCOMPARE(einstellungen().value("Huefte").toDouble(), huefte);
        QCOMPARE(einstellungen().value("Taille").toDouble(), taille);
    }

    void metrischOderImperial() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        zeigen(f);
        klicken(f.metrikeinaus);
        QVERIFY(f.gewicht->isHidden());
        QVERIFY(f.groesse->isHidden());
        QVERIFY(f.gewichtdeutscheinaus->isHidden());
        QVERIFY(!f.lbs->isHidden());
        QVERIFY(!f.feet->isHidden());
        QVERIFY(!f.feeteinaus->isHidden());
        // Both systems share the sliders. Only the fields and labels beside them change places.
        QVERIFY(!f.gewichtn->isHidden());
        // The choice is stored as a number, 1 for metric and 0 for imperial.
        QCOMPARE(einstellungen().value("metrik").toFloat(), 0.0f);
        klicken(f.metrikeinaus);
        QVERIFY(!f.gewicht->isHidden());
        QVERIFY(f.inch->isHidden());
        QCOMPARE(einstellungen().value("metrik").toFloat(), 1.0f);
        // Switching to and fro must not convert the values: 80 kg by way of 176 pounds would come
        // back as a slightly different weight.
        QCOMPARE(f.gewicht->text(), QStringLiteral("80"));
        QCOMPARE(f.lbs->text(), QStringLiteral("176"));
    }

    void masseUeberstehenEinenNeustart() {
        {
            Koerperwerte koerper;
            AnthroController c(koerper);
            Rechnerfenster& f = *c.fenster();
            zeigen(f);
            ziehen(f.gewichtn, 90, 20, 0.5);
            tippen(f.groesse, QStringLiteral("1,75"));
            ziehen(f.hueftn, 100, 40, 1);
            ziehen(f.taillen, 80, 40, 1);
            // Switched off only after the height was typed, because the metric field is hidden
            // from here on.
            klicken(f.metrikeinaus);
            klicken(f.gewichtredu);
        }
        Koerperwerte plan;
        QSettings s = einstellungen();
        // An empty result means there is nothing to tell. Loading comes before the controller is
        // built, so the window opens with the stored values.
        QCOMPARE(plan.laden(s), std::nullopt);
        AnthroController c(plan);
        Rechnerfenster& f = *c.fenster();
        QCOMPARE(f.gewicht->text(), QStringLiteral("90"));
        QCOMPARE(f.gewichtn->floatValue(), 90.0f);
        QCOMPARE(f.gewichtbmi->text(), QStringLiteral("90"));
        QCOMPARE(f.groesse->text(), QStringLiteral("1,75"));
        QCOMPARE(f.groessen->floatValue(), 1.75f);
        QCOMPARE(f.hueftn->floatValue(), 100.0f);
        QCOMPARE(f.taillenumfang->text(), QStringLiteral("80"));
        QCOMPARE(f.resultatwh->text(), QStringLiteral("0,800"));
        QCOMPARE(f.resultatbmi->text(), QStringLiteral("29,4"));
        QVERIFY(!f.metrikeinaus->isChecked());
        QVERIFY(f.gewicht->isHidden());
        QVERIFY(!f.lbs->isHidden());
        QVERIFY(f.gewichtredu->isChecked());
        QCOMPARE(f.gewichtredu->text(), QStringLiteral("moderat ( -1/5 Kcal)"));
        QCOMPARE(f.resultatkal->text(), QStringLiteral("1901")); // 2376 - 475
        // The goal has the fifth taken off, while the need below keeps the full 90 x 20 x 1.1 x
        // 1.2 = 2376.
        QCOMPARE(plan.ziel(), 1901);
        QCOMPARE(plan.bedarf(), 2376);
        QCOMPARE(plan.angaben().gewicht, 90.0f);
        QCOMPARE(plan.angaben().groesse, 1.75f);
    }

    // What no body can have is not shown, not written back, and told once.
    void unlesbareEinstellungBehaeltDenStartwert_data() {
        QTest::addColumn<QVariant>("gewicht");
        QTest::newRow("word") << QVariant("schwer");
        // Qt reads "nan" and "inf" as numbers without an error, so a successful conversion alone
        // does not make a weight usable.
        QTest::newRow("nan") << QVariant("nan");
        QTest::newRow("inf") << QVariant("inf");
        QTest::newRow("-inf") << QVariant("-inf");
        QTest::newRow("negative") << QVariant(-70.0f);
    }
    void unlesbareEinstellungBehaeltDenStartwert() {
        QFETCH(QVariant, gewicht);
        {
            // The braces destroy this object, and the values are written, before loading begins.
            QSettings s = einstellungen();
            s.setValue("Gewicht", gewicht);
            s.setValue("Groesse", 1.7f);
        }
        Koerperwerte koerper;
        QSettings s = einstellungen();
        const std::optional<QString> meldung = koerper.laden(s);
        QVERIFY(meldung);
        QVERIFY2(meldung->contains("Gewicht"), qPrintable(*meldung));
        AnthroController c(koerper);
        QCOMPARE(c.fenster()->gewicht->text(), QStringLiteral("80"));
        // Only the unusable value falls back. The height of 1.7 is kept, so the index is 80 / 2.89
        // = 27.7.
        QCOMPARE(c.fenster()->resultatbmi->text(), QStringLiteral("27,7"));
        QCOMPARE(c.fenster()->groesse->text(), QStringLiteral("1,7"));
        // Moving the hip slider stores the other measures too, and this replaces the unusable
        // weight by the 80 kg shown.
        ziehen(c.fenster()->hueftn, 90, 40, 1);
        QCOMPARE(einstellungen().value("Gewicht").toFloat(), 80.0f);
        QCOMPARE(koerper.laden(s), std::nullopt); // written back sound, nothing to tell again
    }

    void geschlechtArbeitUndReduktion() {
        Koerperwerte plan;
        AnthroController c(plan);
        Rechnerfenster& f = *c.fenster();
        zeigen(f);
        klicken(f.gewichtredu);
        QCOMPARE(f.gewichtredu->text(), QStringLiteral("moderat ( -1/5 Kcal)"));
        // A fifth of 2112 is 422, which leaves 1690.
        QCOMPARE(f.resultatkal->text(), QStringLiteral("1690"));
        QCOMPARE(plan.ziel(), 1690);
        QCOMPARE(plan.bedarf(), 2112);
        QCOMPARE(einstellungen().value("Gewichtredukt").toFloat(), 1.0f);
        klicken(f.gewichtredu);
        QCOMPARE(f.gewichtredu->text(), QStringLiteral("aus"));
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2112"));

        // Button 1 of the group is the woman and button 0 the man. The factor 1.2 applies to the
        // man only, so 80 x 20 x 1.1 = 1760 remains.
        klicken(f.geschlechtszellen->button(1));
        QCOMPARE(f.geschlecht->text(), QStringLiteral("Frau"));
        QCOMPARE(f.resultatkal->text(), QStringLiteral("1760"));
        QCOMPARE(plan.ziel(), 1760);
        klicken(f.arbeitszellen->button(2));
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2400")); // 80 x 20 x 1.5
        klicken(f.geschlechtszellen->button(0));
        QCOMPARE(f.geschlecht->text(), QStringLiteral("Mann"));
        // 2400 x 1.2 for the man. At 2880 the face changes from 1 to 2.
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2880"));
        QCOMPARE(f.kalfaceview->entscheidungszahl(), 2);
    }

    // Under 10 the measures give way to "-" and their controls close; from 10 on they come back
    // from the sliders. No face changes either way.
    void altersgrenze_data() {
        QTest::addColumn<int>("alter");
        QTest::addColumn<bool>("offen");
        QTest::newRow("9") << 9 << false;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("11") << 11 << true;
    }
    void altersgrenze() {
        QFETCH(int, alter);
        QFETCH(bool, offen);
        Koerperwerte plan;
        AnthroController c(plan);
        Rechnerfenster& f = *c.fenster();
        ziehen(f.gewichtn, 100, 20, 0.5); // faces 3, 3 and 1
        // Goes below the limit first, so the rows for 10 and 11 show the controls opening again
        // and not merely staying open.
        f.alter->setValue(9);
        f.alter->setValue(alter);
        QCOMPARE(f.alteranzeige->text(), QString::number(alter));
        const QList<QWidget*> gesperrt = {f.arbeit,   f.geschlechte, f.alkohol, f.zieher,
                                          f.groessen, f.gewichtn,    f.taillen, f.hueftn};
        for (QWidget* w : gesperrt)
            QVERIFY2(w->isEnabled() == offen, qPrintable(w->objectName()));
        // The weight field is closed by making it read-only. The controls in the list above are
        // disabled.
        QCOMPARE(f.gewicht->isReadOnly(), !offen);
        const QList<QLineEdit*> felder = {f.gewicht,      f.gewichtbmi,  f.groesse,
                                          f.hueftumfang,  f.resultatbmi, f.resultatwh,
                                          f.taillenumfang};
        // The "-" stands only in the fields. The sliders keep their positions, from which the
        // measures return at 10 and above.
        if (!offen) {
            for (QLineEdit* feld : felder)
                QCOMPARE(feld->text(), QStringLiteral("-"));
            QCOMPARE(plan.ziel(), 2640); // the plan keeps what it had
        } else {
            QCOMPARE(f.gewicht->text(), QStringLiteral("100"));
            QCOMPARE(f.gewichtbmi->text(), QStringLiteral("100"));
            QCOMPARE(f.groesse->text(), QStringLiteral("1,8"));
            QCOMPARE(f.resultatbmi->text(), QStringLiteral("30,9"));
            QCOMPARE(f.resultatwh->text(), QStringLiteral("0,826"));
            QCOMPARE(f.resultatkal->text(), QStringLiteral("2640"));
            QCOMPARE(plan.ziel(), 2640);
        }
        // Same expectation for each row: the faces set by 100 kg stay, whether the measures are
        // shown or replaced.
        QCOMPARE(f.bmifaceview->entscheidungszahl(), 3);
        QCOMPARE(f.whfaceview->entscheidungszahl(), 1);
        QCOMPARE(f.kalfaceview->entscheidungszahl(), 1);
    }

    // While under age the weight reads as 0, so the need is the sport alone.
    void unterDerAltersgrenzeZaehltNurDerSport() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        f.alter->setValue(8);
        waehlen(f.sport, QStringLiteral("Radfahren"));
        ziehen(f.sportmenge, 2, 0, 0.5);
        // Cycling counts 300 kcal an hour, so two hours give 600 and nothing from the weight is
        // added. So small a need gives face 3.
        QCOMPARE(f.resultatkal->text(), QStringLiteral("600"));
        QCOMPARE(f.kalfaceview->entscheidungszahl(), 3);
    }

    void alkohol() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        ziehen(f.zieher, 330, 0, 1);
        QCOMPARE(f.ml->text(), QStringLiteral("330"));
        // Kölsch is the drink at start.
        QCOMPARE(f.alkgramm->text(), QStringLiteral("13,2"));
        // The time is the grams divided by a tenth of the weight: 13.2 / 8 = 1.65 hours at 80 kg.
        QCOMPARE(f.abbaudauer->text(), QStringLiteral("1,65"));
        waehlen(f.alkohol, QStringLiteral("Wodka"));
        ziehen(f.zieher, 40, 0, 1);
        // 40 ml of vodka at 0.3 g per ml make 12 g, and 12 / 8 = 1.50 hours.
        QCOMPARE(f.alkgramm->text(), QStringLiteral("12,0"));
        QCOMPARE(f.abbaudauer->text(), QStringLiteral("1,50"));

        ziehen(f.gewichtn, 60, 20, 0.5);
        waehlen(f.alkohol, QStringLiteral("Rotwein"));
        ziehen(f.zieher, 200, 0, 1);
        QCOMPARE(f.gewicht2->text(), QStringLiteral("60"));
        QCOMPARE(f.alkgramm->text(), QStringLiteral("19,0"));
        // At 60 kg the divisor is 6: 19 / 6 = 3.17. The weight set on the first page counts on
        // this one too.
        QCOMPARE(f.abbaudauer->text(), QStringLiteral("3,17"));
        // The same drink and amount give the same time whichever was changed last.
        waehlen(f.alkohol, QStringLiteral("Wodka"));
        // Here the drink is changed last and above it was the amount. Both ways have to end at the
        // same time.
        waehlen(f.alkohol, QStringLiteral("Rotwein"));
        QCOMPARE(f.abbaudauer->text(), QStringLiteral("3,17"));
    }

    void unbekanntesGetraenkBehaeltDenGehalt() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        ziehen(f.zieher, 100, 0, 1);
        f.alkohol->setFocus();
        f.alkohol->lineEdit()->selectAll();
        QTest::keyClicks(f.alkohol->lineEdit(), QStringLiteral("Limonade"));
        QTest::keyClick(f.alkohol->lineEdit(), Qt::Key_Return);
        // 100 ml of Kölsch hold 4 g. The unknown name brings no content of its own, so the number
        // stays.
        QCOMPARE(f.alkgramm->text(), QStringLiteral("4,0"));
        ziehen(f.zieher, 200, 0, 1);
        QCOMPARE(f.alkgramm->text(), QStringLiteral("4,0"));    // the grams stay as they were
        // The amount does reach the time, worked out with the last known drink: 200 ml x 0.04 = 8
        // g, and 8 / 8 = 1.00. The grams field and the time therefore belong to different amounts
        // here.
        QCOMPARE(f.abbaudauer->text(), QStringLiteral("1,00")); // 8 g of Kölsch at 80 kg
    }

    void mengeRotUeber600_data() {
        QTest::addColumn<int>("ml");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("599") << 599 << QColor(Qt::black);
        QTest::newRow("601") << 601 << QColor(Qt::red);
    }
    void mengeRotUeber600() {
        QFETCH(int, ml);
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        // Crosses the limit upwards and back first, so the field has been red and the row for 599
        // also shows that it turns black again.
        ziehen(f.zieher, 700, 0, 1);
        ziehen(f.zieher, 300, 0, 1);
        ziehen(f.zieher, ml, 0, 1);
        QTEST(textfarbe(f.ml), "farbe");
        // The limit itself decides nothing: coming from 599 the text stays black, coming from 601
        // it stays red.
        ziehen(f.zieher, 600, 0, 1); // exactly 600 keeps the colour
        QTEST(textfarbe(f.ml), "farbe");
    }

    void grammFarbeNachGeschlecht() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        zeigen(f);
        ziehen(f.zieher, 600, 0, 1); // 24 g of Kölsch
        QCOMPARE(textfarbe(f.alkgramm), QColor(Qt::black));
        // The colour has to follow the change of sex alone, without the amount being moved.
        klicken(f.geschlechtszellen->button(1));
        QCOMPARE(f.geschlecht->text(), QStringLiteral("Frau"));
        QCOMPARE(textfarbe(f.alkgramm), QColor(Qt::red));
        ziehen(f.zieher, 500, 0, 1); // 20 g, at the limit: stays red
        QCOMPARE(textfarbe(f.alkgramm), QColor(Qt::red));
        // 16 g, below the woman's limit of 20.
        ziehen(f.zieher, 400, 0, 1);
        QCOMPARE(textfarbe(f.alkgramm), QColor(Qt::black));
        ziehen(f.zieher, 600, 0, 1);
        klicken(f.geschlechtszellen->button(0)); // 24 g is under the limit of a man
        // The same 24 g stood in black for the man at the beginning. Coming back from the woman's
        // red gives dark green, so the colour depends on the way there and not only on the number.
        QCOMPARE(textfarbe(f.alkgramm), QColor(Qt::darkGreen));
    }

    void sport() {
        Koerperwerte plan;
        AnthroController c(plan);
        Rechnerfenster& f = *c.fenster();
        waehlen(f.sport, QStringLiteral("Jogging"));
        QVERIFY(f.sportmenge->isEnabled());
        // Choosing a sport opens the slider, but without any time it adds nothing yet.
        QCOMPARE(f.resultatsportkal->text(), QStringLiteral("0"));
        ziehen(f.sportmenge, 2, 0, 0.5);
        QCOMPARE(f.sportstunden->text(), QStringLiteral("2 h"));
        QCOMPARE(f.resultatsportkal->text(), QStringLiteral("880"));
        // Jogging counts 440 kcal an hour at 80 kg, so 2112 + 2 x 440 = 2992.
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2992"));
        QCOMPARE(f.sportbedarf->text(), QStringLiteral("2992"));
        QCOMPARE(f.kalfaceview->entscheidungszahl(), 2);
        QCOMPARE(plan.ziel(), 2992);
        QCOMPARE(einstellungen().value("Sport").toFloat(), 880.0f);
        QCOMPARE(einstellungen().value("Sportm").toFloat(), 2.0f);

        // The energy shown counts the half hour, the need whole hours only.
        ziehen(f.sportmenge, 1.5, 0, 0.5);
        QCOMPARE(f.sportstunden->text(), QStringLiteral("1,5 h"));
        QCOMPARE(f.resultatsportkal->text(), QStringLiteral("660"));
        // 1.5 x 440 = 660 is shown, but the need takes one hour only: 2112 + 440 = 2552.
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2552"));

        waehlen(f.sport, QStringLiteral("Fußball"));
        // Football counts 450 an hour. Choosing a sport uses whole hours for the energy shown as
        // well, so 1.5 hours give 450 and not 675, and the need is 2112 + 450.
        QCOMPARE(f.resultatsportkal->text(), QStringLiteral("450"));
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2562"));

        waehlen(f.sport, QString());
        QCOMPARE(f.resultatsportkal->text(), QStringLiteral("0"));
        QVERIFY(!f.sportmenge->isEnabled());
        // Taking the sport away sets the time back to 0 and closes the slider, so no hours are
        // left over for the next sport.
        QCOMPARE(f.sportmenge->floatValue(), 0.0f);
        QCOMPARE(f.sportstunden->text(), QStringLiteral("0 h"));
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2112"));
        QCOMPARE(plan.ziel(), 2112);
        QCOMPARE(einstellungen().value("Sport").toFloat(), 0.0f);
    }

    // Sex, age, work and sport are kept with the measures, so a restart computes the same need.
    void alleAngabenUeberstehenEinenNeustart() {
        {
            Koerperwerte koerper;
            AnthroController c(koerper);
            Rechnerfenster& f = *c.fenster();
            zeigen(f);
            klicken(f.geschlechtszellen->button(1));
            klicken(f.arbeitszellen->button(1));
            f.alter->setValue(40);
            waehlen(f.sport, QStringLiteral("Karate"));
            ziehen(f.sportmenge, 3, 0, 0.5);
            // The 2080 are 80 x 20 x 1.3 for medium work, without the man's factor.
            QCOMPARE(f.resultatkal->text(), QStringLiteral("4090")); // 2080 + 3 x 670
        }
        Koerperwerte koerper;
        QSettings s = einstellungen();
        QCOMPARE(koerper.laden(s), std::nullopt);
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        QCOMPARE(f.resultatkal->text(), QStringLiteral("4090"));
        // 3 x 670. The hours and the sport both have to come back for this number, which the need
        // above already contains.
        QCOMPARE(f.resultatsportkal->text(), QStringLiteral("2010"));
        QCOMPARE(f.sport->currentText(), QStringLiteral("Karate"));
        QVERIFY(f.sportmenge->isEnabled());
        QCOMPARE(f.geschlecht->text(), QStringLiteral("Frau"));
        QVERIFY(f.arbeitszellen->button(1)->isChecked());
        QCOMPARE(f.alteranzeige->text(), QStringLiteral("40"));
    }

    void englischeNamenInEnglischerOberflaeche() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Koerperwerte koerper;
        AnthroController c(koerper);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Rechnerfenster& f = *c.fenster();
        // The German names are absent, not listed beside the English ones.
        QCOMPARE(f.sport->findText(QStringLiteral("Fußball")), -1);
        waehlen(f.sport, QStringLiteral("soccer"));
        ziehen(f.sportmenge, 1, 0, 0.5);
        QCOMPARE(f.resultatsportkal->text(), QStringLiteral("450"));
        QCOMPARE(f.alkohol->findText(QStringLiteral("Wodka")), -1);
        waehlen(f.alkohol, QStringLiteral("vodka"));
        ziehen(f.zieher, 100, 0, 1);
        QCOMPARE(f.alkgramm->text(), QStringLiteral("30,0"));
        QCOMPARE(f.geschlecht->text(), QStringLiteral("Mann")); // the limits go by this text
    }

    void tastaturGehtDurchJedeSeite_data() {
        QTest::addColumn<QString>("seite");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QStringList>("runde");
        // The third column is the order of the Tab stops, the fourth the controls whose mnemonic
        // is tried, in that order.
        QTest::addColumn<QStringList>("mitKuerzel");
        QTest::newRow("Körpermaße")
            << "koerpermasse" << true
            << QStringList{"gewichtn",    "gewicht", "groessen",      "groesse",      "hueftn",
                           "hueftumfang", "taillen", "taillenumfang", "metrikeinaus", "seiten"}
            << QStringList{"gewicht", "groesse", "hueftumfang", "taillenumfang", "metrikeinaus"};
        // Pounds, feet and inches only show: the sliders take the keys and the mnemonics.
        QTest::newRow("imperial") << "koerpermasse" << false
                                  << QStringList{"gewichtn",     "groessen", "hueftn",
                                                 "hueftumfang",  "taillen",  "taillenumfang",
                                                 "metrikeinaus", "seiten"}
                                  << QStringList{"gewichtn", "groessen", "hueftumfang",
                                                 "taillenumfang"};
        // A group of radio buttons is a single Tab stop, so only its checked button is in the
        // round. The mnemonics reach each button of the group.
        QTest::newRow("Energiebedarf")
            << "energie" << true
            << QStringList{"mann", "arbeitleicht", "alter", "alteranzeige", "gewichtredu", "seiten"}
            << QStringList{"mann",         "frau",  "arbeitleicht", "arbeitmittel",
                           "arbeitschwer", "alter", "gewichtredu"};
        QTest::newRow("Alkohol") << "alkohol" << true << QStringList{"alkohol", "zieher", "seiten"}
                                 << QStringList{"alkohol", "zieher"};
        // The slider for the hours is missing here because it stays closed until a sport is
        // chosen.
        QTest::newRow("Sport") << "sport" << true << QStringList{"sport", "seiten"}
                               << QStringList{"sport"};
    }
    // Tab goes from the tabs through the page's inputs as they stand, Shift+Tab back; every
    // mnemonic stands once and puts the cursor into its control.
    void tastaturGehtDurchJedeSeite() {
        QFETCH(QString, seite);
        QFETCH(bool, metrisch);
        QFETCH(QStringList, runde);
        QFETCH(QStringList, mitKuerzel);
        Koerperwerte koerper;
        AnthroController c(koerper);
        Rechnerfenster& f = *c.fenster();
        // Done before the first round, since the hidden metric fields must not count as stops.
        if (!metrisch)
            klicken(f.metrikeinaus);
        zeigen(f);
        f.seiten->setCurrentWidget(f.findChild<QWidget*>(seite));
        // Starts at the tabs and comes back to them, which is why each round ends with "seiten".
        QCOMPARE(Tastatur::runde(f.seiten), runde);
        QCOMPARE(Tastatur::runde(f.seiten, Qt::Key_Backtab), Tastatur::umgekehrt(runde));
        QVERIFY2(Tastatur::doppelteKuerzel(&f).isEmpty(),
                 qPrintable(Tastatur::doppelteKuerzel(&f).join(" | ")));
        QVERIFY2(Tastatur::ohneKuerzel(&f).isEmpty(),
                 qPrintable(Tastatur::ohneKuerzel(&f).join(" ")));
        for (const QString& name : mitKuerzel) {
            // Within the page: two pages are named as their combo boxes.
            QWidget* w = f.seiten->currentWidget()->findChild<QWidget*>(name);
            // The mnemonic of a check box also switches it. In the metric row it is tried last,
            // because the fields for weight and height are hidden afterwards.
            Tastatur::druecken(w);
            QCOMPARE(Tastatur::name(QApplication::focusWidget()), name);
        }
    }

    void fenstermenue() {
        Koerperwerte koerper;
        AnthroController c(koerper);
        QMainWindow hauptfenster;
        QMenuBar* leiste = hauptfenster.menuBar();
        leiste->addMenu(QStringLiteral("&Datei"));
        QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
        // Gives the help menu a name, as the new menu is expected in front of it and not at the
        // end of the bar.
        hilfe->setObjectName(QStringLiteral("hilfemenue"));
        QAction* eintrag = rechnerInsMenue(leiste, c);
        QCOMPARE(eintrag->text(), QStringLiteral("&Körperrechner"));
        QCOMPARE(eintrag->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        const QList<QAction*> menues = leiste->actions();
        // "Datei", the new "Fenster" and "Hilfe", in this order.
        QCOMPARE(menues.size(), 3);
        QCOMPARE(menues[1]->text(), QStringLiteral("&Fenster"));
        QCOMPARE(menues[2], hilfe->menuAction());

        // A second entry goes into the same menu.
        AnthroController zweiter(koerper);
        // Another controller on the same values. The bar must still have three menus, and the
        // middle one two entries.
        rechnerInsMenue(leiste, zweiter);
        QCOMPARE(leiste->actions().size(), 3);
        QCOMPARE(menues[1]->menu()->actions().size(), 2);

        eintrag->trigger();
        QVERIFY(c.fenster()->isVisible());
        c.fenster()->activateWindow();
        // The shortcut Ctrl+W is tried next and belongs to this window, so the window has to be
        // active.
        QVERIFY(QTest::qWaitForWindowActive(c.fenster()));
        QTest::keyClick(c.fenster(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!c.fenster()->isVisible());
    }
};

QTEST_MAIN(Koerperrechnertest)
#include "tst_koerperrechner.moc"
