/*
 * Builds the window of the body calculators: four tab pages, each put together by its own
 * function, which creates the controls, stores them in the members and returns the page. The
 * helpers at the top give the controls their object names and make slider and field of a measure
 * share one Messbereich. The constructor must build all pages before it sets the tab order,
 * because only then do the members point to controls. Apart from the close shortcut and the notice
 * lines no signal is connected here, so the window neither calculates nor fills its result fields
 * itself.
 */
#include "Rechnerfenster.h"

#include "Alkohol.h"
#include "FaceView.h"
#include "FloatSlider.h"
#include "Lokalisierung.h"
#include "Messbereiche.h"
#include "Sport.h"
#include "Zahlfeld.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Hands back the pointer with its own type, so that creating, naming and assigning a control fit
// into one expression.
template <typename W> W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The literals are UTF-8, hence fromUtf8(); they are marked with QT_TRANSLATE_NOOP where they
// stand and looked up only here.
QString text(const char* deutsch) {
    return lokalisiert(QString::fromUtf8(deutsch));
}

// QLabel reads an ampersand as a mnemonic only when it has a buddy, so captions without a control
// are written without one.
QLabel* beschriftung(const char* deutsch) {
    return new QLabel(text(deutsch));
}

// A caption whose mnemonic puts the cursor into the control it names.
QLabel* beschriftung(const char* deutsch, QWidget* feld) {
    QLabel* l = beschriftung(deutsch);
    l->setBuddy(feld);
    return l;
}

// A plain field shows a value; eingabefeld() is what turns one into an input.
Zahlfeld* feld(const char* name, int nachkommastellen = -1) {
    auto* f = benannt(new Zahlfeld(nachkommastellen), name);
    f->setMaximumWidth(90);
    return f;
}

// An input takes the same range as the slider of its measure, so neither accepts a value the other
// cannot show. With ganz set, as for the age, the field is told to deal in whole numbers.
Zahlfeld* eingabefeld(const char* name, const Messbereich& bereich, const QString& einheit,
                      bool ganz = false) {
    Zahlfeld* f = feld(name);
    f->setEingabe(true);
    f->setBereich(float(bereich.minimum), float(bereich.maximum), einheit, ganz);
    return f;
}

FloatSlider* regler(const char* name, const Messbereich& bereich) {
    return benannt(new FloatSlider(bereich.minimum, bereich.maximum, bereich.schritt), name);
}

// Tells why a typed text is not taken, beneath the fields of a page.
QLabel* hinweiszeile(const char* name, std::initializer_list<Zahlfeld*> felder) {
    auto* zeile = benannt(new QLabel, name);
    zeile->setWordWrap(true);
    QPalette p = zeile->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    zeile->setPalette(p);
    // All fields of the page write to the same label, so the latest text replaces the one before,
    // whichever field it came from. The fields must exist by the time this is called.
    for (Zahlfeld* f : felder)
        QObject::connect(f, &Zahlfeld::hinweis, zeile, &QLabel::setText);
    return zeile;
}

FaceView* gesicht(const char* name) {
    auto* g = benannt(new FaceView, name);
    g->setFixedSize(48, 48);
    return g;
}

QComboBox* auswahl(const char* name, const QStringList& eintraege) {
    auto* box = benannt(new QComboBox, name);
    box->setEditable(true);
    // Typed text does not become an entry, so the list stays as it was offered.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(eintraege);
    box->setMaxVisibleItems(20);
    box->setMinimumContentsLength(22);
    return box;
}

// A group of radio cells told apart by their tags, numbered in the order given.
QGroupBox* zellengruppe(const char* name, const char* titel,
                        std::initializer_list<std::pair<const char*, const char*>> zellen,
                        QButtonGroup*& gruppe) {
    auto* box = benannt(new QGroupBox(text(titel)), name);
    auto* layout = new QVBoxLayout(box);
    // The group is exclusive by default, so checking one cell clears the others. It belongs to the
    // box and is handed out through the reference parameter, which lets the caller store it in a
    // member.
    gruppe = new QButtonGroup(box);
    // Tags count from 0 in the order of the list: reordering the cells changes what a tag stands
    // for wherever it is read.
    int tag = 0;
    for (const auto& [zellenname, zellentitel] : zellen) {
        auto* zelle = benannt(new QRadioButton(text(zellentitel)), zellenname);
        gruppe->addButton(zelle, tag++);
        layout->addWidget(zelle);
    }
    // One cell is chosen from the start, so the group has a checked button at any time. This needs
    // a list with at least one cell.
    gruppe->button(0)->setChecked(true);
    return box;
}

