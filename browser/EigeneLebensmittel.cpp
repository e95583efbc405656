// The own-food editor: the input sheet, the save box and deleting an own food.
#include "AppController.h"

#include "Hauptfenster.h"
#include "Lebensmittelbestand.h"
#include "Lebensmitteltabelle.h"
#include "Lokalisierung.h"
#include "Meldung.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>

namespace {

// The fields of a form that a reading error points at.
struct Formularfelder {
    QWidget* fenster; // where the alert opens
    QLineEdit* name;
    // Indexed by the field numbers of Datenmodul, as titel is, so the feld of a reading error
    // leads straight to its widget and its caption.
    std::array<QLineEdit*, Datenmodul::AnzahlFelder> zahlen;
    std::array<QString, Datenmodul::AnzahlFelder> titel;
};

// Maps the input sheet onto the field numbers. The nutrient at i goes to slot i + 1, so
// eingabeNaehrstofffelder[2] answers for field 3, and the order of that list must follow the order
// of the fields in Datenmodul.
Formularfelder eingabefelder(Hauptfenster& f) {
    Formularfelder felder{f.einfenster, f.EingabeFensterfeldA, {}, {}};
    felder.zahlen[Datenmodul::Kal] = f.EingabeFensterfeldB;
    for (size_t i = 0; i < f.eingabeNaehrstofffelder.size(); ++i)
        felder.zahlen[i + 1] = f.eingabeNaehrstofffelder[i];
    // The sheet keeps no list of its captions, so they are read from the layout, which therefore
    // has to be a QFormLayout. A field whose caption is no QLabel keeps an empty title.
    const auto* form = qobject_cast<const QFormLayout*>(f.einfenster->layout());
    // The captions without their mnemonics' marks; none of them holds a literal '&'.
    for (size_t i = 0; i < felder.zahlen.size(); ++i)
        if (const auto* l = qobject_cast<const QLabel*>(form->labelForField(felder.zahlen[i])))
            felder.titel[i] = QString(l->text()).remove(QLatin1Char('&'));
    return felder;
}

// The same mapping for the display page. eintragen also relies on it, because it pairs slot i with
// m_angezeigt.werte[i].
Formularfelder anzeigefelder(Hauptfenster& f) {
    Formularfelder felder{&f, f.feldA, {}, {}};
    felder.zahlen[Datenmodul::Kal] = f.feldB;
    felder.titel[Datenmodul::Kal] = f.feldBeinaus->text();
    for (size_t i = 0; i < f.naehrstofffelder.size(); ++i) {
        felder.zahlen[i + 1] = f.naehrstofffelder[i];
        felder.titel[i + 1] = f.naehrstoffbeschriftungen[i]->text();
    }
    return felder;
}

// Tells the user why a form gives no food and puts the cursor where the fault is.
void fehlerMelden(const Eigeneingabe::Ergebnis& e, const Formularfelder& felder) {
    // These defaults serve a result that none of the branches below recognises: the cursor goes to
    // the name and the alert only asks for one. FalscherName also keeps the name field.
    QLineEdit* feld = felder.name;
    QString text;
    QString informativ = QCoreApplication::translate("Tafelrat", "Bitte einen Namen eingeben");
    const QString nichts = QCoreApplication::translate("Tafelrat", "Es wurde nichts gesichert.");
    if (const auto* keineZahl = std::get_if<Eigeneingabe::KeineZahl>(&e)) {
        feld = felder.zahlen[keineZahl->feld];
        text = QCoreApplication::translate("Tafelrat", "Im Feld „%1“ steht keine Zahl.")
                   .arg(felder.titel[keineZahl->feld]);
        informativ = QCoreApplication::translate(
            "Tafelrat", "Bitte eine Zahl eingeben, zum Beispiel 12,5. Es wurde nichts gesichert.");
    } else if (const auto* negativ = std::get_if<Eigeneingabe::Negativ>(&e)) {
        feld = felder.zahlen[negativ->feld];
        text = QCoreApplication::translate("Tafelrat", "Im Feld „%1“ steht eine negative Zahl.")
                   .arg(felder.titel[negativ->feld]);
        informativ = nichts;
    } else if (const auto* falsch = std::get_if<Eigeneingabe::FalscherName>(&e)) {
        text = falsch->grund;
        informativ = nichts;
    }
    // The alert comes before the focus change, so the cursor stands in the faulty field once the
    // user has answered. With the text selected, typing replaces it.
    Meldung::zeigen(
        felder.fenster,
        {QMessageBox::Warning, text, informativ, {QCoreApplication::translate("Tafelrat", "ok")}});
    feld->setFocus();
    feld->selectAll();
}

// The food the form stands for, or none after telling why. A value no food can have is asked
// about where fragen is set, and otherwise taken.
std::optional<Datenmodul> gueltig(const Eigeneingabe::Ergebnis& e, const Formularfelder& felder,
                                  bool fragen) {
    // Three outcomes: a plain food is returned as it is, an Unmoeglich still carries a food that
    // may be used, and the rest is an error for fehlerMelden.
    if (const auto* r = std::get_if<Datenmodul>(&e))
        return *r;
    if (const auto* u = std::get_if<Eigeneingabe::Unmoeglich>(&e)) {
        if (!fragen)
            return u->lebensmittel;
        const int antwort = Meldung::zeigen(
            felder.fenster, {QMessageBox::Question,
                             QCoreApplication::translate(
                                 "Tafelrat", "Der Wert im Feld „%1“ ist größer, als ihn 100 g "
                                             "eines Lebensmittels haben können.")
                                 .arg(felder.titel[u->feld]),
                             QCoreApplication::translate("Tafelrat", "Trotzdem sichern?"),
                             {QCoreApplication::translate("Tafelrat", "Sichern"),
                              QCoreApplication::translate("Tafelrat", "Abbrechen")},
                             1});
        // Index 0 is "Sichern". With any other answer nothing is returned and the cursor goes to
        // the field in question, without a second alert, since the user has just been told about
        // it.
        if (antwort == 0)
            return u->lebensmittel;
        felder.zahlen[u->feld]->setFocus();
        return std::nullopt;
    }
    fehlerMelden(e, felder);
    return std::nullopt;
}

// Shows the lists anew; the selection stays where it was.
void neuLadenMitAuswahl(Lebensmitteltabelle& tabelle, QTableView* ansicht) {
    // The row is noted before the reload and kept as a number, not as a food. If a food was added
    // or removed above it, the same row may afterwards show a different one.
    const QModelIndexList auswahl = ansicht->selectionModel()->selectedRows();
    const int zeile = auswahl.isEmpty() ? -1 : auswahl.front().row();
    tabelle.neuLaden();
    // The list may have become shorter. With row 9 noted and only 9 rows left, 9 < 9 fails and
    // nothing is selected.
    if (zeile >= 0 && zeile < tabelle.rowCount())
        ansicht->selectRow(zeile);
}

void alleAnzeigefelderZeigen(Hauptfenster& f) {
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget* w :
         {static_cast<QWidget*>(f.feldB), static_cast<QWidget*>(f.feldBeinaus),
          static_cast<QWidget*>(f.joulefeld), static_cast<QWidget*>(f.joulefeldeinaus)})
        w->show();
    for (QLineEdit* feld : f.naehrstofffelder)
        feld->show();
    for (QLabel* l : f.naehrstoffbeschriftungen)
        l->show();
}

