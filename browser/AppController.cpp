/*
 * Joins the main window to the food stock, the searches and the arithmetic. Choosing a cell runs
 * Laden and moving an amount runs wieviellebensmittel; both have rausholen scale the food into
 * m_angezeigt, and the daily shares, ratios and kilojoules are computed from those displayed
 * values, so they must run after it. m_geladen keeps the loaded food by key, so that a new amount
 * can be applied to it later. Searches replace m_suchtreffer and tell the table model; the row and
 * column remembered from the last load tell the cell delegate which cell to highlight.
 */
#include "AppController.h"

#include "AehnlicheSuche.h"
#include "Bestandsindex.h"
#include "CustomProgressIndicator.h"
#include "Einheiten.h"
#include "Hauptfenster.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Lebensmittelspeicher.h"
#include "Lebensmitteltabelle.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "NahrstoffraumView.h"
#include "Suche.h"
#include "Tagesbedarf.h"
#include "Tagesplan.h"
#include "WertungView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include <vector>

namespace {

// The user's choice is stored under this key; under another key the stored choice would no longer
// be found and the setting would read as off.
const QString aehnlicheSchreibweisenSchluessel = QStringLiteral("Suche/aehnlicheSchreibweisen");

// Standard leaves the switch and takes the application's palette for this kind of widget. The
// widget's own palette would not do, since faerben may already have set its text to red, green or
// blue.
QColor farbwert(Anzeigefarbe farbe, const QWidget* w) {
    switch (farbe) {
    case Anzeigefarbe::Rot:
        return QColor(255, 0, 0);
    case Anzeigefarbe::Gruen:
        return QColor(0, 160, 0); // darker than pure green, to be legible
    case Anzeigefarbe::Blau:
        return QColor(0, 0, 255);
    case Anzeigefarbe::Standard:
        break;
    }
    return QApplication::palette(w).color(QPalette::Text);
}

void faerben(QWidget* w, Anzeigefarbe farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, farbwert(farbe, w));
    w->setPalette(p);
}

QString zahl(float wert, int nachkommastellen) {
    return Naehrwertanzeige::anzeigetext(wert, nachkommastellen);
}

// A ratio or unit as the relation fields show it.
QString relationstext(const Tagesbedarf::Relation& r) {
    return r.definiert ? zahl(r.wert, 2) : QStringLiteral("   - ");
}

// A threshold that is no number is marked until it is one.
void alsUngueltigMarkieren(QLineEdit* feld, bool ungueltig) {
    // The property remembers the state between calls, so that palette and tool tip are not set
    // again at each keystroke. A field never marked has no such property, which reads as false,
    // that is, valid.
    if (feld->property("ungueltig").toBool() == ungueltig)
        return;
    feld->setProperty("ungueltig", ungueltig);
    if (ungueltig) {
        QPalette p = feld->palette();
        // Background and text are set together, so that the text stays legible on the light red
        // even when the desktop's theme has light text.
        p.setColor(QPalette::Base, QColor(255, 205, 205));
        p.setColor(QPalette::Text, Qt::black);
        feld->setPalette(p);
        feld->setToolTip(QCoreApplication::translate("Tafelrat",
                                                     "Keine gültige Zahl. Bitte eine Zahl "
                                                     "eingeben, zum Beispiel 12,5."));
    } else {
        // An empty palette sets no colours of its own, so the field goes back to those it
        // inherits.
        feld->setPalette(QPalette());
        feld->setToolTip(QString());
    }
}

// Without a colour code the view keeps the colour it was given last and gets just the new bar
// value.
void relationsbalken(WertungView* v, const Tagesbedarf::Relation& r) {
    if (r.farbcode)
        v->drawaRect(*r.farbcode);
    v->drawabalken(r.balken);
}

} // namespace

// The order of the steps matters. init() runs before there is a window, so it may only prepare
// data and connections. setModel() must come before anything that asks for the selected row,
// because the table has no selection model until then. awakeFromNib() comes last, as it selects
// and loads a food through the finished connections.
AppController::AppController(Lebensmittelbestand& bestand, Tagesplan& plan,
                             const Koerperwerte& koerper, QObject* parent)
    : QObject(parent), m_bestand(bestand), m_plan(plan), m_koerper(koerper) {
    init();
    m_fenster = new Hauptfenster;
    m_tabelle = new Lebensmitteltabelle(datenbankschluessel(), m_bestand.eigeneliste(),
                                        m_suchtreffer, this);
    m_fenster->Tabelle->setModel(m_tabelle);
    // The delegate asks for the highlight through the callback, so it follows the controller's
    // current state. The table is its parent because setItemDelegate does not take ownership.
    m_fenster->Tabelle->setItemDelegate(
        new Auswahlzelle([this] { return hervorhebung(); }, m_fenster->Tabelle));
    // A food is dragged to the plan from the cell where the drag began.
    QTableView* t = m_fenster->Tabelle;
    m_tabelle->setZiehspalte([t] { return t->currentIndex().column(); });
    t->setDragEnabled(true);
    t->setDragDropMode(QAbstractItemView::DragOnly);
    t->setDefaultDropAction(Qt::CopyAction);
    verbinden();
    awakeFromNib();
}

