/*
 * Connects the calculator window to the body values in Koerperwerte. A user action runs a setter,
 * which changes a copy of the values through aendern; the resulting signal geaendert, or a direct
 * call if nothing changed, leads to anzeigen, which refills the window from the stored values.
 * Saving is a separate step made by the signal handlers after the setter. Drink and amount are
 * kept in this object alone and are not saved. A few flags tell anzeigen how to present the
 * values, so they have to be set before aendern is called.
 */
#include "AnthroController.h"

#include "Alkohol.h"
#include "Energiebedarf.h"
#include "FaceView.h"
#include "FloatSlider.h"
#include "Ganzzahl.h"
#include "Koerpermasse.h"
#include "Koerperwerte.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "Namenswahl.h"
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
#include <QLocale>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSlider>

// With the threshold at info, the debug lines about drinks stay silent unless a logging rule
// enables them.
Q_LOGGING_CATEGORY(lcRechner, "tafelrat.rechner", QtInfoMsg)

namespace {

void textfarbe(QLineEdit* feld, const QColor& farbe) {
    // Changing a copy of the field's palette keeps its other colours, such as the background.
    QPalette p = feld->palette();
    p.setColor(QPalette::Text, farbe);
    feld->setPalette(p);
}

QString stundentext(float stunden) {
    return Zahlfeld::zahltext(stunden) + QStringLiteral(" h");
}

bool englisch() {
    return QLocale().language() == QLocale::English;
}

// The name the sport box offers for a sport of the table.
QString sportname(const Sport::Sportart& s) {
    return QString::fromUtf8(englisch() && s.englisch ? s.englisch : s.name);
}

// Under this age the measures are closed and shown as "-", which counts as 0.
bool offen(const Koerperangaben& k) {
    return k.alter >= Energiebedarf::freigabealter;
}

// The stored weight stays as it is under the age limit; just the calculations that go with the "-"
// on show get 0.
float gezeigtesGewicht(const Koerperangaben& k) {
    return offen(k) ? k.gewicht : 0.0f;
}

} // namespace

AnthroController::AnthroController(Koerperwerte& koerper, QObject* parent)
    : QObject(parent), m_koerper(koerper), m_fenster(std::make_unique<Rechnerfenster>()),
      m_einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")) {
    // Pictures, colour and starting texts are set before verbinden, so the handlers do not run for
    // them. geaendert is connected last, after the window has been filled once by the direct call
    // to anzeigen.
    Rechnerfenster& f = *m_fenster;
    bilda = QPixmap(QStringLiteral(":/bilder/smile.png"));
    bildb = QPixmap(QStringLiteral(":/bilder/nocrie-nosmile.png"));
    bildc = QPixmap(QStringLiteral(":/bilder/crie.png"));
    for (FaceView* g : {f.bmifaceview, f.whfaceview, f.kalfaceview}) {
        g->setImage(bilda);
        g->setImage2(bildb);
        g->setImage3(bildc);
    }
    textfarbe(f.ml, Qt::black);
    f.ml->setIntValue(0);
    f.alkohol->setCurrentText(m_getraenk);
    verbinden();
    anzeigen();
    connect(&m_koerper, &Koerperwerte::geaendert, this, &AnthroController::anzeigen);
}

// Defined here, where Rechnerfenster is a complete type, which the unique_ptr needs in order to
// delete the window.
AnthroController::~AnthroController() = default;

void AnthroController::zeigen() {
    // show does nothing for a window already open; raise and activateWindow bring that one to the
    // front.
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
}