// In the save box the shown values can be corrected; kJ follows from kcal and stays as shown.
void anzeigeBearbeitbar(Hauptfenster& f, bool an) {
    for (QLineEdit* feld :
         {f.feldA, f.feldB, f.uebergewichtfeld, f.diabetesfeld, f.gichtfeld, f.hkkfeld})
        feld->setReadOnly(!an);
    for (QLineEdit* feld : f.naehrstofffelder)
        feld->setReadOnly(!an);
}

} // namespace

// The sheet's button goes through umschreibenDerEingabeFelder, while the save box's button calls
// SicherneigeneLM directly; its return value is dropped there, as the user has already been told
// of an error.
void AppController::editorVerbinden() {
    Hauptfenster& f = *m_fenster;
    connect(f.uebernehmenknopf, &QPushButton::clicked, this,
            &AppController::umschreibenDerEingabeFelder);
    connect(f.schliessenknopf, &QPushButton::clicked, this, &AppController::Fensterschliessen);
    connect(f.sichernBoxknopf, &QPushButton::clicked, this, &AppController::SichernFensterAuf);
    connect(f.sichernknopf, &QPushButton::clicked, this, &AppController::SicherneigeneLM);
    connect(f.loeschenknopf, &QPushButton::clicked, this, &AppController::LoescheneigeneLM);
}

