#include "Programmmenue.h"

#include "AppController.h"
#include "Hauptfenster.h"
#include "Importinstallation.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "SchweizerImport.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QProcess>

namespace {

QAction* eintrag(QMenu* menu, const char* titel, const char* name) {
    QAction* a = menu->addAction(lokalisiert(QString::fromUtf8(titel)));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

Programmmenue::Programmmenue(AppController& controller) : m_controller(controller) {
    QMenuBar* leiste = controller.fenster()->menuBar();

    QMenu* datei = leiste->addMenu(lokalisiert(QStringLiteral("Ablage")));
    QAction* neu = eintrag(datei, "Neues Lebensmittel …", "neuesLebensmittel");
    neu->setShortcut(QKeySequence::New);
    connect(neu, &QAction::triggered, &controller, &AppController::Fenster);
    QAction* loeschen = eintrag(datei, "Lebensmittel löschen …", "lebensmittelLoeschen");
    loeschen->setShortcut(QKeySequence::Delete);
    connect(loeschen, &QAction::triggered, &controller, &AppController::LoescheneigeneLM);
    datei->addSeparator();
    QAction* drucken = eintrag(datei, "Drucken …", "anzeigeDrucken");
    drucken->setShortcut(QKeySequence::Print);
    connect(drucken, &QAction::triggered, &controller, &AppController::drucken);
    datei->addSeparator();
    connect(eintrag(datei, "Datenbank importieren …", "datenbankImportieren"), &QAction::triggered,
            this, &Programmmenue::datenbankImportieren);
    connect(eintrag(datei, "Eingebaute Datenbank verwenden", "eingebauteDatenbank"),
            &QAction::triggered, this, &Programmmenue::eingebauteVerwenden);
    datei->addSeparator();
    QAction* beenden = eintrag(datei, "Beenden", "beenden");
    beenden->setShortcut(QKeySequence::Quit);
    connect(beenden, &QAction::triggered, controller.fenster(), &QWidget::close);

    QMenu* ansicht = leiste->addMenu(lokalisiert(QStringLiteral("Darstellung")));
    QAction* weiter = eintrag(ansicht, "Nächste Seite", "naechsteSeite");
    weiter->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right));
    connect(weiter, &QAction::triggered, &controller, &AppController::Ansichtdurchwechseln);
    ansicht->addSeparator();
    connect(eintrag(ansicht, "Toolbar anpassen …", "toolbarAnpassen"), &QAction::triggered,
            &controller, &AppController::runToolbarCustomizationPalette);

    QMenu* plan = leiste->addMenu(lokalisiert(QStringLiteral("Plan")));
    QAction* oeffnen = eintrag(plan, "Tagesplan öffnen", "planOeffnen");
    oeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(oeffnen, &QAction::triggered, &controller, &AppController::Planmoduloeffnen);
    QAction* weitergeben = eintrag(plan, "Lebensmittel in den Tagesplan", "lebensmittelInDenPlan");
    weitergeben->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    connect(weitergeben, &QAction::triggered, &controller,
            &AppController::toolbarlebensmittelweitergabe);

    QMenu* hilfe = leiste->addMenu(lokalisiert(QStringLiteral("Hilfe")));
    QAction* ueberEintrag = eintrag(hilfe, "Über Tafelrat", "ueberTafelrat");
    ueberEintrag->setMenuRole(QAction::AboutRole);
    connect(ueberEintrag, &QAction::triggered, this, &Programmmenue::ueber);
}

void Programmmenue::datenbankImportieren() {
    const QString pfad = QFileDialog::getOpenFileName(
        m_controller.fenster(), lokalisiert(QStringLiteral("Datenbank importieren")), QString(),
        lokalisiert(QStringLiteral("Schweizer Nährwertdatenbank (*.csv)")));
    if (!pfad.isEmpty())
        importieren(pfad);
}

void Programmmenue::importieren(const QString& pfad) {
    try {
        const SchweizerImport::Ergebnis e = SchweizerImport::dateiEinrichten(pfad);
        neustartAnbieten(lokalisiert(QStringLiteral("%1 Lebensmittel wurden importiert, %2 "
                                                    "fehlende Werte als 0 übernommen."))
                             .arg(e.daten.size())
                             .arg(e.fehlendeWerte));
    } catch (const Importfehler& f) {
        Meldung::zeigen(m_controller.fenster(),
                        {QMessageBox::Warning,
                         lokalisiert(QStringLiteral("Die Datei konnte nicht importiert werden. "
                                                    "Die bisherige Datenbank bleibt erhalten.")),
                         f.meldung(),
                         {}});
    }
}

void Programmmenue::eingebauteVerwenden() {
    if (const auto warum = Importinstallation::zurueckZurEingebauten()) {
        Meldung::zeigen(m_controller.fenster(),
                        {QMessageBox::Warning,
                         lokalisiert(QStringLiteral("Die importierte Datenbank konnte nicht "
                                                    "entfernt werden.")),
                         *warum,
                         {}});
        return;
    }
    neustartAnbieten(lokalisiert(QStringLiteral("Die eingebaute Datenbank wird verwendet.")));
}

void Programmmenue::neustartAnbieten(const QString& text) {
    const int antwort =
        Meldung::zeigen(m_controller.fenster(),
                        {QMessageBox::Information,
                         text,
                         lokalisiert(QStringLiteral("Die Datenbank wird beim Start geladen.")),
                         {lokalisiert(QStringLiteral("Jetzt neu starten")),
                          lokalisiert(QStringLiteral("Später"))}});
    if (antwort != 0)
        return;
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    m_controller.fenster()->close();
}

void Programmmenue::ueber() {
    QString text = lokalisiert(QStringLiteral("Tafelrat %1 – Nährwerte, Tagesplan und "
                                              "Körperrechner."))
                       .arg(QCoreApplication::applicationVersion());
    QString info = lokalisiert(
        QStringLiteral("Die Kennzeichen sind Orientierungshilfen, die nach festen Regeln aus "
                       "Nährwerten und Lebensmittelgruppe abgeleitet sind. Sie sind keine "
                       "medizinische Beratung und ersetzen nicht den Rat von Ärztin, Arzt oder "
                       "Ernährungsfachkraft."));
    if (Importinstallation::eingerichtet())
        info += QStringLiteral("\n\n") +
                lokalisiert(QStringLiteral("Lebensmitteldaten: Schweizer Nährwertdatenbank "
                                           "V5.3, Bundesamt für Lebensmittelsicherheit und "
                                           "Veterinärwesen BLV, naehrwertdaten.ch"));
    else
        info += QStringLiteral("\n\n") +
                lokalisiert(QStringLiteral("Lebensmitteldaten: eingebaute Tafelrat-Tabelle. "
                                           "Über „Datenbank importieren …“ lässt sich die "
                                           "Schweizer Nährwertdatenbank (BLV, "
                                           "naehrwertdaten.ch) verwenden."));
    Meldung::zeigen(m_controller.fenster(), {QMessageBox::Information, text, info, {}});
}
