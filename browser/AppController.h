#pragma once

#include "Auswahlzelle.h"
#include "Datenmodul.h"
#include "Eigeneingabe.h"
#include "Meldung.h"
#include "Naehrwertanzeige.h"
#include "Namensindex.h"
#include "Suche.h"
#include "Suchtreffer.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class Hauptfenster;
class Koerperwerte;
class Lebensmittelbestand;
class Lebensmitteltabelle;
class Tagesplan;
class QLineEdit;
class QModelIndex;
class QSlider;
class Toolbaranpassung;
class Werkzeugleiste;

// The food browser: the main window, its start sequence, the searches and the nutrient display.
// Shows the foods of the Lebensmittelbestand and sends own-food edits to it; hands foods to the
// day's plan. The arithmetic lives in Naehrwertanzeige, Tagesbedarf and Suche; this class moves
// values between them and the widgets.
class AppController : public QObject {
    Q_OBJECT
public:
    AppController(Lebensmittelbestand& bestand, Tagesplan& plan, const Koerperwerte& koerper,
                  QObject* parent = nullptr);
    ~AppController() override;

    Hauptfenster* fenster() const { return m_fenster; }
    Lebensmitteltabelle* tabelle() const { return m_tabelle; }

    // Shows the next page of the display: "eins" → "zwei" → … → "fünf" → "eins".
    void Ansichtdurchwechseln();

    // Loads the food of the table's selected row in the clicked column; an invalid index stands
    // for no click and loads from the database column.
    void Laden(const QModelIndex& geklickt);
    // Loads the own food at the table's selected row.
    void LadeneigeneLM();
    // Fills the display from a record for the current amount.
    void rausholen(const Datenmodul& r);
    // The action of all three amount sliders.
    void wieviellebensmittel(QSlider* sender);
    // Shows an amount on the three sliders, their number fields and captions, and loads nothing.
    void mengeZeigen(int gramm);
    // Name search with the search field's text; profile search with the profile controls.
    void suchen(const QString& text);
    void proteinsuche();
    // Daily-need comparison and relations of the values shown.
    void rechnen();
    void relationenrechnen();

    // Own-food editor: opens the input sheet; deletes the shown own food after asking.
    void Fenster();
    void LoescheneigeneLM();
    void Fensterschliessen();
    // Takes the input sheet's values into the display at 100 g, saves them as an own food and
    // shows it.
    void umschreibenDerEingabeFelder();
    // Saves the display as an own food. Returns false, after telling the user, when the display
    // holds no name or a field no number.
    bool SicherneigeneLM();
    // The own food the display stands for, or why it stands for none.
    Eigeneingabe::Ergebnis eintragen() const;
    // Opens or closes the save box, in which every display field shows and can be corrected.
    void SichernFensterAuf();
    // Prints the display page as shown.
    void drucken();

    // The toolbar, built at start in the arrangement the user saved, else the default one.
    void setUpToolbar();
    // Opens the toolbar's customisation dialog.
    void runToolbarCustomizationPalette();
    Werkzeugleiste* werkzeugleiste() const { return m_werkzeugleiste; }

    // Asks for the plan window.
    void Planmoduloeffnen();
    // The preference "Ähnliche Schreibweisen finden": the name search forgives and ranks as the
    // plan's add field does. Kept in the preferences; a change searches again.
    bool aehnlicheSchreibweisen() const;
    void aehnlicheSchreibweisenSetzen(bool an);
    // Hands the food shown to the plan, once for each list it stands in.
    void toolbarlebensmittelweitergabe();

