#include "Planmodul.h"

#include "Datenordner.h"
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"
#include "Mengeneingabe.h"
#include "Planfenster.h"
#include "Plantabelle.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTimer>

Q_LOGGING_CATEGORY(lcPlan, "tafelrat.plan")

namespace {

QString planDatei() {
    return *Datenordner::pathForDataFile(QStringLiteral("plandaten"));
}

QString eigeneDatei() {
    return *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
}

// A user file that could not be read, and what became of it.
Meldung::Inhalt unlesbar(const QString& text, const QString& pfad,
                         const Lebensmittelspeicher::Ladung& l) {
    return {QMessageBox::Warning,
            lokalisiert(text) + QLatin1Char(' ') + Lebensmittelspeicher::verbleib(pfad, l),
            *l.fehler,
            {}};
}

void uebertragen(const Datenmodul& von, Datenmodul& nach) {
    nach.setName(von.name());
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
        nach.setWert(Datenmodul::Feld(f), von.wert(Datenmodul::Feld(f)));
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        nach.setKennzeichen(Datenmodul::Kennzeichen(k),
                            von.kennzeichen(Datenmodul::Kennzeichen(k)));
}

} // namespace

Planmodul::Planmodul(QObject* parent)
    : Planmodul(
          [] {
              Lebensmittelspeicher::Datenbank db = Lebensmittelspeicher::datenbankLaden(false);
              if (db.fehler)
                  qCWarning(lcPlan) << "food database:" << *db.fehler;
              return std::move(db.daten);
          }(),
          parent) {}

Planmodul::Planmodul(Lebensmittelverzeichnis datenbank, QObject* parent)
    : QObject(parent), Dictionary(std::move(datenbank)), m_tabelle(new Plantabelle(*this)) {
    init();
}

Planmodul::~Planmodul() {
    delete m_fenster;
}

void Planmodul::init() {
    // A file that could be neither read nor moved aside was told about when it was first read.
    const QString eigenePfad = eigeneDatei();
    Lebensmittelspeicher::Ladung eigene = Lebensmittelspeicher::ladenOderBeiseitelegen(eigenePfad);
    if (eigene.fehler) {
        qCWarning(lcPlan) << "own foods:" << *eigene.fehler;
        if (!eigene.schonGemeldet)
            Meldung::zeigen(nullptr, unlesbar(QStringLiteral(QT_TRANSLATE_NOOP(
                                                  "Tafelrat", "Die eigenen Lebensmittel konnten "
                                                              "nicht gelesen werden.")),
                                              eigenePfad, eigene));
    }
    KundenDictionary = std::move(eigene.daten);

    const QString planPfad = planDatei();
    Lebensmittelspeicher::Ladung plan = Lebensmittelspeicher::ladenOderBeiseitelegen(planPfad);
    if (plan.fehler) {
        qCWarning(lcPlan) << "plan:" << *plan.fehler;
        if (!plan.schonGemeldet)
            Meldung::zeigen(nullptr,
                            unlesbar(QStringLiteral(QT_TRANSLATE_NOOP(
                                         "Tafelrat", "Der Tagesplan konnte nicht gelesen werden.")),
                                     planPfad, plan));
    }
    plansavedictionary = std::move(plan.daten);
    // Case-insensitive by name, as the own foods are listed at start.
    PlanArray = Lebensmittelspeicher::eigeneReihenfolge(plansavedictionary.keys());
    mengenarray.reserve(PlanArray.size());
    for (const QString& name : std::as_const(PlanArray))
        mengenarray << plansavedictionary[name].kal();
    mengenzahl = 100;
}

QWidget* Planmodul::fenster() {
    if (!m_fenster) {
        m_fenster = new Planfenster;
        m_fenster->PlanTabelle->setModel(m_tabelle);
        QHeaderView* kopf = m_fenster->PlanTabelle->horizontalHeader();
        kopf->resizeSections(QHeaderView::ResizeToContents);
        // Wide enough for the names and for the values of a large amount.
        kopf->resizeSection(0, std::max(kopf->sectionSize(0), 200));
        const int wertbreite =
            m_fenster->fontMetrics().horizontalAdvance(QStringLiteral("00000,0")) + 12;
        for (int s = 1; s < m_tabelle->columnCount(); ++s)
            kopf->resizeSection(s, std::max(kopf->sectionSize(s), wertbreite));
        verbinden();
        auswertungEinrichten();
        awakeFromNib();
    }
    return m_fenster;
}