void AnthroController::verbinden() {
    Rechnerfenster& f = *m_fenster;
    // A drag is kept once the slider is let go; a key or a click on the groove at once.
    const auto sichernNachSchritt = [this](FloatSlider* regler) {
        // While the handle is held, isSliderDown is true and the value changes go by without a
        // save, so a long drag writes the settings once, on release, and not at each step.
        connect(regler, &QAbstractSlider::sliderReleased, this, &AnthroController::sichern);
        connect(regler, &FloatSlider::floatValueChanged, this, [this, regler] {
            if (!regler->isSliderDown())
                sichern();
        });
    };
    // The measure fields send the same actions as their sliders.
    const auto messwert = [this, &sichernNachSchritt](FloatSlider* regler, Zahlfeld* feld,
                                                      void (AnthroController::*aktion)(float)) {
        // The action is connected before the saving. Qt calls slots in the order of connection, so
        // sichern finds the new value already stored; the other way round it would write the
        // previous one.
        connect(regler, &FloatSlider::floatValueChanged, this, aktion);
        sichernNachSchritt(regler);
        connect(feld, &Zahlfeld::floatValueEdited, this, [this, aktion](float wert) {
            (this->*aktion)(wert);
            // A typed value has no drag phase and is saved at once.
            sichern();
        });
    };
    messwert(f.gewichtn, f.gewicht, &AnthroController::slidergewicht);
    messwert(f.groessen, f.groesse, &AnthroController::slidergroesse);
    messwert(f.hueftn, f.hueftumfang, &AnthroController::sliderhuefte);
    messwert(f.taillen, f.taillenumfang, &AnthroController::slidertaille);
    // toggled is also sent when the program sets the box, which is why anzeigen blocks the signal
    // there.
    connect(f.metrikeinaus, &QCheckBox::toggled, this, [this](bool an) {
        metrik(an);
        sichern();
    });

    // idClicked comes from clicks and not from setChecked, so anzeigen can set these buttons
    // without blocking signals.
    connect(f.geschlechtszellen, &QButtonGroup::idClicked, this, [this](int tag) {
        geschlecht(tag);
        sichern();
    });
    connect(f.arbeitszellen, &QButtonGroup::idClicked, this, [this](int tag) {
        arbeit(tag);
        sichern();
    });
    connect(f.gewichtredu, &QPushButton::toggled, this, [this](bool an) {
        gewichtreduktion(an);
        sichern();
    });
    connect(f.alter, &QSlider::valueChanged, this, [this](int jahre) {
        // The value is applied on each step so that the window follows the drag, but saved in
        // mid-drag just by the release handler below.
        wiealt(jahre);
        if (!m_fenster->alter->isSliderDown())
            sichern();
    });
    connect(f.alter, &QAbstractSlider::sliderReleased, this, &AnthroController::sichern);
    connect(f.alteranzeige, &Zahlfeld::floatValueEdited, this, [this](float jahre) {
        // The cast drops decimals, so 17.9 counts as 17 years.
        wiealt(int(jahre));
        sichern();
    });

    // A name typed into a box counts when Return is pressed, as one picked from the list; typed
    // in full, it wins over a longer name the completion offers.
    connect(f.alkohol, &QComboBox::textActivated, this, &AnthroController::welcheralkohol);
    // One Return can reach welcheralkohol by more than one of these connections. That does no
    // harm, as it reads the box afresh and gives the same result when repeated.
    connect(f.alkohol->lineEdit(), &QLineEdit::returnPressed, this,
            &AnthroController::welcheralkohol);
    // The function passed in tells Namenswahl which typed texts are complete names, here those
    // with a row in the drinks table.
    auto* getraenkewahl = new Namenswahl(
        f.alkohol, [](const QString& name) { return Alkohol::gehalt(name).has_value(); });
    connect(getraenkewahl, &Namenswahl::gewaehlt, this, &AnthroController::welcheralkohol);
    // No save follows here or after a choice of drink, as neither is part of Koerperangaben.
    connect(f.zieher, &FloatSlider::floatValueChanged, this,
            [this] { wievielalkohol(m_fenster->zieher->intValue()); });

    const auto sportGewaehlt = [this](const QString& name) {
        welchersport(name);
        sichern();
    };
    connect(f.sport, &QComboBox::textActivated, this, sportGewaehlt);
    connect(f.sport->lineEdit(), &QLineEdit::returnPressed, this,
            [this, sportGewaehlt] { sportGewaehlt(m_fenster->sport->currentText()); });
    auto* sportwahl = new Namenswahl(f.sport, [](const QString& name) {
        // The empty name counts as complete, because choosing it is how a sport is removed.
        return name.isEmpty() || Sport::sportart(name).has_value();
    });
    connect(sportwahl, &Namenswahl::gewaehlt, this, sportGewaehlt);
    // Connected ahead of sichernNachSchritt for the same reason as in messwert: the hours must be
    // stored before they are saved.
    connect(f.sportmenge, &FloatSlider::floatValueChanged, this, &AnthroController::wievielsport);
    sichernNachSchritt(f.sportmenge);
}

