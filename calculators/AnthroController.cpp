#include "AnthroController.h"

#include "Alkohol.h"
#include "Einstellungen.h"
#include "Energiebedarf.h"
#include "FaceView.h"
#include "FloatSlider.h"
#include "Ganzzahl.h"
#include "Koerpermasse.h"
#include "Koerperwerteuebergabe.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "Rechnerfenster.h"
#include "Sport.h"
#include "Zahlfeld.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSlider>

Q_LOGGING_CATEGORY(lcRechner, "tafelrat.rechner", QtInfoMsg)

namespace {

void textfarbe(QLineEdit* feld, const QColor& farbe) {
    QPalette p = feld->palette();
    p.setColor(QPalette::Text, farbe);
    feld->setPalette(p);
}

QString stundentext(float stunden) {
    return Zahlfeld::zahltext(stunden) + QStringLiteral(" h");
}

} // namespace

AnthroController::AnthroController(Planuebergabe* plan, QObject* parent)
    : QObject(parent), m_fenster(std::make_unique<Rechnerfenster>()), plan(plan),
      m_einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")) {
    verbinden();
    awakeFromNib();
}

AnthroController::~AnthroController() = default;

void AnthroController::zeigen() {
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
}

void AnthroController::verbinden() {
    Rechnerfenster& f = *m_fenster;
    // The measure fields send the same actions as their sliders.
    const auto messwert = [this](FloatSlider* regler, Zahlfeld* feld,
                                 void (AnthroController::*aktion)(float)) {
        connect(regler, &FloatSlider::floatValueChanged, this, aktion);
        connect(feld, &Zahlfeld::floatValueEdited, this, aktion);
    };
    messwert(f.gewichtn, f.gewicht, &AnthroController::slidergewicht);
    messwert(f.groessen, f.groesse, &AnthroController::slidergroesse);
    messwert(f.hueftn, f.hueftumfang, &AnthroController::sliderhuefte);
    messwert(f.taillen, f.taillenumfang, &AnthroController::slidertaille);
    connect(f.metrikeinaus, &QCheckBox::toggled, this, &AnthroController::metrik);

    connect(f.geschlechtszellen, &QButtonGroup::idClicked, this, &AnthroController::geschlecht);
    connect(f.arbeitszellen, &QButtonGroup::idClicked, this, &AnthroController::arbeit);
    connect(f.gewichtredu, &QPushButton::toggled, this, &AnthroController::gewichtreduktion);
    connect(f.alter, &QSlider::valueChanged, this, &AnthroController::wiealt);

    // A name typed into a box counts when Return is pressed, as one picked from the list.
    connect(f.alkohol, &QComboBox::textActivated, this, &AnthroController::welcheralkohol);
    connect(f.alkohol->lineEdit(), &QLineEdit::returnPressed, this,
            &AnthroController::welcheralkohol);
    connect(f.zieher, &FloatSlider::floatValueChanged, this,
            [this] { wievielalkohol(m_fenster->zieher->intValue()); });
    connect(f.sport, &QComboBox::textActivated, this, &AnthroController::welchersport);
    connect(f.sport->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { welchersport(m_fenster->sport->currentText()); });
    connect(f.sportmenge, &FloatSlider::floatValueChanged, this, &AnthroController::wievielsport);
}