    // The shown values, unrounded, for the amount shown.
    const Naehrwertanzeige::Anzeigewerte& angezeigt() const { return m_angezeigt; }
    // The table cell drawn as chosen, if any.
    std::optional<Auswahlzelle::Hervorhebung> hervorhebung() const;
    // The last search's hits: angezeigt(i) is the text each is listed under, schluessel(i) its key.
    const Suchtreffer& suchtreffer() const { return m_suchtreffer; }
    // The column of the last load's click: 0 "name", 1 "eigen", 2 "such", -1 for no click.
    int geklickteSpalte() const { return m_geklickteSpalte; }
    // The list the shown food was loaded from: 0 none yet, 1 the database, 2 the own foods.
    int aktiveListe() const { return m_aktiveListe; }
    // The energy split last given to the nutrient circle.
    const Naehrwertanzeige::Energieverteilung& energieverteilung() const { return m_energie; }
    // The key of the food shown.
    const QString& angezeigterSchluessel() const { return m_angezeigterSchluessel; }

protected:
    // Return or Enter on a cell of the food table is the keyboard's click on it.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

signals:
    // The user asked for the plan window.
    void planfensterGewuenscht();

private:
    // The food the display shows, so that an amount change shows it again.
    struct Geladen {
        bool eigenes = false;
        QString schluessel;
    };

    void init();
    void awakeFromNib();
    void verbinden();
    void editorVerbinden();
    void windowWillClose();
    void startmeldungen();
    void datenbankLeerMelden();

    int ausgewaehlteZeile() const;
    void zeileWaehlen(int zeile);
    const Datenmodul* lebensmittel(const Geladen& g) const;
    // Selects the rows matching the search hit at a row; returns the food to show, if any.
    std::optional<Geladen> suchtrefferWaehlen(int zeile);
    void mengeFreigeben(bool an);
    void balkenZeigen(bool an);
    void energieverteilungZeigen(const Naehrwertanzeige::Energieverteilung& e);
    void nachDemLaden();
    void joulefeldSetzen();
    void kennzeichenFaerben();
    void profilsteuerungAbgleichen();
    // The threshold of an enabled profile field, or none when its text is no number; a field
    // that holds none is marked (colour and tooltip) until it does.
    std::optional<float> schwelleLesen(QLineEdit* feld);
    void schwellenPruefen();
    void suchtrefferZeigen(Suchtreffer treffer);
    void suchfortschrittZeigen(bool laeuft);
    void toolbarBefehl(const QString& kennung);
    // Writes an own food or removes it through the food store; a failed write is told with the
    // file and the reason.
    void eigenesSichern(const Datenmodul& lebensmittel);
    void eigenesLoeschen(const QString& name);
    void speicherfehlerMelden(const std::optional<QString>& warum);
    void eigeneListeNeuLaden();

    const QStringList& datenbankschluessel() const;

    Lebensmittelbestand& m_bestand;
    Tagesplan& m_plan;
    // The daily needs the shares are of follow the person's reference values.
    const Koerperwerte& m_koerper;
    Hauptfenster* m_fenster = nullptr;
    Lebensmitteltabelle* m_tabelle = nullptr;
    QList<Meldung::Inhalt> m_startmeldungen; // shown once the window is up
    // Array with the shown names, looked up once for the name search.
    Suche::Namensliste m_datenbankNamen;
    // The forgiving search's index, made at its first use and again after an own food came or
    // went.
    std::optional<Namenssuche::Namensindex> m_namensindex;
    Naehrwertanzeige::Anzeigewerte m_angezeigt;
    std::optional<Geladen> m_geladen;
    // The selected row when the display was last loaded; the chosen cell shows the food's name
    // only there, not after the selection was moved with the keyboard.
    int m_geladeneZeile = -1;
    // The row of the search hit clicked for the last load, where its cell is drawn as chosen
    // while the selection stands on the food's own row; -1 when the load came from elsewhere or
    // the hits changed since.
    int m_suchzeile = -1;
    QPointer<Toolbaranpassung> m_anpassung;
    Werkzeugleiste* m_werkzeugleiste = nullptr;
    Suchtreffer m_suchtreffer;
    int m_geklickteSpalte = 0;
    int m_aktiveListe = 0;
    // The own-food save box is open.
    bool m_sichernBoxOffen = false;
    // The key of the food shown.
    QString m_angezeigterSchluessel;
    Naehrwertanzeige::Energieverteilung m_energie;
};
