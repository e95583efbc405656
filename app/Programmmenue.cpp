/*
 * Fills the main window's menu bar and carries out the commands that belong to no other object:
 * importing or choosing the food database, help, and the About box. Most entries are connected
 * straight to the controller or the window. Both ways of changing the database end the same way:
 * the change is stored, datenbankwahlAbgleichen() sets the check marks from the stored state, and
 * neustartAnbieten() offers a restart, since the data is read at start. Menus are found again
 * later by their object names, so schritteEinhaengen() and rezepteEinhaengen() work only once the
 * constructor has run.
 */
#include "Programmmenue.h"

#include "AppController.h"
#include "Handbuchfenster.h"
#include "Hauptfenster.h"
#include "Hilfefenster.h"
#include "Importinstallation.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "SchweizerImport.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>

namespace {

// Written by datenbankImportieren() and read by importordner(); both must use the same key.
const QString importordnerSchluessel = QStringLiteral("Import/Ordner");

// Returned without a copy, which QSettings does not allow. Callers use it as a temporary, and its
// destructor writes pending changes out at the end of their statement.
QSettings einstellungen() {
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
}

// titel is the German source text in UTF-8. QT_TRANSLATE_NOOP at the callers only marks it for the
// translation tables; the lookup happens here at run time, so the translations must be installed
// before the menus are made. name is not translated, as findChild() searches for it.
QMenu* menue(QMenuBar* leiste, const char* titel, const char* name) {
    QMenu* m = leiste->addMenu(lokalisiert(QString::fromUtf8(titel)));
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// Without kurz the empty key sequence is set, which means no shortcut. The menu owns the action.
QAction* eintrag(QMenu* menu, const char* titel, const char* name,
                 const QKeySequence& kurz = QKeySequence()) {
    QAction* a = menu->addAction(lokalisiert(QString::fromUtf8(titel)));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(kurz);
    return a;
}

} // namespace

// Builds the menus from left to right. The three database entries must exist before the last call,
// which sets their check marks.
Programmmenue::Programmmenue(AppController& controller) : m_controller(controller) {
    Hauptfenster* fenster = controller.fenster();
    QMenuBar* leiste = fenster->menuBar();

    QMenu* datei = menue(leiste, QT_TRANSLATE_NOOP("Tafelrat", "&Datei"), "dateimenue");
    connect(eintrag(datei, QT_TRANSLATE_NOOP("Tafelrat", "&Neues Lebensmittel …"),
                    "neuesLebensmittel", QKeySequence::New),
            &QAction::triggered, &controller, &AppController::Fenster);
    connect(eintrag(datei, QT_TRANSLATE_NOOP("Tafelrat", "Lebensmittel &löschen …"),
                    "lebensmittelLoeschen", QKeySequence::Delete),
            &QAction::triggered, &controller, &AppController::LoescheneigeneLM);
    datei->addSeparator();
    connect(eintrag(datei, QT_TRANSLATE_NOOP("Tafelrat", "&Drucken …"), "anzeigeDrucken",
                    QKeySequence::Print),
            &QAction::triggered, &controller, &AppController::drucken);
    datei->addSeparator();
    connect(eintrag(datei, QT_TRANSLATE_NOOP("Tafelrat", "Datenbank &importieren …"),
                    "datenbankImportieren"),
            &QAction::triggered, this, &Programmmenue::datenbankImportieren);
    QMenu* datenbank =
        datei->addMenu(lokalisiert(QString::fromUtf8(QT_TRANSLATE_NOOP("Tafelrat", "Da&tenbank"))));
    datenbank->setObjectName(QStringLiteral("datenbankmenue"));
    // An action group is exclusive by default: checking one entry unchecks the other two, which
    // datenbankwahlAbgleichen() relies on.
    auto* wahl = new QActionGroup(datenbank);
    const auto waehlbar = [&](const char* titel, const char* name) {
        QAction* a = eintrag(datenbank, titel, name);
        a->setCheckable(true);
        wahl->addAction(a);
        return a;
    };
    m_tafeltabelle = waehlbar(QT_TRANSLATE_NOOP("Tafelrat", "&Eigene Tafelrat-Tabelle"),
                              "datenbankTafeltabelle");
    m_schweiz = waehlbar(QT_TRANSLATE_NOOP("Tafelrat", "&Schweizer Nährwertdatenbank V5.3"),
                         "datenbankSchweiz");
    // Nothing is connected to this entry. It is enabled only while an import is installed, and
    // then it is already the checked one, so choosing it has nothing to change.
    m_importiert =
        waehlbar(QT_TRANSLATE_NOOP("Tafelrat", "&Importierte Datenbank"), "datenbankImportiert");
    // Uses triggered, not toggled: setChecked() in datenbankwahlAbgleichen() emits toggled too,
    // and merely updating the marks would then count as a choice by the user.
    connect(m_tafeltabelle, &QAction::triggered, this,
            [this] { eingebauteWaehlen(Datenbankwahl::Eingebaut::Tafeltabelle); });
    connect(m_schweiz, &QAction::triggered, this,
            [this] { eingebauteWaehlen(Datenbankwahl::Eingebaut::Schweiz); });
    datei->addSeparator();
    // Ctrl+W and Ctrl+Q as on a Linux desktop, whatever key scheme the platform reports.
    connect(eintrag(datei, QT_TRANSLATE_NOOP("Tafelrat", "Fenster &schließen"), "fensterSchliessen",
                    QKeySequence(Qt::CTRL | Qt::Key_W)),
            &QAction::triggered, fenster, &QWidget::close);
    // From every window of the program, not only the main one.
    QAction* beenden = eintrag(datei, QT_TRANSLATE_NOOP("Tafelrat", "&Beenden"), "beenden",
                               QKeySequence(Qt::CTRL | Qt::Key_Q));
    beenden->setShortcutContext(Qt::ApplicationShortcut);
    beenden->setMenuRole(QAction::QuitRole);
    // Closes the main window just as "Fenster schließen" does, so both pass through the window's
    // close event.
    connect(beenden, &QAction::triggered, fenster, &QWidget::close);

    QMenu* bearbeiten =
        menue(leiste, QT_TRANSLATE_NOOP("Tafelrat", "&Bearbeiten"), "bearbeitenmenue");
    connect(
        eintrag(bearbeiten, QT_TRANSLATE_NOOP("Tafelrat", "&Suchen"), "suchen", QKeySequence::Find),
        &QAction::triggered, fenster, &Hauptfenster::sucheBeginnen);
    connect(eintrag(bearbeiten, QT_TRANSLATE_NOOP("Tafelrat", "Lebensmittel in den &Tagesplan"),
                    "lebensmittelInDenPlan", QKeySequence(Qt::CTRL | Qt::Key_Return)),
            &QAction::triggered, &controller, &AppController::toolbarlebensmittelweitergabe);
    bearbeiten->addSeparator();
    QAction* aehnlich =
        eintrag(bearbeiten, QT_TRANSLATE_NOOP("Tafelrat", "Ä&hnliche Schreibweisen finden"),
                "aehnlicheSchreibweisen");
    aehnlich->setCheckable(true);
    // Set before the connection is made, so that taking over the controller's state does not send
    // it straight back to the controller.
    aehnlich->setChecked(controller.aehnlicheSchreibweisen());
    connect(aehnlich, &QAction::toggled, &controller, &AppController::aehnlicheSchreibweisenSetzen);
    // Passed on as a signal, since the body values the dialog edits are not known to this class.
    connect(eintrag(bearbeiten, QT_TRANSLATE_NOOP("Tafelrat", "&Persönliche Angaben …"),
                    "persoenlicheAngaben"),
            &QAction::triggered, this, &Programmmenue::persoenlicheAngabenGewuenscht);

    QMenu* ansicht = menue(leiste, QT_TRANSLATE_NOOP("Tafelrat", "&Ansicht"), "ansichtmenue");
    // Not Ctrl+Shift+Right, which the text fields take to select a word.
    connect(eintrag(ansicht, QT_TRANSLATE_NOOP("Tafelrat", "&Nächste Seite"), "naechsteSeite",
                    QKeySequence(Qt::CTRL | Qt::Key_PageDown)),
            &QAction::triggered, &controller, &AppController::Ansichtdurchwechseln);
    ansicht->addSeparator();
    connect(
        eintrag(ansicht, QT_TRANSLATE_NOOP("Tafelrat", "Toolbar &anpassen …"), "toolbarAnpassen"),
        &QAction::triggered, &controller, &AppController::runToolbarCustomizationPalette);

    QMenu* fenstermenue = menue(leiste, QT_TRANSLATE_NOOP("Tafelrat", "&Fenster"), "fenstermenue");
    connect(eintrag(fenstermenue, QT_TRANSLATE_NOOP("Tafelrat", "&Tagesplan öffnen"), "planOeffnen",
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)),
            &QAction::triggered, &controller, &AppController::Planmoduloeffnen);