AppController::~AppController() {
    // The table sends events while the window is destroyed, when it is no Hauptfenster any more.
    m_fenster->Tabelle->removeEventFilter(this);
    // The window has no parent and is deleted here. The table model is a child of the controller
    // and is deleted after this body, so the view goes before its model.
    delete m_fenster;
}

// Takes over the database names and connects the data sources. An own food that was merely changed
// leaves the list of names as it was; one added or removed needs both the list reloaded and the
// name index dropped.
void AppController::init() {
    const Lebensmittelspeicher::Datenbankliste& liste = m_bestand.datenbankliste();
    m_datenbankNamen =
        Suche::namensliste(liste.schluessel, liste.angezeigt, m_bestand.datenbank(), liste.stelle);
    // The messages are kept for now, as there is no window yet to show them on; startmeldungen()
    // shows them at the end of the set-up.
    for (const Lebensmittelbestand::Startmeldung& m : m_bestand.startmeldungen())
        m_startmeldungen << Meldung::Inhalt{QMessageBox::Warning, m.text, m.einzelheiten, {}};
    connect(&m_bestand, &Lebensmittelbestand::eigenesGeaendert, this,
            [this](const QString&, bool hinzugefuegt) {
                if (hinzugefuegt)
                    eigeneListeNeuLaden();
            });
    connect(&m_bestand, &Lebensmittelbestand::eigenesEntfernt, this,
            &AppController::eigeneListeNeuLaden);
    // New body values change the requirements but not the food, so the shares are recomputed from
    // the values already displayed.
    connect(&m_koerper, &Koerperwerte::geaendert, this, &AppController::rechnen);
    // The index is dropped, not rebuilt: suchen() builds a new one at the next forgiving search,
    // so adding several foods in a row costs at most one rebuild.
    connect(&m_bestand, &Lebensmittelbestand::eigenesGeaendert, this,
            [this](const QString&, bool hinzugefuegt) {
                if (hinzugefuegt)
                    m_namensindex.reset();
            });
    connect(&m_bestand, &Lebensmittelbestand::eigenesEntfernt, this,
            [this] { m_namensindex.reset(); });
}

const QStringList& AppController::datenbankschluessel() const {
    return m_bestand.datenbankliste().schluessel;
}

// Connects the widgets once, before awakeFromNib() gives them their first state, so that what is
// set there already runs through these connections.
void AppController::verbinden() {
    Hauptfenster& f = *m_fenster;
    connect(&f, &Hauptfenster::schliesst, this, &AppController::windowWillClose);
    connect(f.Tabelle, &QTableView::clicked, this, &AppController::Laden);
    f.Tabelle->installEventFilter(this);
    for (size_t i = 0; i < f.lebensmittelmenge.size(); ++i) {
        QSlider* s = f.lebensmittelmenge[i];
        // Each slider passes itself, because the amount is read from the one that moved;
        // mengeZeigen() then brings the others to the same value.
        connect(s, &QSlider::valueChanged, this, [this, s] { wieviellebensmittel(s); });
        // A typed amount moves the slider, which does the rest.
        connect(f.mengenfeld[i], &QSpinBox::valueChanged, s, &QSlider::setValue);
    }
    connect(f.suchfeld, &QLineEdit::textChanged, this, &AppController::suchen);
    connect(f.profilsuchknopf, &QPushButton::clicked, this, &AppController::proteinsuche);
    connect(f.proteineingabe, &QLineEdit::returnPressed, this, &AppController::proteinsuche);
    connect(f.kalorieneingabe, &QLineEdit::returnPressed, this, &AppController::proteinsuche);
    for (QLineEdit* schwelle : {f.proteineingabe, f.kalorieneingabe})
        connect(schwelle, &QLineEdit::textChanged, this, &AppController::schwellenPruefen);
    // The boxes switch their controls at once, so that what looks enabled is what will count.
    for (QCheckBox* box : f.suchprofil)
        connect(box, &QCheckBox::stateChanged, this, &AppController::profilsteuerungAbgleichen);
    editorVerbinden();
}

