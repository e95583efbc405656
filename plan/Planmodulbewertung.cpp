// The plan window's evaluation: the evaluation area, the weight projection and the body values
// handed over by the calculators.
#include "Koerpermasse.h"
#include "Lokalisierung.h"
#include "Mengeneingabe.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Uebergabewerte.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

#include <variant>

namespace {

// A number the user typed for days or kilograms: like an amount, but it may carry a sign.
std::variant<float, Mengeneingabe::Fehler> vorzeichenzahl(QString text) {
    text = text.trimmed();
    const bool negativ = text.startsWith(QLatin1Char('-')) || text.startsWith(QChar(0x2212));
    if (negativ)
        text.remove(0, 1);
    const auto gelesen = Mengeneingabe::lesen(text);
    if (const float* zahl = std::get_if<float>(&gelesen))
        return negativ ? -*zahl : *zahl;
    return gelesen;
}

// Why a typed number is refused: it is none, or it is beyond the largest the plan takes.
QString warumKeineZahl(Mengeneingabe::Fehler fehler, const QString& text, const char* keineZahl,
                       const char* zuGross) {
    if (fehler == Mengeneingabe::Fehler::ZuGross)
        return lokalisiert(QString::fromUtf8(zuGross))
            .arg(QLocale().toString(double(Mengeneingabe::hoechstmenge), 'f', 0));
    return lokalisiert(QString::fromUtf8(keineZahl)).arg(text);
}

Gewichtsprognose::Eingabe prognoseeingabe(const Planauswertung& a) {
    Gewichtsprognose::Eingabe e;
    e.kalorienbedarf = a.kalorienbedarf();
    e.kalorienerrechnet = a.kalorienerrechnet();
    e.planLeer = a.planLeer();
    e.gewicht = Uebergabewerte::uebergabegewicht;
    e.groesse = Uebergabewerte::uebergabegroesse;
    return e;
}

} // namespace

void Planmodul::auswertungEinrichten() {
    m_auswertung = std::make_unique<Planauswertung>(m_fenster->boxinhalt);
    Planauswertung& a = *m_auswertung;
    a.kalorienbedarfAnzeigen(Uebergabewerte::uebergabekalunbereinigt);
    a.tageAnzeigen(7);

    connect(a.Tage, &QLineEdit::editingFinished, this, [this] {
        Planauswertung& anzeige = *m_auswertung;
        const auto gelesen = vorzeichenzahl(anzeige.Tage->text());
        if (const auto* fehler = std::get_if<Mengeneingabe::Fehler>(&gelesen)) {
            spaeterMelden(
                {QMessageBox::Warning,
                 QCoreApplication::translate("Tafelrat", "Die Tage wurden nicht geändert."),
                 warumKeineZahl(
                     *fehler, anzeige.Tage->text(),
                     QT_TRANSLATE_NOOP(
                         "Tafelrat",
                         "„%1“ ist keine Zahl. Bitte die Tage eingeben, zum Beispiel 14."),
                     QT_TRANSLATE_NOOP("Tafelrat", "Höchstens %1 Tage sind möglich.")),
                 {}});
            anzeige.tageAnzeigen(anzeige.tage());
            return;
        }
        anzeige.tageAnzeigen(std::get<float>(gelesen));
        verlustberechnen();
    });
    connect(a.Wunschaenderung, &QLineEdit::editingFinished, this, [this] {
        const QString text = m_auswertung->Wunschaenderung->text();
        if (text.trimmed().isEmpty())
            return;
        const auto gelesen = vorzeichenzahl(text);
        if (const auto* fehler = std::get_if<Mengeneingabe::Fehler>(&gelesen)) {
            spaeterMelden(
                {QMessageBox::Warning,
                 QCoreApplication::translate("Tafelrat", "Die gewünschte Änderung wurde nicht "
                                                         "übernommen."),
                 warumKeineZahl(*fehler, text,
                                QT_TRANSLATE_NOOP("Tafelrat",
                                                  "„%1“ ist keine Zahl. Bitte die Änderung in kg "
                                                  "eingeben, zum Beispiel -2,5."),
                                QT_TRANSLATE_NOOP("Tafelrat", "Höchstens %1 kg sind möglich.")),
                 {}});
            return;
        }
        tageberechnen(std::get<float>(gelesen));
    });
}

void Planmodul::datenberechnen() {
    if (!m_auswertung)
        return;
    const Planbewertung::Ergebnis e = Planbewertung::bewerten(
        PlanArray, mengenarray, [this](const QString& name) { return lebensmittel(name); },
        Uebergabewerte::uebergabekal);
    if (!e.leer)
        m_auswertung->kalorienbedarfAnzeigen(Uebergabewerte::uebergabekalunbereinigt);
    m_auswertung->anzeigen(e);
    verlustberechnen();
}

void Planmodul::verlustberechnen() {
    if (!m_auswertung)
        return;
    m_auswertung->prognoseAnzeigen(
        Gewichtsprognose::verlustberechnen(m_auswertung->tage(), prognoseeingabe(*m_auswertung)));
}

void Planmodul::tageberechnen(float aenderung) {
    if (!m_auswertung)
        return;
    m_auswertung->tageAnzeigen(
        Gewichtsprognose::tageberechnen(aenderung, prognoseeingabe(*m_auswertung)));
    verlustberechnen();
}

void Planmodul::anthrouebergabe(int kal) {
    Uebergabewerte::uebergabekal = kal;
}

void Planmodul::anthrouebergabe2(int kal) {
    Uebergabewerte::uebergabekalunbereinigt = kal;
}

void Planmodul::anthrouebergabegewicht(float kg) {
    Uebergabewerte::uebergabegewicht = kg;
    if (m_auswertung)
        m_auswertung->bmiAnzeigen(
            Koerpermasse::bmi(Uebergabewerte::uebergabegewicht, Uebergabewerte::uebergabegroesse));
}

void Planmodul::anthrouebergabegroesse(float meter) {
    Uebergabewerte::uebergabegroesse = meter;
    if (m_auswertung)
        m_auswertung->bmiAnzeigen(
            Koerpermasse::bmi(Uebergabewerte::uebergabegewicht, Uebergabewerte::uebergabegroesse));
}