// Goes by the default locale and decides which list of drinks and sports is offered.
bool englisch() {
    return QLocale().language() == QLocale::English;
}

} // namespace

// The window flag keeps this a window of its own even when it has a parent.
Rechnerfenster::Rechnerfenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Rechnerfenster"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("Tafelrat", "Körperrechner")));
    // Ctrl+W closes the window, as every window of the program.
    auto* schliessen = new QAction(this);
    schliessen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    // The shortcut works only once the action belongs to a widget.
    addAction(schliessen);

    seiten = benannt(new QTabWidget, "seiten");
    // Adding the tab gives the page to the tab widget, which owns it from then on.
    const auto seite = [this](QWidget* w, const char* name, const char* titel) {
        w->setObjectName(QString::fromLatin1(name));
        seiten->addTab(w, text(titel));
    };
    // The order of these calls is the order of the tabs. Each call also fills the members that the
    // tab order below reads.
    seite(seiteKoerpermasse(), "koerpermasse", QT_TRANSLATE_NOOP("Tafelrat", "Körpermaße"));
    seite(seiteEnergie(), "energie", QT_TRANSLATE_NOOP("Tafelrat", "Energiebedarf"));
    seite(seiteAlkohol(), "alkohol", QT_TRANSLATE_NOOP("Tafelrat", "Alkohol"));
    seite(seiteSport(), "sport", QT_TRANSLATE_NOOP("Tafelrat", "Sport"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(seiten);

    // Page by page as they stand, each slider before its field; fields that only show a value
    // are no tab stops.
    QList<QWidget*> folge = {seiten, gewichtn,    gewicht, groessen,      groesse,
                             hueftn, hueftumfang, taillen, taillenumfang, metrikeinaus};
    // The radio cells are reached through their groups, since they have no members of their own.
    for (QButtonGroup* gruppe : {geschlechtszellen, arbeitszellen})
        for (QAbstractButton* zelle : gruppe->buttons())
            folge << zelle;
    folge << alter << alteranzeige << gewichtredu << alkohol << zieher << sport << sportmenge;
    // Links neighbours pair by pair, each call placing the second control after the first. It must
    // run after the layout has taken in the tab widget, because setTabOrder() needs both controls
    // in the same window.
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

// The columns are caption, slider, value and face. The page has no parent until the constructor
// adds it as a tab.
QWidget* Rechnerfenster::seiteKoerpermasse() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    gewichtn = regler("gewichtn", Messbereiche::gewicht);
    groessen = regler("groessen", Messbereiche::groesse);
    hueftn = regler("hueftn", Messbereiche::umfang);
    taillen = regler("taillen", Messbereiche::umfang);
    const QString cm = QStringLiteral("cm");
    gewicht = eingabefeld("gewicht", Messbereiche::gewicht, QStringLiteral("kg"));
    groesse = eingabefeld("groesse", Messbereiche::groesse, QStringLiteral("m"));
    groesse->setZentimeterUeber(Messbereiche::zentimeterUeber);
    // The text names the limit 3 literally, so it has to be changed together with zentimeterUeber.
    groesse->setToolTip(QCoreApplication::translate("Tafelrat", "Größe in Metern, etwa 1,78. Eine "
                                                                "Zahl über 3 gilt als Zentimeter: "
                                                                "178 ist 1,78 m."));
    hueftumfang = eingabefeld("hueftumfang", Messbereiche::umfang, cm);
    taillenumfang = eingabefeld("taillenumfang", Messbereiche::umfang, cm);

    // Metric and imperial fields share a cell; only one of them is shown at a time.
    // Pounds, feet and inches are only shown: in imperial units the sliders are the inputs.
    gewichtdeutscheinaus =
        benannt(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Gewicht (kg)"), gewicht),
                "gewichtdeutscheinaus");
    // Its buddy is the slider, not the field, because the pounds field takes no input.
    lbseinaus = benannt(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Gewicht (lbs)"), gewichtn),
                        "lbseinaus");
    lbs = feld("lbs", 0);
    groessedeutscheinaus = benannt(
        beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "G&röße (m)"), groesse), "groessedeutscheinaus");
    feeteinaus = benannt(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "G&röße (ft, in)"), groessen),
                         "feeteinaus");
    feet = feld("feet", 0);
    inch = feld("inch", 0);
    // A layout cannot be hidden as a whole, so switching units has to show or hide feet and inch
    // one by one.
    auto* fussUndZoll = new QHBoxLayout;
    fussUndZoll->addWidget(feet);
    fussUndZoll->addWidget(inch);

    // Both captions go into the same cell, as do the metric and imperial fields further down. They
    // lie on top of each other until one set is hidden, which is not done here.
    grid->addWidget(gewichtdeutscheinaus, 0, 0);
    grid->addWidget(lbseinaus, 0, 0);
    grid->addWidget(gewichtn, 0, 1);
    grid->addWidget(gewicht, 0, 2);
    grid->addWidget(lbs, 0, 2);
    grid->addWidget(groessedeutscheinaus, 1, 0);
    grid->addWidget(feeteinaus, 1, 0);
    grid->addWidget(groessen, 1, 1);
    grid->addWidget(groesse, 1, 2);
    grid->addLayout(fussUndZoll, 1, 2);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Hüftumfang (cm)"), hueftumfang), 2,
                    0);
    grid->addWidget(hueftn, 2, 1);
    grid->addWidget(hueftumfang, 2, 2);
    grid->addWidget(
        beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Taillenumfang (cm)"), taillenumfang), 3, 0);
    grid->addWidget(taillen, 3, 1);
    grid->addWidget(taillenumfang, 3, 2);
    metrikeinaus =
        benannt(new QCheckBox(text(QT_TRANSLATE_NOOP("Tafelrat", "&metrisch"))), "metrikeinaus");
    // Ticked before anything can be connected to the box, so this sets the starting state without
    // setting off a change of units.
    metrikeinaus->setChecked(true);
    grid->addWidget(metrikeinaus, 4, 1);

    resultatbmi = feld("resultatbmi", 1);
    // The ratio needs more places than the index to tell bodies apart: a waist of 80 cm and hips
    // of 95 cm give 0.842.
    resultatwh = feld("resultatwh", 3);
    bmifaceview = gesicht("bmifaceview");
    whfaceview = gesicht("whfaceview");
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Body-Mass-Index")), 5, 0);
    grid->addWidget(resultatbmi, 5, 2);
    grid->addWidget(bmifaceview, 5, 3);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Taille/Hüfte")), 6, 0);
    grid->addWidget(resultatwh, 6, 2);
    grid->addWidget(whfaceview, 6, 3);
    // Comes after the four input fields because it connects to them at once.
    masshinweis = hinweiszeile("masshinweis", {gewicht, groesse, hueftumfang, taillenumfang});
    grid->addWidget(masshinweis, 7, 0, 1, 4);
    // Spare width goes to the sliders, and the empty row 8 takes the spare height, which keeps the
    // rows together at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(8, 1);
    return page;
}