    QMenu* hilfemenue = menue(leiste, QT_TRANSLATE_NOOP("Tafelrat", "&Hilfe"), "hilfemenue");
    QAction* handbuch = eintrag(hilfemenue, QT_TRANSLATE_NOOP("Tafelrat", "Ha&ndbuch"), "handbuch",
                                QKeySequence::HelpContents);
    handbuch->setShortcutContext(Qt::ApplicationShortcut);
    connect(handbuch, &QAction::triggered, this, &Programmmenue::handbuchZeigen);
    connect(eintrag(hilfemenue, QT_TRANSLATE_NOOP("Tafelrat", "Tafelrat-&Hilfe"), "hilfe"),
            &QAction::triggered, this, &Programmmenue::hilfe);
    connect(eintrag(hilfemenue, QT_TRANSLATE_NOOP("Tafelrat", "Bedeutung der &Kennzeichen"),
                    "kennzeichenlegende"),
            &QAction::triggered, this, &Programmmenue::kennzeichenlegende);
    hilfemenue->addSeparator();
    QAction* ueberEintrag =
        eintrag(hilfemenue, QT_TRANSLATE_NOOP("Tafelrat", "Ü&ber Tafelrat"), "ueberTafelrat");
    ueberEintrag->setMenuRole(QAction::AboutRole);
    connect(ueberEintrag, &QAction::triggered, this, &Programmmenue::ueber);