// Works on a copy and hands it over whole, so one action leads to one refresh however many fields
// it changes. The comparison must come before setzen, since afterwards the stored values are the
// new ones and the test would no longer tell a change. The direct call covers cases such as
// choosing the same sport again, where the values stay equal but m_ganzeStunden may have switched.
void AnthroController::aendern(const std::function<void(Koerperangaben&)>& aenderung) {
    Koerperangaben k = m_koerper.angaben();
    aenderung(k);
    // An unchanged value sends no signal; what the calculator shows of its own may still change.
    const bool gleich = k == m_koerper.angaben();
    m_koerper.setzen(k);
    if (gleich)
        anzeigen();
}

void AnthroController::sichern() {
    // A failed save is reported with its reason; the values in memory stay in force and the window
    // keeps showing them.
    if (const auto warum = m_koerper.sichern(m_einstellungen))
        Meldung::zeigen(
            m_fenster.get(),
            {QMessageBox::Critical,
             QCoreApplication::translate("Tafelrat", "Die Einstellungen konnten nicht gesichert "
                                                     "werden."),
             *warum,
             {}});
}

// Everything the window shows of the body values, from what Koerperwerte holds.
void AnthroController::anzeigen() {
    Rechnerfenster& f = *m_fenster;
    const Koerperangaben& k = m_koerper.angaben();

    // The sliders take the stored values even while the measures are closed; the text fields below
    // are what switch to "-".
    f.gewichtn->setFloatValue(k.gewicht);
    f.groessen->setFloatValue(k.groesse);
    f.hueftn->setFloatValue(k.huefte);
    f.taillen->setFloatValue(k.taille);
    const QList<Zahlfeld*> massfelder = {f.gewicht,       f.gewichtbmi,  f.groesse,   f.hueftumfang,
                                         f.taillenumfang, f.resultatbmi, f.resultatwh};
    const bool frei = offen(k);
    if (frei) {
        f.gewicht->setFloatValue(k.gewicht);
        f.gewichtbmi->setFloatValue(k.gewicht);
        f.groesse->setFloatValue(k.groesse);
        f.hueftumfang->setFloatValue(k.huefte);
        f.taillenumfang->setFloatValue(k.taille);
        f.resultatbmi->setFloatValue(m_koerper.bmi());
        f.resultatwh->setFloatValue(Koerpermasse::whVerhaeltnis(k.taille, k.huefte));
    } else {
        for (Zahlfeld* feld : massfelder)
            feld->setText(QStringLiteral("-"));
    }
    // The age controls are left out of this list on purpose of use: they must stay open, or the
    // user could not raise the age and open the measures again.
    for (QWidget* w : std::initializer_list<QWidget*>{f.arbeit, f.geschlechte, f.alkohol, f.zieher,
                                                      f.groessen, f.gewichtn, f.taillen, f.hueftn})
        w->setEnabled(frei);
    // Just the four fields that take input; the other three in massfelder show results.
    for (Zahlfeld* feld : {f.gewicht, f.groesse, f.hueftumfang, f.taillenumfang})
        feld->setEingabe(frei);

    // Filled whichever unit is on show, so that switching units is merely a matter of visibility.
    const Koerpermasse::Imperial e = Koerpermasse::imperial(k.groesse, k.gewicht);
    f.feet->setIntValue(e.fuss);
    f.inch->setIntValue(e.zoll);
    f.lbs->setFloatValue(e.pfund);
    {
        // Without the blocker, setChecked would send toggled and so call metrik and sichern from
        // within a refresh.
        const QSignalBlocker still(f.metrikeinaus);
        f.metrikeinaus->setChecked(k.metrisch);
    }
    einheitenzeigen(k.metrisch);

    // The numeric values of both enums must match the button ids, since button returns null for an
    // id it does not have and the result is used unchecked.
    f.geschlechtszellen->button(int(k.geschlecht))->setChecked(true);
    f.arbeitszellen->button(int(k.arbeit))->setChecked(true);
    f.geschlecht->setText(k.geschlecht == Geschlecht::Mann
                              ? QCoreApplication::translate("Tafelrat", "Mann")
                              : QCoreApplication::translate("Tafelrat", "Frau"));
    {
        // setValue limits the number to the slider's range. With the signal blocked, a limited
        // value cannot come back through wiealt and overwrite the stored age.
        const QSignalBlocker still(f.alter);
        f.alter->setValue(k.alter);
    }
    f.alteranzeige->setIntValue(k.alter);
    {
        const QSignalBlocker still(f.gewichtredu);
        f.gewichtredu->setChecked(k.reduktion);
    }
    f.gewichtredu->setText(k.reduktion
                               ? QCoreApplication::translate("Tafelrat", "moderat ( -1/5 Kcal)")
                               : QCoreApplication::translate("Tafelrat", "aus"));
    // The need is worked out from a copy with the weight on show, so under the age limit it uses 0
    // and the stored weight is untouched.
    Koerperangaben gezeigt = k;
    gezeigt.gewicht = gezeigtesGewicht(k);
    const int kal = Koerperrechnung::energiebedarf(gezeigt).kal;
    f.resultatkal->setIntValue(kal);
    f.sportbedarf->setIntValue(kal);

    const std::optional<Sport::Sportart> sport = Sport::sportart(k.sport);
    // The box is set just when it names another sport than the stored one, or when one of the two
    // is no sport. Text that matches nothing is therefore left alone while no sport is stored, and
    // replaced while one is. The second half may read the box's sport because the first half has
    // shown that both exist. Index 0 is taken for no sport.
    if (Sport::sportart(f.sport->currentText()).has_value() != sport.has_value() ||
        (sport && Sport::sportart(f.sport->currentText())->name != sport->name))
        f.sport->setCurrentIndex(sport ? f.sport->findText(sportname(*sport)) : 0);
    f.sportmenge->setEnabled(!k.sport.isEmpty());
    f.sportmenge->setFloatValue(k.sportstunden);
    // The caption "Zeit(h)" gives way to the hours once a sport is stored or a choice has been
    // made; after that it does not return, even if the sport is removed.
    f.sportstunden->setText(m_sportGewaehlt || !k.sport.isEmpty()
                                ? stundentext(k.sportstunden)
                                : QCoreApplication::translate("Tafelrat", "Zeit(h)"));
    // A sport just chosen counts the whole hours the slider stands at, as the need does.
    f.resultatsportkal->setIntValue(m_ganzeStunden
                                        ? k.sportkalProStunde * abschneiden(k.sportstunden)
                                        : Sport::energie(k.sportkalProStunde, k.sportstunden));

    // Called on each refresh because the breakdown time depends on the weight and on whether the
    // age opens it.
    alkoholZeigen();
    // Off during wiealt, so the faces keep their look while the age changes. A measure without a
    // verdict also leaves its face as it was.
    if (m_gesichterZeigen) {
        if (frei) {
            if (const auto g = Koerpermasse::bmiGesicht(m_koerper.bmi()))
                f.bmifaceview->entscheidung(*g);
            if (const auto g =
                    Koerpermasse::whGesicht(Koerpermasse::whVerhaeltnis(k.taille, k.huefte)))
                f.whfaceview->entscheidung(*g);
        }
        f.kalfaceview->entscheidung(Energiebedarf::gesicht(kal));
    }
}