void AnthroController::awakeFromNib() {
    Rechnerfenster& f = *m_fenster;

    bilda = QPixmap(QStringLiteral(":/bilder/smile.png"));
    bildb = QPixmap(QStringLiteral(":/bilder/nocrie-nosmile.png"));
    bildc = QPixmap(QStringLiteral(":/bilder/crie.png"));
    for (FaceView* g : {f.bmifaceview, f.whfaceview, f.kalfaceview}) {
        g->setImage(bilda);
        g->setImage2(bildb);
        g->setImage3(bildc);
    }

    // Starting values, kept where the preferences hold nothing.
    float gewicht = 80;
    float groesse = 1.8f;
    float huefte = 86;
    float taille = 71;
    f.gewicht->setFloatValue(gewicht);
    f.gewichtbmi->setFloatValue(gewicht);
    f.groesse->setFloatValue(groesse);
    f.hueftumfang->setFloatValue(huefte);
    f.taillenumfang->setFloatValue(taille);
    bmiberechnen();
    bmigesicht();
    whberechnen();
    whgesicht();
    geschlechtauswahl = Energiebedarf::mann;
    arbeitauswahl = 1.1f;
    kalberechnen();

    if (!plan) {
        m_eigeneUebergabe = std::make_unique<Koerperwerteuebergabe>();
        plan = m_eigeneUebergabe.get();
    }
    plan->anthrouebergabe(kal);

    textfarbe(f.ml, Qt::black);
    f.ml->setIntValue(0);
    name = QStringLiteral("Kölsch");
    f.alkohol->setCurrentText(name);
    f.geschlecht->setText(Energiebedarf::geschlechtstext(geschlechtauswahl));

    f.sportmenge->setEnabled(false);
    f.sportstunden->setText(QCoreApplication::translate("Tafelrat", "Zeit(h)"));
    f.resultatsportkal->setIntValue(0);
    f.alteranzeige->setIntValue(25);
    {
        const QSignalBlocker still(f.alter);
        f.alter->setValue(25);
    }

    float reduktion = 0;
    float metrisch = 1;
    wiederherstellen("Groesse", groesse);
    wiederherstellen("Gewicht", gewicht);
    wiederherstellen("Gewichtredukt", reduktion);
    wiederherstellen("metrik", metrisch);
    f.groesse->setFloatValue(groesse);
    f.groessen->setFloatValue(groesse);
    f.gewicht->setFloatValue(gewicht);
    f.gewichtn->setFloatValue(gewicht);
    f.gewichtbmi->setFloatValue(gewicht);
    {
        const QSignalBlocker still(f.gewichtredu);
        f.gewichtredu->setChecked(abschneiden(reduktion) != 0);
    }
    {
        const QSignalBlocker still(f.metrikeinaus);
        f.metrikeinaus->setChecked(abschneiden(metrisch) != 0);
    }

    bmiberechnen();
    einheitenberechnen();
    einheitenzeigen(f.metrikeinaus->isChecked());
    kalberechnen(true);
    kaluebergeben();
    plan->anthrouebergabegewicht(f.gewicht->floatValue());
    plan->anthrouebergabegroesse(f.groesse->floatValue());
    bmigesicht();
    kalgesicht();
    f.gewicht2->setFloatValue(f.gewicht->floatValue());

    wiederherstellen("Huefte", huefte);
    wiederherstellen("Taille", taille);
    f.hueftumfang->setFloatValue(huefte);
    f.hueftn->setFloatValue(huefte);
    f.taillenumfang->setFloatValue(taille);
    f.taillen->setFloatValue(taille);
    whberechnen();
    whgesicht();
}

// A stored value replaces the starting value; a missing or unreadable one leaves it.
void AnthroController::wiederherstellen(const char* schluessel, float& wert) {
    bool ok = false;
    const float gespeichert = m_einstellungen.value(QLatin1String(schluessel)).toFloat(&ok);
    if (ok)
        wert = gespeichert;
}

void AnthroController::speichern(const char* schluessel, float wert) {
    m_einstellungen.setValue(QLatin1String(schluessel), wert);
    if (const auto warum = Einstellungen::sichern(m_einstellungen))
        Meldung::zeigen(
            m_fenster.get(),
            {QMessageBox::Critical,
             QCoreApplication::translate("Tafelrat", "Die Einstellungen konnten nicht gesichert "
                                                     "werden."),
             *warum,
             {}});
}

// Body measures.

void AnthroController::slidergewicht(float kg) {
    Rechnerfenster& f = *m_fenster;
    f.gewicht->setFloatValue(kg);
    f.gewichtn->setFloatValue(kg);
    f.gewichtbmi->setFloatValue(kg);
    speichern("Gewicht", f.gewicht->floatValue());
    bmiberechnen();
    einheitenberechnen();
    kalberechnen();
    kaluebergeben();
    plan->anthrouebergabegewicht(kg);
    bmigesicht();
    kalgesicht();
    f.gewicht2->setFloatValue(f.gewicht->floatValue());
}

void AnthroController::slidergroesse(float meter) {
    Rechnerfenster& f = *m_fenster;
    f.groesse->setFloatValue(meter);
    f.groessen->setFloatValue(meter);
    plan->anthrouebergabegroesse(meter);
    speichern("Groesse", f.groesse->floatValue());
    bmiberechnen();
    einheitenberechnen();
    bmigesicht();
}

void AnthroController::sliderhuefte(float cm) {
    Rechnerfenster& f = *m_fenster;
    f.hueftumfang->setFloatValue(cm);
    f.hueftn->setFloatValue(cm);
    speichern("Huefte", f.hueftumfang->floatValue());
    whberechnen();
    whgesicht();
}

void AnthroController::slidertaille(float cm) {
    Rechnerfenster& f = *m_fenster;
    f.taillenumfang->setFloatValue(cm);
    f.taillen->setFloatValue(cm);
    speichern("Taille", f.taillenumfang->floatValue());
    whberechnen();
    whgesicht();
}