    datenbankwahlAbgleichen();
}

// The remembered folder may have gone since, for example with an unplugged drive. An empty or
// missing one gives the home folder, so the dialog does not start at a path that no longer exists.
QString Programmmenue::importordner() {
    const QString ordner = einstellungen().value(importordnerSchluessel).toString();
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : QDir::homePath();
}

void Programmmenue::datenbankImportieren() {
    const QString pfad = QFileDialog::getOpenFileName(
        m_controller.fenster(), QCoreApplication::translate("Tafelrat", "Datenbank importieren"),
        importordner(),
        QCoreApplication::translate("Tafelrat", "Schweizer Nährwertdatenbank (*.csv)"));
    // The dialog was cancelled; the remembered folder stays as it was.
    if (pfad.isEmpty())
        return;
    // Stored before the import runs, so the folder is remembered even when the file turns out to
    // be unusable. For "/daten/werte.csv" this keeps "/daten".
    einstellungen().setValue(importordnerSchluessel, QFileInfo(pfad).absolutePath());
    importieren(pfad);
}

// Reads the state afresh rather than trusting the marks, so it can follow success and failure
// alike. An installed import goes before the stored built-in choice: with Schweiz stored and an
// import present, the import is checked.
void Programmmenue::datenbankwahlAbgleichen() {
    const bool importiert = Importinstallation::eingerichtet();
    m_importiert->setEnabled(importiert);
    if (importiert)
        m_importiert->setChecked(true);
    else if (Datenbankwahl::gewaehlt() == Datenbankwahl::Eingebaut::Schweiz)
        m_schweiz->setChecked(true);
    else
        m_tafeltabelle->setChecked(true);
}

