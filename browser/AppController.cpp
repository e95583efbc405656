#include "AppController.h"

#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Lebensmittelspeicher.h"
#include "Lebensmitteltabelle.h"
#include "Lokalisierung.h"
#include "Meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>

Q_LOGGING_CATEGORY(lcBrowser, "tafelrat.browser")

int AppController::geklickteSpalte = 0;

AppController::AppController(QObject* parent) : QObject(parent) {
    init();
    m_fenster = new Hauptfenster;
    m_tabelle = new Lebensmitteltabelle(Array, KundenArray, suchArray, this);
    m_fenster->Tabelle->setModel(m_tabelle);
    connect(m_fenster, &Hauptfenster::schliesst, this, &AppController::windowWillClose);
    connect(m_fenster->Tabelle, &QTableView::clicked, this, [this] { Laden(m_fenster->Tabelle); });
    awakeFromNib();
}

AppController::~AppController() { delete m_fenster; }

void AppController::init() {
    Lebensmittelspeicher::Datenbank db = Lebensmittelspeicher::datenbankLaden();
    if (db.fehler)
        qCWarning(lcBrowser) << "food database:" << *db.fehler;
    if (QLocale().language() == QLocale::English)
        setLebensmittelnamen(db.englischeNamen);
    Dictionary = std::move(db.daten);
    Array = Lebensmittelspeicher::datenbankReihenfolge(Dictionary.keys(), lokalisiert);

    const QString eigene = *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
    Lebensmittelspeicher::Ladung l = Lebensmittelspeicher::ladenOderBeiseitelegen(eigene);
    if (l.fehler) {
        qCWarning(lcBrowser) << "own foods:" << *l.fehler;
        m_startmeldung =
            lokalisiert(QStringLiteral("Die eigenen Lebensmittel konnten nicht gelesen werden."));
        if (l.beiseitegelegtNach)
            *m_startmeldung += QLatin1Char(' ') +
                               lokalisiert(QStringLiteral("Die Datei wurde aufbewahrt unter:")) +
                               QLatin1Char('\n') + *l.beiseitegelegtNach;
    }
    KundenDictionary = std::move(l.daten);
    KundenArray = Lebensmittelspeicher::eigeneReihenfolge(KundenDictionary.keys());
}

void AppController::awakeFromNib() {
    Hauptfenster& f = *m_fenster;
    m_tabelle->neuLaden();
    f.LManzahl->setText(QString::number(Array.size()));
    f.Tabelle->setAlternatingRowColors(true);
    f.Tabelle->setShowGrid(true);
    f.Tabelle->verticalHeader()->setDefaultSectionSize(23);
    for (QSlider* s : f.lebensmittelmenge)
        s->setEnabled(false);
    for (QLabel* c : f.anzeigelebensmittelmenge)
        c->setText(lokalisiert(QStringLiteral("Menge Lebensmittel (100g)")));
    if (!Array.isEmpty()) {
        f.Tabelle->selectRow(0);
        f.Tabelle->scrollTo(m_tabelle->index(0, 0));
    }
    f.DatenAnsicht->setCurrentIndex(0);
    f.direkteuebernahme->setChecked(true);
    Laden(nullptr);
    f.DatenAnsicht->setCurrentIndex(0);
    welcheTabelleAktiv = 0;
    BoxAufZu = 0;
    geklickteSpalte = -1;
    startmeldungen();
}

void AppController::startmeldungen() {
    if (!m_startmeldung)
        return;
    Meldung::zeigen(m_fenster, {QMessageBox::Warning, *m_startmeldung, QString(), {}});
    m_startmeldung.reset();
}

void AppController::windowWillClose() { QApplication::quit(); }

void AppController::Ansichtdurchwechseln() {
    static const QStringList reihe = {QStringLiteral("eins"), QStringLiteral("zwei"),
                                      QStringLiteral("drei"), QStringLiteral("vier"),
                                      QStringLiteral("fünf")};
    QTabWidget* ansicht = m_fenster->DatenAnsicht;
    const qsizetype i = reihe.indexOf(ansicht->currentWidget()->objectName());
    if (i < 0)
        return;
    const QString naechste = reihe[(i + 1) % reihe.size()];
    for (int seite = 0; seite < ansicht->count(); ++seite)
        if (ansicht->widget(seite)->objectName() == naechste)
            ansicht->setCurrentIndex(seite);
}

void AppController::datenbankLeerMelden() {
    Meldung::zeigen(m_fenster,
                    {QMessageBox::Warning, QStringLiteral("Keine Lebensmittel gefunden!"),
                     lokalisiert(QStringLiteral("Datenpaket könnte beschädigt sein")),
                     {QStringLiteral("ok")}});
}

void AppController::Laden(QObject* sender) {
    QTableView* t = m_fenster->Tabelle;
    const QModelIndexList selected = t->selectionModel()->selectedRows();
    const int row = selected.isEmpty() ? -1 : selected.front().row();
    geklickteSpalte = sender ? t->currentIndex().column() : -1;
    if (row < 0) {
        if (Array.isEmpty())
            datenbankLeerMelden();
        return;
    }
    const auto key = m_tabelle->eintrag(geklickteSpalte == 1 ? 1 : 0, row);
    if (!key)
        return;
    const Datenmodul* food = geklickteSpalte == 1 ? &*KundenDictionary.constFind(*key)
                                                  : &*Dictionary.constFind(*key);
    welcheTabelleAktiv = geklickteSpalte == 1 ? 2 : 1;
    rausholen(*food);
    m_fenster->LManzahl->setText(QString::number(Array.size()));
}

void AppController::rausholen(const Datenmodul& r) {
    Hauptfenster& f = *m_fenster;
    const int m = f.lebensmittelmenge[0]->value();
    f.feldA->setText(lokalisiert(r.name().value_or(QString())));
    unuebersetztername = r.name().value_or(QString());
    const QLocale locale;
    f.feldB->setText(locale.toString(r.kal() * float(m) / 100.0f, 'f', 0));
    for (int i = 0; i < 16; ++i) {
        const float v = r.wert(Datenmodul::Feld(i + 1)) * float(m) / 100.0f;
        f.naehrstofffelder[size_t(i)]->setText(locale.toString(v, 'f', 1));
        f.naehrstofffelder[size_t(i)]->setVisible(v != 0);
        f.naehrstoffbeschriftungen[size_t(i)]->setVisible(v != 0);
    }
    f.uebergewichtfeld->setText(r.uebergewicht().value_or(QString()));
    f.diabetesfeld->setText(r.diabetes().value_or(QString()));
    f.gichtfeld->setText(r.gicht().value_or(QString()));
    f.hkkfeld->setText(r.hkk().value_or(QString()));
}

bool AppController::eigeneLebensmittelSpeichern() {
    const QString path = *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
    const auto why = Lebensmittelspeicher::speichern(KundenDictionary, path);
    if (!why)
        return true;
    Meldung::zeigen(m_fenster,
                    {QMessageBox::Critical,
                     lokalisiert(QStringLiteral("Die eigenen Lebensmittel konnten nicht gesichert "
                                                "werden.")),
                     QStringLiteral("%1\n%2").arg(path, *why),
                     {}});
    return false;
}