void AppController::Fenster() {
    // open() returns at once, so the values are read later, when one of the sheet's buttons calls
    // its slot.
    m_fenster->einfenster->open();
    m_fenster->EingabeFensterfeldA->setFocus();
}

void AppController::Fensterschliessen() {
    // Result 1 equals QDialog::Accepted, but closing takes over no values; only
    // umschreibenDerEingabeFelder does that.
    m_fenster->einfenster->done(1);
}

// The sheet is not saved directly: its values are put into the display, and SicherneigeneLM reads
// them back from there. So the display has to be complete, name included, before that call.
void AppController::umschreibenDerEingabeFelder() {
    Hauptfenster& f = *m_fenster;
    Eigeneingabe::Formular eingabe;
    eingabe.name = f.EingabeFensterfeldA->text();
    eingabe.werte[Datenmodul::Kal].text = f.EingabeFensterfeldB->text();
    for (size_t i = 0; i < f.eingabeNaehrstofffelder.size(); ++i)
        eingabe.werte[i + 1].text = f.eingabeNaehrstofffelder[i]->text();
    for (size_t k = 0; k < f.eingabeKennzeichen.size(); ++k)
        eingabe.kennzeichen[k] = f.eingabeKennzeichen[k]->currentText();
    // A value to ask about is asked about once, when the food is saved below.
    const std::optional<Datenmodul> gelesen =
        gueltig(Eigeneingabe::lesen(eingabe), eingabefelder(f), false);
    if (!gelesen)
        return;
    const Datenmodul& neu = *gelesen;

    // The amount must be set before rausholen, which fills the display for the current amount. At
    // 50 g an entered 20 would appear as 10, and that 10 would be saved as the value for 100 g.
    mengeZeigen(100);
    f.sichernknopf->setEnabled(true);
    rausholen(neu);
    f.feldA->setText(eingabe.name);
    joulefeldSetzen();
    if (!SicherneigeneLM())
        return;

    // Show the saved food as if it had been clicked in the own-food column, so that its
    // shares, bars and hidden empty fields match it and an amount change keeps it.
    m_geklickteSpalte = Lebensmitteltabelle::Eigen;
    m_aktiveListe = 2;
    // The row can only be looked up after saving, since a new food is not in the list before. It
    // must be selected before LadeneigeneLM, which loads whatever row is selected.
    zeileWaehlen(int(m_bestand.eigeneliste().indexOf(eingabe.name)));
    LadeneigeneLM();
    if (m_sichernBoxOffen)
        alleAnzeigefelderZeigen(f);
}