void Planmodul::verbinden() {
    Planfenster& f = *m_fenster;
    connect(f.Lebensmittelentfernen, &QPushButton::clicked, this,
            &Planmodul::Lebensmittelentfernen);
    connect(f.entfernenAktion, &QAction::triggered, this, &Planmodul::Lebensmittelentfernen);
    connect(f.tabgroesseaendern, &QSlider::valueChanged, this,
            [this](int wert) { tabgroesseaendern(float(wert)); });
    connect(f.druckenknopf, &QPushButton::clicked, this, &Planmodul::druckenAngefordert);
    connect(f.druckenAktion, &QAction::triggered, this, &Planmodul::druckenAngefordert);
}

void Planmodul::awakeFromNib() {
    m_tabelle->neuLaden();
    datenberechnen();
}

void Planmodul::showWindow() {
    QWidget* w = fenster();
    w->show();
    w->raise();
    w->activateWindow();
}

const Datenmodul* Planmodul::lebensmittel(const QString& name) const {
    auto it = Dictionary.constFind(name);
    if (it != Dictionary.constEnd())
        return &*it;
    it = KundenDictionary.constFind(name);
    return it == KundenDictionary.constEnd() ? nullptr : &*it;
}

void Planmodul::hinzufuegen(const QString& name, int zeile) {
    zeile = std::clamp(zeile, 0, int(PlanArray.size()));
    const qsizetype frueher = PlanArray.indexOf(name);
    PlanArray.insert(zeile, name);
    mengenarray.insert(zeile, float(mengenzahl));
    if (frueher >= 0) {
        const qsizetype alt = frueher >= zeile ? frueher + 1 : frueher;
        PlanArray.removeAt(alt);
        mengenarray.removeAt(alt);
    }
    planeintragSpeichern(name, float(mengenzahl));
    m_tabelle->neuLaden();
    datenberechnen();
}

void Planmodul::nameimportvontoolbar(const QString& name) {
    const qsizetype frueher = PlanArray.indexOf(name);
    if (frueher >= 0) {
        PlanArray.removeAt(frueher);
        mengenarray.removeAt(frueher);
    }
    PlanArray << name;
    mengenarray << float(mengenzahl);
    planeintragSpeichern(name, float(mengenzahl));
    m_tabelle->neuLaden();
    datenberechnen();
}

bool Planmodul::mengeAendern(int zeile, const QString& text) {
    if (zeile < 0 || zeile >= PlanArray.size())
        return false;
    const auto gelesen = Mengeneingabe::lesen(text);
    if (const auto* fehler = std::get_if<Mengeneingabe::Fehler>(&gelesen)) {
        QString warum;
        switch (*fehler) {
        case Mengeneingabe::Fehler::KeineZahl:
            warum = QCoreApplication::translate("Tafelrat",
                                                "„%1“ ist keine Zahl. Bitte die Menge in Gramm "
                                                "eingeben, zum Beispiel 12,5.")
                        .arg(text);
            break;
        case Mengeneingabe::Fehler::Negativ:
            warum = QCoreApplication::translate("Tafelrat", "Eine Menge kann nicht negativ sein.");
            break;
        case Mengeneingabe::Fehler::ZuGross:
            warum = QCoreApplication::translate("Tafelrat",
                                                "Die Menge ist zu groß; höchstens %1 g sind "
                                                "möglich.")
                        .arg(QLocale().toString(double(Mengeneingabe::hoechstmenge), 'f', 0));
            break;
        }
        spaeterMelden({QMessageBox::Warning,
                       QCoreApplication::translate("Tafelrat", "Die Menge wurde nicht geändert."),
                       warum,
                       {}});
        return false;
    }
    const float menge = std::get<float>(gelesen);
    mengenarray[zeile] = menge;
    planeintragSpeichern(PlanArray[zeile], menge);
    m_tabelle->zeileGeaendert(zeile);
    datenberechnen();
    return true;
}