void AnthroController::metrik(bool metrisch) {
    einheitenzeigen(metrisch);
    speichern("metrik", metrisch ? 1.0f : 0.0f);
}

void AnthroController::bmiberechnen() {
    const Rechnerfenster& f = *m_fenster;
    f.resultatbmi->setFloatValue(
        Koerpermasse::bmi(f.gewicht->floatValue(), f.groesse->floatValue()));
}

void AnthroController::whberechnen() {
    const Rechnerfenster& f = *m_fenster;
    f.resultatwh->setFloatValue(
        Koerpermasse::whVerhaeltnis(f.taillenumfang->floatValue(), f.hueftumfang->floatValue()));
}

void AnthroController::einheitenberechnen() {
    const Rechnerfenster& f = *m_fenster;
    const Koerpermasse::Imperial e =
        Koerpermasse::imperial(f.groesse->floatValue(), f.gewicht->floatValue());
    f.feet->setIntValue(e.fuss);
    f.inch->setIntValue(e.zoll);
    f.lbs->setFloatValue(e.pfund);
}

void AnthroController::einheitenzeigen(bool metrisch) {
    const Rechnerfenster& f = *m_fenster;
    for (QWidget* w : {static_cast<QWidget*>(f.groessedeutscheinaus),
                       static_cast<QWidget*>(f.gewichtdeutscheinaus),
                       static_cast<QWidget*>(f.gewicht), static_cast<QWidget*>(f.groesse)})
        w->setVisible(metrisch);
    for (QWidget* w : {static_cast<QWidget*>(f.feeteinaus), static_cast<QWidget*>(f.lbseinaus),
                       static_cast<QWidget*>(f.feet), static_cast<QWidget*>(f.inch),
                       static_cast<QWidget*>(f.lbs)})
        w->setVisible(!metrisch);
}

void AnthroController::bmigesicht() {
    if (const auto g = Koerpermasse::bmiGesicht(m_fenster->resultatbmi->floatValue()))
        m_fenster->bmifaceview->entscheidung(*g);
}

void AnthroController::whgesicht() {
    if (const auto g = Koerpermasse::whGesicht(m_fenster->resultatwh->floatValue()))
        m_fenster->whfaceview->entscheidung(*g);
}

// Energy need.

void AnthroController::kalberechnen(bool titel) {
    Rechnerfenster& f = *m_fenster;
    const bool reduktion = f.gewichtredu->isChecked();
    const Energiebedarf::Ergebnis e =
        Energiebedarf::berechnen({f.gewichtbmi->floatValue(), arbeitauswahl, geschlechtauswahl,
                                  sportkal, f.sportmenge->intValue(), reduktion});
    kalunbereinigt = e.kalunbereinigt;
    kal = e.kal;
    f.resultatkal->setIntValue(kal);
    f.sportbedarf->setIntValue(kal);
    if (titel)
        f.gewichtredu->setText(lokalisiert(
            reduktion ? QStringLiteral(QT_TRANSLATE_NOOP("Tafelrat", "moderat ( -1/5 Kcal)"))
                      : QStringLiteral(QT_TRANSLATE_NOOP("Tafelrat", "aus"))));
}

void AnthroController::kaluebergeben() {
    plan->anthrouebergabe(kal);
    plan->anthrouebergabe2(kalunbereinigt);
}

void AnthroController::kalgesicht() {
    m_fenster->kalfaceview->entscheidung(Energiebedarf::gesicht(kal));
}

void AnthroController::geschlecht(int tag) {
    Rechnerfenster& f = *m_fenster;
    geschlechtauswahl = Energiebedarf::geschlechtsfaktor(tag).value_or(geschlechtauswahl);
    kalberechnen();
    kaluebergeben();
    kalgesicht();
    f.geschlecht->setText(Energiebedarf::geschlechtstext(geschlechtauswahl));
    geschlechtname = f.geschlecht->text();
    grammfaerben(true);
}

void AnthroController::arbeit(int tag) {
    arbeitauswahl = Energiebedarf::arbeitsfaktor(tag).value_or(arbeitauswahl);
    kalberechnen();
    kaluebergeben();
    kalgesicht();
}

void AnthroController::gewichtreduktion(bool an) {
    kalberechnen(true);
    kalgesicht();
    speichern("Gewichtredukt", an ? 1.0f : 0.0f);
    kaluebergeben();
}