Eigeneingabe::Ergebnis AppController::eintragen() const {
    Hauptfenster& f = *m_fenster;
    const Formularfelder felder = anzeigefelder(f);
    Eigeneingabe::Formular anzeige;
    anzeige.name = f.feldA->text();
    for (size_t i = 0; i < felder.zahlen.size(); ++i) {
        anzeige.werte[i].text = felder.zahlen[i]->text();
        // setText clears a line edit's modified flag, so it is set only where the user typed. An
        // untouched field passes on its unrounded value beside the text: if 12.345 is displayed as
        // 12.3, saving need not lose the remaining digits.
        if (!felder.zahlen[i]->isModified())
            anzeige.werte[i].unveraendert = m_angezeigt.werte[i];
    }
    // The order must match that of eingabeKennzeichen, because both forms fill the same
    // kennzeichen slots. If AnzahlKennzeichen grows, a field has to be added here too, or the last
    // slot is a null pointer that the loop dereferences.
    const std::array<QLineEdit*, Datenmodul::AnzahlKennzeichen> kennzeichen = {
        f.uebergewichtfeld, f.diabetesfeld, f.gichtfeld, f.hkkfeld};
    for (size_t k = 0; k < kennzeichen.size(); ++k)
        anzeige.kennzeichen[k] = kennzeichen[k]->text();
    return Eigeneingabe::lesen(anzeige);
}

bool AppController::SicherneigeneLM() {
    // Here an impossible value is asked about, also for foods coming from the input sheet, and
    // declining counts as not saved.
    const std::optional<Datenmodul> gelesen = gueltig(eintragen(), anzeigefelder(*m_fenster), true);
    if (!gelesen)
        return false;
    // The result true means that the display yielded a food. Whether writing it worked is reported
    // to the user by speicherfehlerMelden, not to the caller.
    speicherfehlerMelden(m_bestand.eigenesSichern(*gelesen));
    return true;
}

void AppController::eigeneListeNeuLaden() {
    neuLadenMitAuswahl(*m_tabelle, m_fenster->Tabelle);
}

void AppController::LoescheneigeneLM() {
    // The name in the display decides which food is deleted, not the selected row. It must match
    // an entry of the own foods exactly, including case.
    const QString name = m_fenster->feldA->text();
    if (!m_bestand.eigeneliste().contains(name)) {
        Meldung::zeigen(
            m_fenster,
            {QMessageBox::Warning,
             QCoreApplication::translate(
                 "Tafelrat", "Achtung !  Sie koennen nur eigene Lebensmittel loeschen !"),
             QCoreApplication::translate(
                 "Tafelrat", "Bitte waehlen Sie zuerst ein eigenes Lebensmittel zum Loeschen aus "),
             {QCoreApplication::translate("Tafelrat", "ok")}});
        return;
    }
    // The confirming button has index 1 here but index 0 in gueltig, so the two answers are tested
    // differently.
    const int antwort = Meldung::zeigen(
        m_fenster,
        {QMessageBox::Warning,
         QCoreApplication::translate("Tafelrat", "Achtung !"),
         QCoreApplication::translate("Tafelrat", "Moechten Sie dieses eigene Lebensmittel wirklich "
                                                 "dauerhaft loeschen ?  "),
         {QCoreApplication::translate("Tafelrat", "Nein"),
          QCoreApplication::translate("Tafelrat", "Ja")},
         0});
    // Only "Ja" deletes; an alert closed without an answer keeps the food.
    if (antwort != 1)
        return;
    speicherfehlerMelden(m_bestand.eigenesLoeschen(name));
}

void AppController::SichernFensterAuf() {
    Hauptfenster& f = *m_fenster;
    if (!m_sichernBoxOffen) {
        f.sichernBox->show();
        // The values to correct are on the first page.
        f.DatenAnsicht->setCurrentIndex(0);
        // While no food has been loaded, m_aktiveListe is 0 and the delete button stays as it is.
        // The button is adjusted here only when the box opens.
        if (m_aktiveListe == 2)
            f.loeschenknopf->setEnabled(true);
        else if (m_aktiveListe == 1)
            f.loeschenknopf->setEnabled(false);
        alleAnzeigefelderZeigen(f);
    } else {
        f.sichernBox->hide();
    }
    // From here on the flag holds the new state, which the two calls below pass on to the fields
    // and the button.
    m_sichernBoxOffen = !m_sichernBoxOffen;
    anzeigeBearbeitbar(f, m_sichernBoxOffen);
    // Keeps the button in step when the box is toggled by something other than a click on it.
    // setChecked does not emit clicked, so this method is not called again.
    f.sichernBoxknopf->setChecked(m_sichernBoxOffen);
}