// The two groups are exact opposites, so one unit system is visible at a time. Hip and waist are
// in neither group and stay visible. The casts give the list a single element type for the loop.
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

// Body measures.

void AnthroController::slidergewicht(float kg) {
    aendern([kg](Koerperangaben& k) { k.gewicht = kg; });
}

void AnthroController::slidergroesse(float meter) {
    aendern([meter](Koerperangaben& k) { k.groesse = meter; });
}

void AnthroController::sliderhuefte(float cm) {
    aendern([cm](Koerperangaben& k) { k.huefte = cm; });
}

void AnthroController::slidertaille(float cm) {
    aendern([cm](Koerperangaben& k) { k.taille = cm; });
}

void AnthroController::metrik(bool metrisch) {
    aendern([metrisch](Koerperangaben& k) { k.metrisch = metrisch; });
}

// Energy need.

void AnthroController::geschlecht(int tag) {
    // Other tags are dropped before they can become a wrong sex, since the choice below would take
    // whatever is not 0 as Frau.
    if (tag != 0 && tag != 1)
        return;
    aendern([tag](Koerperangaben& k) {
        k.geschlecht = tag == 0 ? Geschlecht::Mann : Geschlecht::Frau;
    });
    // Must follow aendern, because the limit is taken from the stored sex.
    grammfaerben(true);
}

void AnthroController::arbeit(int tag) {
    // Checked before the cast, which would accept a number outside the three kinds of work.
    if (tag < 0 || tag > 2)
        return;
    aendern([tag](Koerperangaben& k) { k.arbeit = Arbeit(tag); });
}