// Only Importfehler is handled here; any other exception passes on to the caller. Success
// refreshes the marks before the message appears, so the menu is already right while the dialog is
// open.
void Programmmenue::importieren(const QString& pfad) {
    try {
        const SchweizerImport::Bericht e = SchweizerImport::einrichten(pfad);
        datenbankwahlAbgleichen();
        // Each arg() fills the lowest number left: with 1100 foods and 12 gaps, %1 becomes 1100
        // and then %2 becomes 12. The inserted numbers hold no percent sign, so the second call
        // cannot hit the first one's text.
        neustartAnbieten(QCoreApplication::translate("Tafelrat",
                                                     "%1 Lebensmittel wurden importiert, %2 "
                                                     "fehlende Werte als 0 übernommen.")
                             .arg(e.anzahl)
                             .arg(e.fehlendeWerte));
    } catch (const Importfehler& f) {
        Meldung::zeigen(
            m_controller.fenster(),
            {QMessageBox::Warning,
             QCoreApplication::translate("Tafelrat", "Die Datei konnte nicht importiert werden. "
                                                     "Die bisherige Datenbank bleibt erhalten."),
             f.meldung(),
             {}});
    }
}

// Two steps, each with its own failure message: remove an installed import, then store the choice.
// The order of the checks keeps a failed removal from changing the stored choice.
void Programmmenue::eingebauteWaehlen(Datenbankwahl::Eingebaut welche) {
    const bool importiert = Importinstallation::eingerichtet();
    // The same choice is a no-op only without an import. With Schweiz stored and an import
    // installed, choosing Schweiz must go on, as the import would otherwise still be loaded.
    if (!importiert && Datenbankwahl::gewaehlt() == welche)
        return;
    // Holds the reason when the removal failed; nullopt means it worked or there was nothing to
    // remove.
    const auto warum = importiert ? Importinstallation::zurueckZurEingebauten() : std::nullopt;
    if (warum) {
        // The click has already moved the check mark to the entry chosen, so it has to be set back
        // to what is really in force.
        datenbankwahlAbgleichen();
        Meldung::zeigen(
            m_controller.fenster(),
            {QMessageBox::Warning,
             QCoreApplication::translate("Tafelrat", "Die importierte Datenbank konnte nicht "
                                                     "entfernt werden."),
             *warum,
             {}});
        return;
    }
    // A value here is the reason for a failure. The import has been dealt with by this point and
    // is not restored, so the marks are read again instead of being put back to the earlier entry.
    if (const auto nichtGesichert = Datenbankwahl::waehlen(welche)) {
        datenbankwahlAbgleichen();
        Meldung::zeigen(
            m_controller.fenster(),
            {QMessageBox::Warning,
             QCoreApplication::translate("Tafelrat", "Die Wahl der Datenbank konnte nicht "
                                                     "gespeichert werden."),
             *nichtGesichert,
             {}});
        return;
    }
    datenbankwahlAbgleichen();
    neustartAnbieten(
        welche == Datenbankwahl::Eingebaut::Schweiz
            ? QCoreApplication::translate("Tafelrat", "Die Schweizer Nährwertdatenbank V5.3 "
                                                      "wird verwendet.")
            : QCoreApplication::translate("Tafelrat", "Die eigene Tafelrat-Tabelle wird "
                                                      "verwendet."));
}

// Returns without doing anything unless the first button was chosen; the new database then waits
// for the next ordinary start.
void Programmmenue::neustartAnbieten(const QString& text) {
    const int antwort = Meldung::zeigen(
        m_controller.fenster(),
        {QMessageBox::Information,
         text,
         QCoreApplication::translate("Tafelrat", "Die Datenbank wird beim Start geladen."),
         {QCoreApplication::translate("Tafelrat", "Jetzt neu starten"),
          QCoreApplication::translate("Tafelrat", "Später")},
         1});
    if (antwort != 0)
        return;
    // Detached, so that the new process outlives this one. The argument list is empty: options
    // given to the running program are not carried over.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    m_controller.fenster()->close();
}