// Brings the window to its first state: controls locked, row 0 selected, then loaded like a chosen
// food. With an empty database no row is selected here, and Laden() reports that and returns, so
// the sliders stay disabled.
void AppController::awakeFromNib() {
    Hauptfenster& f = *m_fenster;
    m_tabelle->neuLaden();
    f.LManzahl->setText(QLocale().toString(datenbankschluessel().size()));
    f.Tabelle->setAlternatingRowColors(true);
    f.Tabelle->setShowGrid(true);
    f.Tabelle->verticalHeader()->setDefaultSectionSize(23);
    for (QSlider* s : f.lebensmittelmenge)
        s->setEnabled(false);
    for (QLabel* c : f.anzeigelebensmittelmenge)
        c->setText(QCoreApplication::translate("Tafelrat", "Menge Lebensmittel (100g)"));
    // Laden() below takes its row from the selection, so the row must be selected first.
    if (!datenbankschluessel().isEmpty())
        zeileWaehlen(0);
    f.DatenAnsicht->setCurrentIndex(0);
    f.direkteuebernahme->setChecked(true);
    profilsteuerungAbgleichen();
    Laden(QModelIndex());
    f.DatenAnsicht->setCurrentIndex(0);
    // Laden() above sets this to 1 when a row is selected, so the start value must be written
    // after it.
    m_aktiveListe = 0;
    m_sichernBoxOffen = false;
    setUpToolbar();
    startmeldungen();
}

void AppController::startmeldungen() {
    for (const Meldung::Inhalt& m : std::as_const(m_startmeldungen))
        Meldung::zeigen(m_fenster, m);
    // Emptied so that a further call does not show the same messages again.
    m_startmeldungen.clear();
}

void AppController::windowWillClose() {
    QApplication::quit();
}

// Goes to the next page by object name, so the cycle does not depend on the order of the tabs.
// From "fünf" the index is (4 + 1) % 5 = 0, which is "eins" again. On a page with none of these
// names nothing happens.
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
                    {QMessageBox::Warning,
                     QStringLiteral("Keine Lebensmittel gefunden!"),
                     QCoreApplication::translate("Tafelrat", "Datenpaket könnte beschädigt sein"),
                     {QStringLiteral("ok")}});
}