void Planmodul::Lebensmittelentfernen() {
    if (!m_fenster)
        return;
    const QModelIndexList auswahl = m_fenster->PlanTabelle->selectionModel()->selectedRows();
    if (auswahl.isEmpty())
        return;
    const int zeile = auswahl.front().row();
    plansavedictionary.remove(PlanArray[zeile]);
    planSpeichern();
    PlanArray.removeAt(zeile);
    mengenarray.removeAt(zeile);
    m_tabelle->neuLaden();
    datenberechnen();
}

void Planmodul::tabgroesseaendern(float groesse) {
    if (!m_fenster)
        return;
    QTableView* t = m_fenster->PlanTabelle;
    const int g = static_cast<int>(groesse);
    for (QHeaderView* kopf : {t->verticalHeader(), t->horizontalHeader()})
        kopf->setMinimumSectionSize(std::min(g, kopf->minimumSectionSize()));
    t->verticalHeader()->setDefaultSectionSize(g);
    // Every column after the name and the amount.
    for (int spalte = 2; spalte < m_tabelle->columnCount(); ++spalte)
        t->setColumnWidth(spalte, g);
}

void Planmodul::eintragenzumplansaven(Datenmodul& r) const {
    uebertragen(m_vorgemerkt, r);
}

void Planmodul::eintragen(Datenmodul& r) const {
    uebertragen(m_vorgemerkt, r);
}

void Planmodul::planeintragSpeichern(const QString& name, float menge) {
    m_vorgemerkt = Datenmodul();
    m_vorgemerkt.setName(name);
    m_vorgemerkt.setkal(menge);
    Datenmodul r;
    eintragenzumplansaven(r);
    plansavedictionary.insert(name, r);
    planSpeichern();
}

void Planmodul::planSpeichern() {
    const QString pfad = planDatei();
    const auto warum = Lebensmittelspeicher::speichern(plansavedictionary, pfad);
    if (!warum)
        return;
    qCWarning(lcPlan) << "saving the plan:" << pfad << *warum;
    spaeterMelden(
        {QMessageBox::Critical,
         QCoreApplication::translate("Tafelrat", "Der Tagesplan konnte nicht gesichert werden."),
         QStringLiteral("%1\n%2").arg(pfad, *warum),
         {}});
}

void Planmodul::eigeneSpeichern() {
    // The food browser writes the same file from its own copy right before or after and tells
    // the user when that fails; a second alert for the same file would say nothing new.
    const QString pfad = eigeneDatei();
    if (const auto warum = Lebensmittelspeicher::speichern(KundenDictionary, pfad))
        qCWarning(lcPlan) << "saving the own foods:" << pfad << *warum;
}

void Planmodul::umschreibungMitName(const Datenmodul& r) {
    const QString name = r.name().value_or(QString());
    m_vorgemerkt = Datenmodul();
    uebertragen(r, m_vorgemerkt);
    m_vorgemerkt.setName(name);
    auto it = KundenDictionary.find(name);
    if (it == KundenDictionary.end())
        it = KundenDictionary.insert(name, Datenmodul());
    eintragen(*it);
    eigeneSpeichern();
}

void Planmodul::loeschenvonkundeneintraegen(const QString& name) {
    KundenDictionary.remove(name);
    eigeneSpeichern();
    const qsizetype zeile = PlanArray.indexOf(name);
    if (zeile < 0)
        return;
    plansavedictionary.remove(name);
    planSpeichern();
    PlanArray.removeAt(zeile);
    mengenarray.removeAt(zeile);
    m_tabelle->neuLaden();
    datenberechnen();
}

void Planmodul::spaeterMelden(const Meldung::Inhalt& inhalt) {
    QTimer::singleShot(0, this, [this, inhalt] { Meldung::zeigen(m_fenster, inhalt); });
}