void AnthroController::wiealt(int jahre) {
    Rechnerfenster& f = *m_fenster;
    f.alteranzeige->setIntValue(jahre);
    {
        const QSignalBlocker still(f.alter);
        f.alter->setValue(jahre);
    }
    const int alter = f.alteranzeige->intValue();
    if (alter < Energiebedarf::freigabealter) {
        freigeben(false);
        for (QLineEdit* feld : {f.gewicht, f.gewichtbmi, f.groesse, f.hueftumfang, f.resultatbmi,
                                f.resultatwh, f.taillenumfang})
            feld->setText(QStringLiteral("-"));
        return;
    }
    freigeben(true);
    f.gewicht->setFloatValue(f.gewichtn->floatValue());
    f.gewichtbmi->setFloatValue(f.gewichtn->floatValue());
    f.groesse->setFloatValue(f.groessen->floatValue());
    f.hueftumfang->setFloatValue(f.hueftn->floatValue());
    f.taillenumfang->setFloatValue(f.taillen->floatValue());
    bmiberechnen();
    kalberechnen();
    kaluebergeben();
    whberechnen();
}

// Below the age the measures, the energy inputs and the drinks are closed; the measure fields
// are closed with their sliders, as they send the same actions.
void AnthroController::freigeben(bool an) {
    Rechnerfenster& f = *m_fenster;
    for (QWidget* w : std::initializer_list<QWidget*>{f.arbeit, f.geschlechte, f.alkohol, f.zieher,
                                                      f.groessen, f.gewichtn, f.taillen, f.hueftn})
        w->setEnabled(an);
    for (Zahlfeld* feld : {f.gewicht, f.groesse, f.hueftumfang, f.taillenumfang})
        feld->setEingabe(an);
}

// Alcohol.

void AnthroController::welcheralkohol() {
    name = m_fenster->alkohol->currentText();
    alkoholrechnen(m_fenster->zieher->intValue());
}

void AnthroController::wievielalkohol(int menge) {
    Rechnerfenster& f = *m_fenster;
    if (menge < Alkohol::mengengrenzeMl)
        textfarbe(f.ml, Qt::black);
    else if (menge > Alkohol::mengengrenzeMl)
        textfarbe(f.ml, Qt::red);
    f.ml->setIntValue(menge);
    alkoholrechnen(menge);
}

void AnthroController::alkoholrechnen(int menge) {
    Rechnerfenster& f = *m_fenster;
    if (const auto gehalt = Alkohol::gehalt(name)) {
        alk = *gehalt;
        f.alkgramm->setFloatValue(Alkohol::gramm(menge, alk));
        const QString zeile = Alkohol::protokollzeile(name);
        if (!zeile.isEmpty())
            qCDebug(lcRechner).noquote() << zeile;
    }
    zwischenvariable = Alkohol::abbaurate(f.gewicht->floatValue());
    f.abbaudauer->setFloatValue(Alkohol::abbaudauer(Alkohol::gramm(menge, alk), zwischenvariable));
    f.gewicht2->setFloatValue(f.gewicht->floatValue());
    grammfaerben(false);
}

// Against the limit of the sex shown: red above it, below it green after a change of sex and
// black after a change of drink or amount.
void AnthroController::grammfaerben(bool gruen) {
    Rechnerfenster& f = *m_fenster;
    geschlechtname = f.geschlecht->text();
    switch (Alkohol::grenze(f.alkgramm->floatValue(), geschlechtname)) {
    case Alkohol::Grenze::darunter:
        textfarbe(f.alkgramm, gruen ? QColor(Qt::darkGreen) : QColor(Qt::black));
        break;
    case Alkohol::Grenze::darueber:
        textfarbe(f.alkgramm, Qt::red);
        break;
    case Alkohol::Grenze::unveraendert:
        break;
    }
}

// Sport.

void AnthroController::welchersport(const QString& sport) {
    Rechnerfenster& f = *m_fenster;
    sportname = sport;
    if (sportname.isEmpty()) {
        sportkal = 0;
        f.resultatsportkal->setIntValue(0);
        f.sportmenge->setEnabled(false);
        f.sportmenge->setFloatValue(0);
        f.sportstunden->setText(stundentext(f.sportmenge->floatValue()));
    } else if (const auto k = Sport::kcalProStunde(sportname)) {
        sportkal = *k;
        f.resultatsportkal->setIntValue(sportkal * f.sportmenge->intValue());
        f.sportmenge->setEnabled(true);
    }
    kalberechnen();
    speichern("Sport", f.resultatsportkal->floatValue());
    kaluebergeben();
    kalgesicht();
}

void AnthroController::wievielsport(float stunden) {
    Rechnerfenster& f = *m_fenster;
    f.sportstunden->setText(stundentext(stunden));
    f.sportmenge->setFloatValue(stunden);
    f.resultatsportkal->setIntValue(Sport::energie(sportkal, stunden));
    speichern("Sportm", stunden);
    speichern("Sport", f.resultatsportkal->floatValue());
    kalberechnen();
    kaluebergeben();
    kalgesicht();
}