QWidget* Rechnerfenster::seiteEnergie() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    // Tag 0 is Mann and tag 1 is Frau, from the order of the list.
    geschlechte = zellengruppe("geschlechte", QT_TRANSLATE_NOOP("Tafelrat", "Geschlecht"),
                               {{"mann", QT_TRANSLATE_NOOP("Tafelrat", "&Mann")},
                                {"frau", QT_TRANSLATE_NOOP("Tafelrat", "&Frau")}},
                               geschlechtszellen);
    // The tags run from 0 for light to 2 for heavy work.
    arbeit = zellengruppe("arbeit", QT_TRANSLATE_NOOP("Tafelrat", "Körperliche Arbeit"),
                          {{"arbeitleicht", QT_TRANSLATE_NOOP("Tafelrat", "&leichte Arbeit")},
                           {"arbeitmittel", QT_TRANSLATE_NOOP("Tafelrat", "mi&ttelschwere Arbeit")},
                           {"arbeitschwer", QT_TRANSLATE_NOOP("Tafelrat", "&schwere Arbeit")}},
                          arbeitszellen);
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(geschlechte);
    gruppen->addWidget(arbeit);
    grid->addLayout(gruppen, 0, 0, 1, 4);

    // A control can stand on one page only, so the weight has a field of its own here and another,
    // gewicht2, on the alcohol page. Both only show it and have to be filled separately from
    // gewicht.
    gewichtbmi = feld("gewichtbmi");
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Gewicht (kg)")), 1, 0);
    grid->addWidget(gewichtbmi, 1, 2);

    // Years are whole numbers, so a plain QSlider does; its range is 1 to 100.
    alter = benannt(new QSlider(Qt::Horizontal), "alter");
    alter->setRange(int(Messbereiche::alter.minimum), int(Messbereiche::alter.maximum));
    alteranzeige = eingabefeld("alteranzeige", Messbereiche::alter,
                               QCoreApplication::translate("Tafelrat", "Jahre"), true);
    // The mnemonic leads to the slider; the field beside it is still the next tab stop.
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Alter (Jahre)"), alter), 2, 0);
    grid->addWidget(alter, 2, 1);
    grid->addWidget(alteranzeige, 2, 2);

    gewichtredu =
        benannt(new QPushButton(text(QT_TRANSLATE_NOOP("Tafelrat", "aus"))), "gewichtredu");
    // A checkable button keeps its text when toggled. The "aus" above fits the unchecked start
    // only, so the text has to be set along with the state.
    gewichtredu->setCheckable(true);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Gewichtsreduktion"), gewichtredu),
                    3, 0);
    grid->addWidget(gewichtredu, 3, 1, Qt::AlignLeft);

    resultatkal = feld("resultatkal", 0);
    kalfaceview = gesicht("kalfaceview");
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Energiebedarf (kcal/Tag)")), 4, 0);
    grid->addWidget(resultatkal, 4, 2);
    grid->addWidget(kalfaceview, 4, 3);
    // Reports refused ages only; the weight on this page is not typed here and needs no notice.
    alterhinweis = hinweiszeile("alterhinweis", {alteranzeige});
    grid->addWidget(alterhinweis, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* Rechnerfenster::seiteAlkohol() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    // The language is looked at once, when the page is built; a later change of the default locale
    // does not refill the list.
    alkohol = auswahl("alkohol", Alkohol::angebot(englisch()));
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Getränk"), alkohol), 0, 0);
    grid->addWidget(alkohol, 0, 1, 1, 2);

    zieher = benannt(new FloatSlider(0, 2000, 1), "zieher");
    // Counts in slider steps. One step is 1 ml here, so a page key moves by 100 ml and crosses the
    // whole range in 20 presses.
    zieher->setPageStep(100);
    ml = feld("ml", 0);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Menge (ml)"), zieher), 1, 0);
    grid->addWidget(zieher, 1, 1);
    grid->addWidget(ml, 1, 2);

    alkgramm = feld("alkgramm", 1);
    abbaudauer = feld("abbaudauer", 2);
    gewicht2 = feld("gewicht2");
    // Shows a word, not a number, so it is a plain line edit made to look like the fields of
    // feld(): 90 wide and aligned right.
    geschlecht = benannt(new QLineEdit, "geschlecht");
    geschlecht->setReadOnly(true);
    // Tab passes over the field, yet a click still reaches it, so its text can be selected and
    // copied.
    geschlecht->setFocusPolicy(Qt::ClickFocus);
    geschlecht->setAlignment(Qt::AlignRight);
    geschlecht->setMaximumWidth(90);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Alkohol (g)")), 2, 0);
    grid->addWidget(alkgramm, 2, 2);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Abbaudauer (h)")), 3, 0);
    grid->addWidget(abbaudauer, 3, 2);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Gewicht (kg)")), 4, 0);
    grid->addWidget(gewicht2, 4, 2);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Geschlecht")), 5, 0);
    grid->addWidget(geschlecht, 5, 2);
    // The two limits are part of the sentence, so changing them elsewhere does not change this
    // text.
    auto* hinweis = beschriftung(QT_TRANSLATE_NOOP(
        "Tafelrat", "Rot über 20 g Alkohol am Tag für Frauen, über 30 g für Männer."));
    hinweis->setWordWrap(true);
    grid->addWidget(hinweis, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(7, 1);
    return page;
}

QWidget* Rechnerfenster::seiteSport() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    // Filled like the drinks, with the list for the language of the default locale.
    sport = auswahl("sport", Sport::angebot(englisch()));
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Sportart"), sport), 0, 0);
    grid->addWidget(sport, 0, 1, 1, 2);

    // Half hours from 0 to 12, which makes 24 steps.
    sportmenge = benannt(new FloatSlider(0, 12, 0.5), "sportmenge");
    // A label rather than a number field, because until a sport is chosen it shows the words
    // "Zeit(h)" instead of hours.
    sportstunden = benannt(new QLabel, "sportstunden");
    // The minimum width keeps the slider from changing its length with each short number.
    sportstunden->setMinimumWidth(60);
    sportstunden->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "&Dauer"), sportmenge), 1, 0);
    grid->addWidget(sportmenge, 1, 1);
    grid->addWidget(sportstunden, 1, 2);

    resultatsportkal = feld("resultatsportkal", 0);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Verbrauch (kcal)")), 2, 0);
    grid->addWidget(resultatsportkal, 2, 2);
    // Shows the daily need on this page in a field of its own, separate from resultatkal on the
    // energy page.
    sportbedarf = feld("sportbedarf", 0);
    grid->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Energiebedarf (kcal/Tag)")), 3, 0);
    grid->addWidget(sportbedarf, 3, 2);
    auto* hinweis = beschriftung(QT_TRANSLATE_NOOP(
        "Tafelrat", "Der Verbrauch für volle Stunden kommt zum Energiebedarf hinzu."));
    hinweis->setWordWrap(true);
    grid->addWidget(hinweis, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    return page;
}