// Made at the first use and then shared by hilfe() and kennzeichenlegende(). The main window owns
// it; the QPointer turns null if it is deleted, and the next call makes a new one.
Hilfefenster& Programmmenue::hilfefenster() {
    if (!m_hilfe)
        m_hilfe = new Hilfefenster(m_controller.fenster());
    return *m_hilfe;
}

void Programmmenue::handbuchZeigen() {
    if (!m_handbuch)
        m_handbuch = new Handbuchfenster(m_controller.fenster());
    m_handbuch->zeigen();
}

void Programmmenue::hilfe() {
    hilfefenster().anfangZeigen();
}

// Gives the order undo, redo, separator, then the entry that was first until now, "Suchen" after
// the constructor. The menu does not take ownership of the two actions, so their owner must keep
// them alive.
void Programmmenue::schritteEinhaengen(QAction* rueckgaengig, QAction* wiederholen) {
    QMenu* bearbeiten =
        m_controller.fenster()->findChild<QMenu*>(QStringLiteral("bearbeitenmenue"));
    // value(0) gives null for an empty menu, and inserting before null appends.
    QAction* erstes = bearbeiten->actions().value(0);
    bearbeiten->insertActions(erstes, {rueckgaengig, wiederholen});
    bearbeiten->insertSeparator(erstes);
}

// Appends behind a separator of its own, in the order of the list. As with undo and redo, the
// actions stay with their owner.
void Programmmenue::rezepteEinhaengen(const QList<QAction*>& befehle) {
    QMenu* bearbeiten =
        m_controller.fenster()->findChild<QMenu*>(QStringLiteral("bearbeitenmenue"));
    bearbeiten->addSeparator();
    bearbeiten->addActions(befehle);
}

void Programmmenue::kennzeichenlegende() {
    hilfefenster().kennzeichenZeigen();
}

// Puts together the program's purpose, the source of the food data and the note on the markings,
// parted by blank lines. The source follows the database set for the next start, which can differ
// from the loaded one while a restart is pending.
void Programmmenue::ueber() {
    const QString text = QStringLiteral("Tafelrat %1").arg(QCoreApplication::applicationVersion());
    QString info =
        QCoreApplication::translate("Tafelrat", "Nährwerte von Lebensmitteln, Tagesplan und "
                                                "Körperrechner.");
    // The Swiss data is named whichever database is in use, as it comes with the program.
    if (Importinstallation::eingerichtet() ||
        Datenbankwahl::gewaehlt() == Datenbankwahl::Eingebaut::Schweiz)
        info += QStringLiteral("\n\n") +
                QCoreApplication::translate("Tafelrat",
                                            "Lebensmitteldaten: Schweizer Nährwertdatenbank "
                                            "V5.3, Bundesamt für Lebensmittelsicherheit und "
                                            "Veterinärwesen BLV, naehrwertdaten.ch");
    else
        info += QStringLiteral("\n\n") +
                QCoreApplication::translate(
                    "Tafelrat", "Lebensmitteldaten: eigene Tafelrat-Tabelle. Unter „Datei → "
                                "Datenbank“ lässt sich die mitgelieferte Schweizer "
                                "Nährwertdatenbank V5.3 wählen (Bundesamt für "
                                "Lebensmittelsicherheit und Veterinärwesen BLV, "
                                "naehrwertdaten.ch) oder eine neuere Fassung importieren.");
    // Added whichever database is chosen, as it concerns the markings and not the source of the
    // data.
    info +=
        QStringLiteral("\n\n") +
        QCoreApplication::translate(
            "Tafelrat", "Die Kennzeichen sind Orientierungshilfen, die nach festen Regeln aus "
                        "Nährwerten und Lebensmittelgruppe abgeleitet sind. Sie sind keine "
                        "medizinische Beratung und ersetzen nicht den Rat von Ärztin, Arzt oder "
                        "Ernährungsfachkraft.");
    Meldung::zeigen(m_controller.fenster(), {QMessageBox::Information, text, info, {}});
}
