/*
 * Provides the actions for saving a recipe, opening one and setting portions, and opens the dialog
 * for each. A new recipe is built from rows of the plan; an existing one is picked in Rezeptwahl
 * and loaded by rezeptBearbeiten(). Both end in a Rezeptdialog that saves through a callback to
 * Rezeptbuch, while Portionendialog writes to the diary itself. The dialogs stay open after the
 * methods return, so the objects passed in by reference must outlive them.
 */
#include "Rezeptbefehle.h"

#include "Lebensmittelbestand.h"
#include "Lebensmittelname.h"
#include "Meldung.h"
#include "Portionendialog.h"
#include "Rezeptbuch.h"
#include "Rezeptdialog.h"
#include "Rezeptwahl.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>

namespace {

QAction* aktion(QObject* eltern, const QString& text, const char* name) {
    auto* a = new QAction(text, eltern);
    a->setObjectName(QString::fromLatin1(name));
    // From the plan window as from the main window.
    a->setShortcutContext(Qt::ApplicationShortcut);
    return a;
}

} // namespace

Rezeptbefehle::Rezeptbefehle(Rezeptbuch& rezeptbuch, Tagebuch& tagebuch,
                             Lebensmittelbestand& bestand, Tagesplan& plan, QWidget* hauptfenster,
                             QObject* parent)
    : QObject(parent), m_rezeptbuch(rezeptbuch), m_tagebuch(tagebuch), m_bestand(bestand),
      m_plan(plan), m_hauptfenster(hauptfenster),
      m_alsRezeptSpeichern(
          aktion(this, QCoreApplication::translate("Tafelrat", "Als &Rezept speichern …"),
                 "alsRezeptSpeichern")),
      m_rezeptOeffnen(aktion(this, QCoreApplication::translate("Tafelrat", "Rezept ö&ffnen …"),
                             "rezeptOeffnen")),
      m_portionFestlegen(aktion(this,
                                QCoreApplication::translate("Tafelrat", "P&ortion festlegen …"),
                                "portionFestlegen")) {
    connect(m_alsRezeptSpeichern, &QAction::triggered, this, &Rezeptbefehle::alsRezeptSpeichern);
    connect(m_rezeptOeffnen, &QAction::triggered, this, &Rezeptbefehle::rezeptOeffnen);
    connect(m_portionFestlegen, &QAction::triggered, this, &Rezeptbefehle::portionFestlegen);
    connect(&m_rezeptbuch, &Rezeptbuch::nachziehenFehlgeschlagen, this,
            [this](const QString& meldung) {
                Meldung::zeigen(dialogfenster(), {QMessageBox::Warning, meldung, {}, {}});
            });
}

QWidget* Rezeptbefehle::dialogfenster() const {
    // Asked anew for each dialog, so it opens over the window in use. There is no active window
    // while the application lacks the focus; the main window then takes its place.
    if (QWidget* aktiv = QApplication::activeWindow())
        return aktiv;
    return m_hauptfenster;
}

void Rezeptbefehle::zeigen(QDialog* dialog) {
    // open() returns at once, so the callers cannot delete the dialog; it deletes itself when
    // closed. For the same reason the callbacks given to the dialogs capture this and no local
    // variables, which are gone by the time they run.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void Rezeptbefehle::alsRezeptSpeichern() {
    const QList<Planeintrag>& eintraege = m_plan.eintraege();
    QList<int> zeilen = m_planauswahl ? m_planauswahl() : QList<int>();
    // No selection, or no callback to ask for one, means the whole plan.
    if (zeilen.isEmpty())
        for (int zeile = 0; zeile < eintraege.size(); ++zeile)
            zeilen << zeile;
    // Puts the ingredients in plan order, whatever order the rows were selected in: a selection of
    // 4 and 1 becomes 1 and 4.
    std::sort(zeilen.begin(), zeilen.end());
    Tagebuch::Rezept rezept;
    // as_const keeps the loop from detaching the shared list. Row numbers outside the plan are
    // skipped.
    for (const int zeile : std::as_const(zeilen))
        if (zeile >= 0 && zeile < eintraege.size())
            rezept.zutaten.append({eintraege[zeile].schluessel, eintraege[zeile].menge});
    if (rezept.zutaten.isEmpty()) {
        Meldung::zeigen(
            dialogfenster(),
            {QMessageBox::Information,
             QCoreApplication::translate("Tafelrat", "Der Tagesplan ist leer."),
             QCoreApplication::translate("Tafelrat", "Ein Rezept entsteht aus den Einträgen des "
                                                     "Tagesplans: erst die Zutaten in den Plan, "
                                                     "dann „Als Rezept speichern …“."),
             {}});
        return;
    }
    // The flag is true for a recipe that is not yet stored and false in rezeptBearbeiten(). The
    // callback hands the result of sichern() back to the dialog.
    zeigen(new Rezeptdialog(
        m_bestand, rezept, true,
        [this](const Tagebuch::Rezept& r) { return m_rezeptbuch.sichern(r); }, dialogfenster()));
}

void Rezeptbefehle::rezeptOeffnen() {
    auto* wahl = new Rezeptwahl(m_tagebuch.rezepte(), dialogfenster());
    // Connected before the dialog opens. It passes on just the name, and the recipe itself is
    // fetched afterwards.
    connect(wahl, &Rezeptwahl::gewaehlt, this, &Rezeptbefehle::rezeptBearbeiten);
    zeigen(wahl);
}

void Rezeptbefehle::rezeptBearbeiten(const QString& name) {
    // Looked up again because the choice was made from a list taken when the dialog opened, and
    // the recipe may have gone since.
    const auto rezept = m_tagebuch.rezept(name);
    if (!rezept) {
        Meldung::zeigen(dialogfenster(), {QMessageBox::Warning,
                                          QCoreApplication::translate(
                                              "Tafelrat", "Das Rezept „%1“ gibt es nicht mehr.")
                                              .arg(name),
                                          {},
                                          {}});
        return;
    }
    zeigen(new Rezeptdialog(
        m_bestand, *rezept, false,
        [this](const Tagebuch::Rezept& r) { return m_rezeptbuch.sichern(r); }, dialogfenster()));
}

void Rezeptbefehle::portionFestlegen() {
    const QString schluessel = m_angezeigt ? m_angezeigt() : QString();
    // A key the stock does not know is treated like no food at all, so portions are not attached
    // to an unknown key.
    if (schluessel.isEmpty() || !m_bestand.lebensmittel(schluessel)) {
        Meldung::zeigen(dialogfenster(),
                        {QMessageBox::Information,
                         QCoreApplication::translate("Tafelrat", "Es wird kein Lebensmittel "
                                                                 "angezeigt."),
                         QCoreApplication::translate("Tafelrat", "Portionen gelten für das "
                                                                 "Lebensmittel, das das "
                                                                 "Hauptfenster zeigt."),
                         {}});
        return;
    }
    // The key decides where the portions are stored; the shown name serves the window title.
    zeigen(new Portionendialog(m_tagebuch, schluessel,
                               Lebensmittelname::anzeigen(m_bestand, schluessel), dialogfenster()));
}