void AnthroController::gewichtreduktion(bool an) {
    aendern([an](Koerperangaben& k) { k.reduktion = an; });
}

void AnthroController::wiealt(int jahre) {
    // Works because the refresh runs inside aendern, before the flag is set back. A delayed
    // refresh would find it true again.
    m_gesichterZeigen = false;
    aendern([jahre](Koerperangaben& k) { k.alter = jahre; });
    m_gesichterZeigen = true;
}

// Alcohol.

void AnthroController::welcheralkohol() {
    // The order matters: alkoholZeigen looks up m_getraenk and writes the grams, and grammfaerben
    // then reads them from the field.
    m_getraenk = m_fenster->alkohol->currentText();
    alkoholZeigen();
    grammfaerben(false);
}

void AnthroController::wievielalkohol(int menge) {
    Rechnerfenster& f = *m_fenster;
    // 599 ml turns the amount black and 601 ml red, while exactly 600 falls through both tests and
    // keeps the colour.
    if (menge < Alkohol::mengengrenzeMl)
        textfarbe(f.ml, Qt::black);
    else if (menge > Alkohol::mengengrenzeMl)
        textfarbe(f.ml, Qt::red);
    m_ml = menge;
    f.ml->setIntValue(menge);
    alkoholZeigen();
    grammfaerben(false);
}

// The grams of a drink found in the table, and the breakdown time at the weight shown. A name
// that is not in the table keeps the content and the grams shown.
void AnthroController::alkoholZeigen() {
    Rechnerfenster& f = *m_fenster;
    // m_gehalt outlasts a failed lookup, so the breakdown time below can still be worked out from
    // the last content found.
    if (const auto gehalt = Alkohol::gehalt(m_getraenk)) {
        m_gehalt = *gehalt;
        f.alkgramm->setFloatValue(Alkohol::gramm(m_ml, m_gehalt));
        const QString zeile = Alkohol::protokollzeile(m_getraenk);
        if (!zeile.isEmpty())
            qCDebug(lcRechner).noquote() << zeile;
    }
    // For 500 ml with content 4 and a weight of 80 kg: 20 g at 8 g per hour give 2.5 hours. With
    // the measures closed the weight is 0, so is the rate, and the time shown is 0.
    const float gewicht = gezeigtesGewicht(m_koerper.angaben());
    f.abbaudauer->setFloatValue(
        Alkohol::abbaudauer(Alkohol::gramm(m_ml, m_gehalt), Alkohol::abbaurate(gewicht)));
    f.gewicht2->setFloatValue(gewicht);
}

// Against the limit of the sex: red above it, below it green after a change of sex and black
// after a change of drink or amount.
void AnthroController::grammfaerben(bool gruen) {
    Rechnerfenster& f = *m_fenster;
    // Compares the number in the field, not a fresh calculation, so the field has to be up to date
    // before the call.
    switch (Alkohol::grenze(f.alkgramm->floatValue(), m_koerper.angaben().geschlecht)) {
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

void AnthroController::welchersport(const QString& name) {
    // Both flags are set ahead of aendern because the refresh inside it reads them. With
    // m_ganzeStunden on, 1.5 hours at 400 kcal per hour show as 400 until the hours slider is
    // moved.
    m_sportGewaehlt = true;
    m_ganzeStunden = true;
    const std::optional<Sport::Sportart> sport = Sport::sportart(name);
    // An unknown name changes nothing here, and the refresh then puts a stored sport back into the
    // box. Changing from one sport to another keeps the hours; removing the sport sets them to 0.
    aendern([&name, &sport](Koerperangaben& k) {
        if (name.isEmpty()) {
            k.sport.clear();
            k.sportkalProStunde = 0;
            k.sportstunden = 0;
        } else if (sport) {
            // Stored under the table's main name and not the text chosen, so the saved value does
            // not depend on the interface language.
            k.sport = QString::fromUtf8(sport->name);
            k.sportkalProStunde = sport->kcalProStunde;
        }
    });
}

void AnthroController::wievielsport(float stunden) {
    // From here on fractions of an hour count in the energy shown, until a sport is chosen again.
    m_ganzeStunden = false;
    aendern([stunden](Koerperangaben& k) { k.sportstunden = stunden; });
}