// Makes Return and Enter in the table act like a click; other keys, and these two with Shift, Ctrl
// or Alt, go on to the table.
bool AppController::eventFilter(QObject* objekt, QEvent* ereignis) {
    QTableView* t = m_fenster->Tabelle;
    if (objekt == t && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
        // Enter on the number pad carries the keypad modifier, which is masked out here so that it
        // counts as a plain key.
        if (eingabe && (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // As a click: the cell's row is selected, then the cell is loaded.
            const QModelIndex zelle = t->currentIndex();
            if (zelle.isValid()) {
                // Laden() takes the column from the index it is given but the row from the
                // selection, so the whole row must be selected first.
                t->selectionModel()->select(zelle, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
                Laden(zelle);
            }
            // The key is consumed even without a current cell, so the table never handles a plain
            // Return itself.
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

// Gives -1 when no row is selected. selectedRows() reports only rows selected over their full
// width, so a single selected cell would count as none.
int AppController::ausgewaehlteZeile() const {
    const QModelIndexList rows = m_fenster->Tabelle->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void AppController::zeileWaehlen(int zeile) {
    QTableView* t = m_fenster->Tabelle;
    t->selectRow(zeile);
    t->scrollTo(m_tabelle->index(zeile, 0));
}

// Looks the food up by key at each use instead of keeping a pointer, which could dangle after a
// change to the stock. Both callers check the result for null, for a food that is no longer there.
const Datenmodul* AppController::lebensmittel(const Geladen& g) const {
    if (g.eigenes)
        return m_bestand.eigenes(g.schluessel);
    return m_bestand.ausDatenbank(g.schluessel);
}

// Finds the food behind a search hit by comparing the hit's text with the database and own lists,
// and moves the selection to the food's own row. The result is empty when the row lies below the
// last hit, when nothing matches, or when direct take-over is off; in that last case the selection
// still moves.
std::optional<AppController::Geladen> AppController::suchtrefferWaehlen(int zeile) {
    if (zeile >= m_suchtreffer.size())
        return std::nullopt;
    const QString treffer = m_suchtreffer.angezeigt(zeile);
    const bool uebernehmen = m_fenster->direkteuebernahme->isChecked();
    std::optional<Geladen> wahl;
    // A later match overrides an earlier one.
    for (qsizetype i = 0; i < datenbankschluessel().size(); ++i) {
        // The shown name can differ from the key in another language, so either may match the hit.
        if (treffer == datenbankschluessel()[i] || treffer == m_datenbankNamen.angezeigt[i]) {
            zeileWaehlen(int(i));
            if (uebernehmen)
                wahl = Geladen{false, datenbankschluessel()[i]};
        }
    }
    // The own foods are compared second and so win over a database food of the same name: with
    // matches in database row 7 and own row 2, row 2 is selected and the own food returned.
    for (qsizetype i = 0; i < m_bestand.eigeneliste().size(); ++i) {
        if (treffer == m_bestand.eigeneliste()[i]) {
            zeileWaehlen(int(i));
            if (uebernehmen)
                wahl = Geladen{true, m_bestand.eigeneliste()[i]};
        }
    }
    return wahl;
}

void AppController::mengeFreigeben(bool an) {
    for (QSlider* s : m_fenster->lebensmittelmenge)
        s->setEnabled(an);
    for (QSpinBox* feld : m_fenster->mengenfeld)
        feld->setEnabled(an);
    for (QLabel* c : m_fenster->anzeigelebensmittelmenge)
        c->setEnabled(an);
}

void AppController::balkenZeigen(bool an) {
    m_fenster->proteinanzeige->setVisible(an);
    m_fenster->fettanzeige->setVisible(an);
    m_fenster->khanzeige->setVisible(an);
    for (QLabel* l : m_fenster->balkenbeschriftungen)
        l->setVisible(an);
}

// Loads the food of the selected row. The clicked column decides the list the row counts in: below
// 1 the database, 1 the own foods, above that the search hits. An invalid index stands for "no
// cell clicked" and gives column -1, hence the database; awakeFromNib() and suchen() use that.
void AppController::Laden(const QModelIndex& geklickt) {
    Hauptfenster& f = *m_fenster;
    f.Tabelle->viewport()->update();
    f.loeschenknopf->setEnabled(false);
    // Read before suchtrefferWaehlen() moves the selection, so that for a hit this stays the row
    // that was clicked.
    const int zeile = ausgewaehlteZeile();
    m_geklickteSpalte = geklickt.isValid() ? geklickt.column() : -1;
    // The food on display stays as it is; an empty database is the one case that gets a message.
    if (zeile < 0) {
        if (datenbankschluessel().isEmpty())
            datenbankLeerMelden();
        return;
    }
    // Row 0 hides the bars whichever column was clicked.
    balkenZeigen(zeile != 0);

    std::optional<Geladen> wahl;
    if (m_geklickteSpalte < 1) {
        m_aktiveListe = 1;
        if (zeile < datenbankschluessel().size())
            wahl = Geladen{false, datenbankschluessel()[zeile]};
        mengeFreigeben(true);
    } else if (m_geklickteSpalte == 1) {
        f.loeschenknopf->setEnabled(true);
        m_aktiveListe = 2;
        if (zeile < m_bestand.eigeneliste().size())
            wahl = Geladen{true, m_bestand.eigeneliste()[zeile]};
        mengeFreigeben(true);
    } else {
        wahl = suchtrefferWaehlen(zeile);
        // The amount can be changed only when a hit was shown: an amount change shows the food
        // that was loaded.
        mengeFreigeben(wahl.has_value());
        // The keyboard goes on from the hit, while the selection stands on the food's own row.
        QTableView* t = f.Tabelle;
        // Making the clicked hit the current cell would scroll the table away from the food's row
        // that was just brought into view, so automatic scrolling is off for that moment. NoUpdate
        // leaves the selection on that row.
        const bool rollen = t->hasAutoScroll();
        t->setAutoScroll(false);
        t->selectionModel()->setCurrentIndex(geklickt, QItemSelectionModel::NoUpdate);
        t->setAutoScroll(rollen);
    }
    // Kept for hervorhebung(), which can't get the hit's row from the selection any more.
    m_suchzeile = m_geklickteSpalte == Lebensmitteltabelle::Such ? zeile : -1;
    if (wahl) {
        // When the row has no food in the chosen list, or the food can't be found, the former food
        // stays loaded and displayed.
        if (const Datenmodul* food = lebensmittel(*wahl)) {
            m_geladen = wahl;
            rausholen(*food);
        }
    }
    // Read after rausholen() has filled it; if nothing was loaded above, it still holds the former
    // food's values.
    const Naehrwertanzeige::Anzeigewerte& a = m_angezeigt;
    energieverteilungZeigen(Naehrwertanzeige::energieverteilung(
        a[Datenmodul::Protein], a[Datenmodul::Kh], a[Datenmodul::Fett]));
    nachDemLaden();
}

// Loads from the own foods whatever column was clicked, taking the selected row as the place in
// that list. A row beyond the list locks the amount and hides the bars, while the former values
// stay on display.
void AppController::LadeneigeneLM() {
    Hauptfenster& f = *m_fenster;
    f.loeschenknopf->setEnabled(true);
    const int zeile = ausgewaehlteZeile();
    if (zeile >= 0 && zeile < m_bestand.eigeneliste().size()) {
        mengeFreigeben(true);
        balkenZeigen(true);
        f.DatenAnsicht->setCurrentWidget(
            f.DatenAnsicht->findChild<QWidget*>(QStringLiteral("zwei")));
        m_geladen = Geladen{true, m_bestand.eigeneliste()[zeile]};
        rausholen(*m_bestand.eigenes(m_bestand.eigeneliste()[zeile]));
    } else {
        mengeFreigeben(false);
        balkenZeigen(false);
    }
    const Naehrwertanzeige::Anzeigewerte& a = m_angezeigt;
    energieverteilungZeigen(Naehrwertanzeige::energieverteilungGanzzahlig(
        a[Datenmodul::Protein], a[Datenmodul::Kh], a[Datenmodul::Fett]));
    nachDemLaden();
}

// The steps common to both ways of loading. They read what rausholen() left in m_angezeigt and in
// the fields of the marks, so they must follow it.
void AppController::nachDemLaden() {
    m_fenster->LManzahl->setText(QLocale().toString(datenbankschluessel().size()));
    joulefeldSetzen();
    kennzeichenFaerben();
    rechnen();
    relationenrechnen();
    // Taken last, when a search hit has already moved the selection to the food's own row;
    // hervorhebung() compares the current selection with it.
    m_geladeneZeile = ausgewaehlteZeile();
}

void AppController::energieverteilungZeigen(const Naehrwertanzeige::Energieverteilung& e) {
    m_energie = e;
    NahrstoffraumView* v = m_fenster->nahrview;
    v->wert1(e.kalumrprot);
    v->wert2(e.kalumrkh);
    v->wert3(e.kalumrfett);
    v->grammkreisMitProtein(e.proteingramm, e.khgramm, e.fettgramm);
}

// Fills the fields for one food at the amount of the first slider and leaves the scaled values in
// m_angezeigt for the calculations that follow. Callers must therefore have set that slider
// already.
void AppController::rausholen(const Datenmodul& r) {
    Hauptfenster& f = *m_fenster;
    const QString name = r.name().value_or(QString());
    f.feldA->setText(lokalisiert(name));
    m_angezeigterSchluessel = name;
    m_angezeigt = Naehrwertanzeige::fuerMenge(r, f.lebensmittelmenge[0]->value());

    const float kal = m_angezeigt[Datenmodul::Kal];
    f.feldB->setText(zahl(kal, Naehrwertanzeige::nachkommastellen(Datenmodul::Kal)));
    // A field is hidden at 0 and shown above; a negative value leaves it as it is.
    if (kal >= 0) {
        f.feldB->setVisible(kal > 0);
        f.feldBeinaus->setVisible(kal > 0);
        f.joulefeld->setVisible(kal > 0);
        f.joulefeldeinaus->setVisible(kal > 0);
    }
    for (size_t i = 0; i < f.naehrstofffelder.size(); ++i) {
        // The energy field is handled above, so the list of nutrient fields is shifted by one:
        // place 0 shows Feld(1), place 1 shows Feld(2).
        const auto feld = Datenmodul::Feld(i + 1);
        const float v = m_angezeigt[feld];
        f.naehrstofffelder[i]->setText(zahl(v, Naehrwertanzeige::nachkommastellen(feld)));
        if (v >= 0) {
            f.naehrstofffelder[i]->setVisible(v > 0);
            f.naehrstoffbeschriftungen[i]->setVisible(v > 0);
        }
    }
    // The bars get the food's stored values, not the scaled ones, so they stay put when the amount
    // changes.
    f.proteinanzeige->setDoubleValue(r.protein());
    f.fettanzeige->setDoubleValue(r.fett());
    f.khanzeige->setDoubleValue(r.kh());

    // A missing mark becomes an empty text, which also clears the mark of the food shown before;
    // kennzeichenFaerben() reads these texts back.
    f.uebergewichtfeld->setText(r.uebergewicht().value_or(QString()));
    f.diabetesfeld->setText(r.diabetes().value_or(QString()));
    f.gichtfeld->setText(r.gicht().value_or(QString()));
    f.hkkfeld->setText(r.hkk().value_or(QString()));
}

// Converts the displayed energy, so it has to run after rausholen() has applied the amount.
void AppController::joulefeldSetzen() {
    m_fenster->joulefeld->setText(zahl(Naehrwertanzeige::kilojoule(m_angezeigt[Datenmodul::Kal]),
                                       Naehrwertanzeige::nachkommastellen(Datenmodul::Kal)));
}

void AppController::kennzeichenFaerben() {
    Hauptfenster& f = *m_fenster;
    const std::array<QLineEdit*, Datenmodul::AnzahlKennzeichen> felder = {
        f.uebergewichtfeld, f.diabetesfeld, f.gichtfeld, f.hkkfeld};
    std::array<QString, Datenmodul::AnzahlKennzeichen> texte;
    for (size_t i = 0; i < felder.size(); ++i)
        texte[i] = felder[i]->text();
    // The colours are decided from all four texts together and come back in the order of the
    // fields, so both loops must use the same array.
    const auto farben = Naehrwertanzeige::kennzeichenfarben(texte);
    for (size_t i = 0; i < felder.size(); ++i)
        faerben(felder[i], farben[i]);
}

// Brings all sliders, number fields and captions to one amount, whichever control it came from.
void AppController::mengeZeigen(int menge) {
    Hauptfenster& f = *m_fenster;
    for (QSlider* s : f.lebensmittelmenge) {
        // Without the blocker each slider set here would report a change and start
        // wieviellebensmittel() again from within itself.
        const QSignalBlocker still(s);
        s->setValue(menge);
    }
    for (QSpinBox* feld : f.mengenfeld) {
        // A number field passes its value on to its slider, so it has to be silent here too.
        const QSignalBlocker still(feld);
        feld->setValue(menge);
    }
    const QString t = QLocale().toString(menge);
    const QString gramm = QCoreApplication::translate("Tafelrat", " gramm");
    f.anzeigelebensmittelmenge[0]->setText(
        QCoreApplication::translate("Tafelrat", "Inhaltstoffe in ") + t + gramm);
    f.anzeigelebensmittelmenge[1]->setText(
        QCoreApplication::translate("Tafelrat", "% der Zufuhr in ") + t + gramm);
    f.anzeigelebensmittelmenge[2]->setText(
        QCoreApplication::translate("Tafelrat", "BE und Relationen in ") + t + gramm);
    if (f.lebensmittelmenge[0]->value() == 1)
        for (QLabel* c : f.anzeigelebensmittelmenge)
            c->setText(QCoreApplication::translate("Tafelrat", "Inhaltstoffe in 1 gramm"));
}

// Applies a moved slider's amount to the loaded food. Before a food is loaded, the amount is shown
// and the calculations run on whatever m_angezeigt holds.
void AppController::wieviellebensmittel(QSlider* sender) {
    Hauptfenster& f = *m_fenster;
    const int menge = sender->value();
    f.sichernknopf->setEnabled(menge == 100);
    // Must come before rausholen(), which reads the first slider: if the third one moved from 100
    // to 150, the first still says 100 until this call.
    mengeZeigen(menge);
    if (m_geladen)
        if (const Datenmodul* food = lebensmittel(*m_geladen))
            rausholen(*food);
    joulefeldSetzen();
    rechnen();
    relationenrechnen();
}

// Computes the daily shares and the overall rating from the displayed values and the current
// requirements. It runs after each load and amount change and when the body values change.
void AppController::rechnen() {
    Hauptfenster& f = *m_fenster;
    Tagesbedarf::Eingabe e;
    e.kal = m_angezeigt[Datenmodul::Kal];
    // Tagesbedarf::naehrstoffe fixes the order: place i means the same nutrient in the input, in
    // the result and in the two rows of fields below.
    for (size_t i = 0; i < Tagesbedarf::anzahl; ++i)
        e.werte[i] = m_angezeigt[Tagesbedarf::naehrstoffe[i]];
    const Tagesbedarf::Ergebnis ergebnis = Tagesbedarf::rechnen(e, m_koerper.bedarfstabelle());
    for (size_t i = 0; i < Tagesbedarf::anzahl; ++i) {
        f.tagesbedarffelder[i]->setText(QLocale().toString(ergebnis.anteile[i].prozent));
        faerben(f.tagesbedarffelder[i], ergebnis.anteile[i].farbe);
        const Datenmodul::Feld feld = Tagesbedarf::naehrstoffe[i];
        f.tagesbedarfabsolut[i]->setText(
            QCoreApplication::translate("Tafelrat", "%1 von %2 %3")
                .arg(zahl(m_angezeigt[feld], Naehrwertanzeige::nachkommastellen(feld)),
                     QLocale().toString(ergebnis.anteile[i].bedarf),
                     QString::fromUtf8(Einheiten::einheit(feld))));
    }
    const Tagesbedarf::Beurteilung& b = ergebnis.beurteilung;
    // Without a new title the box keeps its old one.
    if (b.boxtitel)
        f.beurteilungbox->setTitle(lokalisiert(*b.boxtitel));
    if (b.moeglich) {
        f.gesamtbeurteilungfeld->show();
        f.gesamtbeurteilungfeld->setText(QLocale().toString(b.wert));
        faerben(f.gesamtbeurteilungfeld, b.farbe);
    } else {
        // When no rating is possible the number is hidden, so that a former food's rating doesn't
        // stay on display; the bar below is still set.
        f.gesamtbeurteilungfeld->hide();
    }
    if (b.farbcode)
        f.aview->drawaRect(*b.farbcode);
    f.aview->drawabalken(b.wert);
}

// Computes the ratios and carbohydrate units from the displayed values. An undefined ratio is
// shown as a dash, not as a number.
void AppController::relationenrechnen() {
    Hauptfenster& f = *m_fenster;
    const Naehrwertanzeige::Anzeigewerte& a = m_angezeigt;
    const Tagesbedarf::Relationen r =
        Tagesbedarf::relationenrechnen(a[Datenmodul::Na], a[Datenmodul::Ka], a[Datenmodul::Ma],
                                       a[Datenmodul::Ca], a[Datenmodul::Kh]);
    f.kanafeld->setText(relationstext(r.natriumKalium));
    relationsbalken(f.kanaview, r.natriumKalium);
    f.macafeld->setText(relationstext(r.magnesiumCalcium));
    relationsbalken(f.macaview, r.magnesiumCalcium);
    f.befeld->setText(relationstext(r.broteinheiten));
    relationsbalken(f.beview, r.broteinheiten);
    f.kaefeld->setText(zahl(r.kohlenhydrateinheiten, 2));
}

void AppController::suchfortschrittZeigen(bool laeuft) {
    // A range of 0 to 0 makes the bar a busy indicator.
    m_fenster->suchfortschritt->setRange(0, laeuft ? 0 : 1);
    m_fenster->suchfortschritt->setVisible(laeuft);
}

// Replaces the hits and then tells the table, which was given m_suchtreffer in the constructor.
// The remembered hit row is dropped, since the same row may now hold another food.
void AppController::suchtrefferZeigen(Suchtreffer treffer) {
    m_suchtreffer = std::move(treffer);
    m_suchzeile = -1;
    m_tabelle->trefferGeaendert();
}

// Runs at each change of the search text, with either the forgiving or the plain name search, both
// of which give the same kind of result.
void AppController::suchen(const QString& text) {
    suchfortschrittZeigen(true);
    Suche::Treffer t;
    if (aehnlicheSchreibweisen()) {
        // Built at the first forgiving search, and again after an own food was added or removed;
        // in between it is reused from keystroke to keystroke.
        if (!m_namensindex)
            m_namensindex = Namenssuche::bestandsindex(m_bestand);
        t = Suche::aehnlicheSuche(text, *m_namensindex, m_datenbankNamen);
    } else {
        t = Suche::namenssuche(text, m_bestand.eigeneliste(), m_datenbankNamen);
    }
    suchtrefferZeigen(std::move(t.liste));
    // The selection goes back to row 0. With direct take-over that row's database food is loaded
    // as well, as the invalid index stands for the database column.
    if (t.nichtAlleGefunden) {
        zeileWaehlen(0);
        if (m_fenster->direkteuebernahme->isChecked())
            Laden(QModelIndex());
    }
    suchfortschrittZeigen(false);
}

// Read from the settings at each search, so there is no copy in memory to keep in step. Without a
// stored value it is off.
bool AppController::aehnlicheSchreibweisen() const {
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"))
        .value(aehnlicheSchreibweisenSchluessel, false)
        .toBool();
}

void AppController::aehnlicheSchreibweisenSetzen(bool an) {
    QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"))
        .setValue(aehnlicheSchreibweisenSchluessel, an);
    // The hits on display came from the other kind of search, so the current text is searched
    // again; with an empty field they stay as they are.
    if (!m_fenster->suchfeld->text().isEmpty())
        suchen(m_fenster->suchfeld->text());
}

// Enables each criterion's controls as its box is checked. The rows of the table below must be in
// the order of the boxes in suchprofil.
void AppController::profilsteuerungAbgleichen() {
    Hauptfenster& f = *m_fenster;
    const std::array<std::vector<QWidget*>, 6> steuerung = {{
        {f.proteingroesserkleiner, f.proteineingabe},
        {f.uebergewichtprofil},
        {f.diabetesprofil},
        {f.gichtprofil},
        {f.hkkprofil},
        {f.kaloriengroesserkleiner, f.kalorieneingabe},
    }};
    for (size_t i = 0; i < steuerung.size(); ++i) {
        const Qt::CheckState zustand = f.suchprofil[i]->checkState();
        // A half-checked box decides nothing: its controls stay as they were.
        if (zustand == Qt::PartiallyChecked)
            continue;
        for (QWidget* w : steuerung[i])
            w->setEnabled(zustand == Qt::Checked);
    }
    // The marking of a threshold depends on whether its field is enabled, so it is checked again
    // after the switching.
    schwellenPruefen();
}

// Gives no value both for a blank field and for a text that is no number. The field is marked as
// invalid only while enabled, since a disabled threshold doesn't count in the search.
std::optional<float> AppController::schwelleLesen(QLineEdit* feld) {
    const QString text = feld->text();
    const std::optional<float> wert =
        text.trimmed().isEmpty() ? std::nullopt : Eigeneingabe::zahl(text);
    alsUngueltigMarkieren(feld, feld->isEnabled() && !wert);
    return wert;
}

void AppController::schwellenPruefen() {
    schwelleLesen(m_fenster->proteineingabe);
    schwelleLesen(m_fenster->kalorieneingabe);
}

// Searches by the checked criteria. A criterion counts when its control is enabled, so the
// controls are first brought in line with the boxes.
void AppController::proteinsuche() {
    Hauptfenster& f = *m_fenster;
    profilsteuerungAbgleichen();
    // A threshold that is no number would be a made-up value: the search waits for a number,
    // and the hits stay as they are.
    const std::optional<float> protein = schwelleLesen(f.proteineingabe);
    const std::optional<float> kalorien = schwelleLesen(f.kalorieneingabe);
    for (const auto& [feld, wert] :
         {std::pair(f.proteineingabe, protein), std::pair(f.kalorieneingabe, kalorien)}) {
        // The protein field is looked at first: if both thresholds are invalid, the cursor goes
        // there, with the text selected for overwriting.
        if (feld->isEnabled() && !wert) {
            feld->setFocus();
            feld->selectAll();
            return;
        }
    }
    suchfortschrittZeigen(true);
    suchtrefferZeigen({});
    Suche::Suchprofil p;
    // The 0 stands in only for a disabled threshold field, because an enabled one without a number
    // has ended the search above.
    p.protein = {f.proteingroesserkleiner->isEnabled(), f.proteingroesserkleiner->currentText(),
                 protein.value_or(0)};
    p.kalorien = {f.kaloriengroesserkleiner->isEnabled(), f.kaloriengroesserkleiner->currentText(),
                  kalorien.value_or(0)};
    // The order of the boxes here decides which mark each choice is compared with, so it must
    // agree with the order of Suchprofil's marks.
    const std::array<QComboBox*, Datenmodul::AnzahlKennzeichen> kennzeichen = {
        f.uebergewichtprofil, f.diabetesprofil, f.gichtprofil, f.hkkprofil};
    for (size_t i = 0; i < kennzeichen.size(); ++i)
        p.kennzeichen[i] = {kennzeichen[i]->isEnabled(), kennzeichen[i]->currentText()};
    Suche::Treffer t =
        Suche::profilsuche(p, m_bestand.eigeneliste(), m_bestand.eigene(), m_datenbankNamen);
    suchtrefferZeigen(std::move(t.liste));
    suchfortschrittZeigen(false);
}

// Works out the one cell to highlight. Say a hit in search row 4 loaded the food of row 120: the
// selection and m_geladeneZeile are 120, so the highlight goes to row 4 of the search column. If
// the selection then moves to row 5, 5 differs from 120 and row 5 itself is highlighted.
std::optional<Auswahlzelle::Hervorhebung> AppController::hervorhebung() const {
    int zeile = ausgewaehlteZeile();
    const int spalte = std::max(m_geklickteSpalte, 0);
    // Until the selection is moved, the chosen cell is the one the food was loaded from: for a
    // search hit that is the hit's row, not the food's own row where the selection went.
    const bool wieGeladen = zeile == m_geladeneZeile;
    if (wieGeladen && spalte == Lebensmitteltabelle::Such) {
        // No hit row is remembered after a new search, so nothing is highlighted until a cell is
        // chosen again.
        if (m_suchzeile < 0)
            return std::nullopt;
        zeile = m_suchzeile;
    }
    const std::optional<QString> eintrag = m_tabelle->eintrag(spalte, zeile);
    if (!eintrag)
        return std::nullopt;
    // For the loaded cell the name is taken from the name field; for any other row it comes from
    // the table's entry.
    const QString text = wieGeladen ? m_fenster->feldA->text() : lokalisiert(*eintrag);
    const QColor farbe =
        spalte == Lebensmitteltabelle::Name ? QColor(0, 255, 0) : QColor(255, 0, 0);
    return Auswahlzelle::Hervorhebung{spalte, zeile, text, farbe};
}

// No reason given means there is nothing to report. Otherwise the details name the file concerned,
// followed by the reason on a line of its own.
void AppController::speicherfehlerMelden(const std::optional<QString>& warum) {
    if (!warum)
        return;
    Meldung::zeigen(m_fenster,
                    {QMessageBox::Critical,
                     QCoreApplication::translate("Tafelrat", "Die eigenen Lebensmittel konnten "
                                                             "nicht gesichert werden."),
                     QStringLiteral("%1\n%2").arg(Lebensmittelbestand::eigeneDatei(), *warum),
                     {}});
}
