// The plan window's evaluation: the evaluation area and the weight projection, computed from the
// plan, the foods and the body values as they are now.
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Lokalisierung.h"
#include "Mengeneingabe.h"
#include "Planauswertung.h"
#include "Planbewertung.h"
#include "Planfenster.h"
#include "Planfusszeile.h"
#include "Planmodul.h"
#include "Tagesplan.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

#include <variant>

namespace {

// A number the user typed for days or kilograms: like an amount, but it may carry a sign.
std::variant<float, Mengeneingabe::Fehler> vorzeichenzahl(QString text) {
    // Takes the sign off, reads the rest as an amount and puts the sign back: " -2,5" becomes
    // "2,5", then 2.5, then -2.5. Both the hyphen and the typographic minus (U+2212) count as a
    // sign. The upper limit for amounts therefore applies to the number without its sign.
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
    // The limit is filled in from the constant, so the message follows it if it changes. Every
    // other error, including a negative number left after one sign was removed, gets the "not a
    // number" text below.
    if (fehler == Mengeneingabe::Fehler::ZuGross)
        return lokalisiert(QString::fromUtf8(zuGross))
            .arg(QLocale().toString(double(Mengeneingabe::hoechstmenge), 'f', 0));
    return lokalisiert(QString::fromUtf8(keineZahl)).arg(text);
}

// The energy figures are read from the evaluation, not computed again, so the evaluation must be
// up to date before a projection is made. Weight and height come from the body values.
Gewichtsprognose::Eingabe prognoseeingabe(const Planauswertung& a, const Koerperangaben& k) {
    Gewichtsprognose::Eingabe e;
    e.kalorienbedarf = a.kalorienbedarf();
    e.kalorienerrechnet = a.kalorienerrechnet();
    e.planLeer = a.planLeer();
    e.gewicht = k.gewicht;
    e.groesse = k.groesse;
    return e;
}

} // namespace

void Planmodul::auswertungEinrichten() {
    // Once this pointer is set, nachAenderung() no longer returns early.
    m_auswertung = std::make_unique<Planauswertung>(m_fenster->boxinhalt);
    Planauswertung& a = *m_auswertung;
    // Seven days to start with, so that the first projection has a period to work on.
    a.tageAnzeigen(7);

    // editingFinished comes on Enter and also when the field loses focus. An accepted number is
    // written back in the display's own form, then the weight change is projected from it.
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
            // Puts the days still in force back into the field. This has to come after the message
            // is built, which quotes the refused text from the same field.
            anzeige.tageAnzeigen(anzeige.tage());
            return;
        }
        anzeige.tageAnzeigen(std::get<float>(gelesen));
        verlustberechnen();
    });
    connect(a.Wunschaenderung, &QLineEdit::editingFinished, this, [this] {
        // An empty field is normal here, since nachAenderung() clears it; without this check,
        // merely leaving the field would be treated as a wrong entry. Unlike the days, refused
        // text stays in the field to be corrected.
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

// Recomputes everything from the current entries, foods and body values, whichever of them
// changed, so no partial result can go stale. Does nothing until auswertungEinrichten() has run.
void Planmodul::nachAenderung() {
    if (!m_auswertung)
        return;
    const Planbewertung::Ergebnis e = Planbewertung::bewerten(
        m_plan.eintraege(),
        [this](const QString& schluessel) { return m_bestand.lebensmittel(schluessel); },
        m_koerper.ziel(), m_koerper.bedarfstabelle());
    // These displays come before the projection because prognoseeingabe() reads the energy figures
    // back from the evaluation. The totals line and the meal sums are refreshed in the same pass,
    // so they match it.
    m_auswertung->kalorienbedarfAnzeigen(m_koerper.bedarf());
    m_auswertung->kalorienzielAnzeigen(m_koerper.ziel());
    m_auswertung->anzeigen(e);
    m_fenster->fusszeile->anzeigen(e);
    summenZeigen();
    // A wanted change stands for the days it gave; after a change the days stay and the
    // change is projected from them anew, so that both fields agree.
    m_auswertung->Wunschaenderung->clear();
    // Clearing a line edit from code does not emit editingFinished, so no calculation of days
    // starts from the emptied field.
    verlustberechnen();
    unbekannteMelden();
}

// Goes from days to weight change, using the days the evaluation currently holds.
void Planmodul::verlustberechnen() {
    m_auswertung->prognoseAnzeigen(Gewichtsprognose::verlustberechnen(
        m_auswertung->tage(), prognoseeingabe(*m_auswertung, m_koerper.angaben())));
}

// The opposite direction: finds the days a wanted change takes and enters them as the new period.
void Planmodul::tageberechnen(float aenderung) {
    m_auswertung->tageAnzeigen(Gewichtsprognose::tageberechnen(
        aenderung, prognoseeingabe(*m_auswertung, m_koerper.angaben())));
    // Projects again from the days just entered, so that the forecast shown belongs to them and
    // not to the earlier period.
    verlustberechnen();
}
