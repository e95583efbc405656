/*
 * Gives diary tests a filled diary to work on: construction points the data and configuration
 * folders at a temporary directory, sets three foods, opens the diary and writes a constant table
 * of entries into it. Tests then act through the owners or the menu bar, find actions and windows
 * by object name, and read the collected message texts. Expected evaluations are computed from the
 * constant table, not from the diary, so they do not follow changes a test makes to the entries. A
 * QApplication must exist before the fixture, because it holds a main window.
 */
#pragma once

#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Meldung.h"
#include "Tagebuch.h"
#include "Tagebuchmodul.h"
#include "Testlebensmittel.h"
#include "Uebersichtsrechnung.h"
#include "Zeitraum.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

// The diary's owners in a temporary home, with a few foods and entries on three days of the
// current week in two meals, and a main window whose menus carry the diary's entries.
struct Tagebuchfixture {
    // Declared first and so destroyed last: the diary's file lies in here, and the diary is gone
    // before the directory is removed.
    QTemporaryDir home;
    std::unique_ptr<Tagebuch> tagebuch;
    Lebensmittelbestand lebensmittel;
    Koerperwerte koerper;
    // Built from the three members above; standing below them, it is destroyed before them.
    std::unique_ptr<Tagebuchmodul> modul;
    QMainWindow hauptfenster;
    QStringList meldungen;
    // Fixed once at construction. If today is Thursday, 7 March 2024, this is 4 March, and the
    // entries fall on 4, 6 and 10 March.
    const QDate montag = zeitraumVon(Zeitraumart::Woche, QDate::currentDate()).von;

    struct Eintrag {
        int tag; // after Monday
        Mahlzeit mahlzeit;
        const char* lebensmittel;
        float menge;
    };
    // The last entry names a food that the constructor does not put into the food table, so day 6
    // includes a lookup of an unknown name.
    static constexpr Eintrag eintraege[] = {
        {0, Mahlzeit::Fruehstueck, "Brot", 120},       {0, Mahlzeit::Abendessen, "Lachs", 150},
        {0, Mahlzeit::Abendessen, "=Apfel", 200},      {2, Mahlzeit::Fruehstueck, "Brot", 60},
        {2, Mahlzeit::Fruehstueck, "Lachs", 300},      {6, Mahlzeit::Mittagessen, "=Apfel", 400},
        {6, Mahlzeit::Abendessen, "Verschwunden", 90},
    };

    Tagebuchfixture() {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        // Every message is answered with 0 at once and its text kept, so a test can check what was
        // said.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& inhalt) {
            meldungen << inhalt.text;
            return 0;
        });
        Lebensmittelverzeichnis db;
        db.insert("Brot", testlebensmittel("Brot",
                                           {{Datenmodul::Kal, 250},
                                            {Datenmodul::Protein, 9},
                                            {Datenmodul::Kh, 48},
                                            {Datenmodul::Fett, 1.5f},
                                            {Datenmodul::Bs, 7},
                                            {Datenmodul::Fe, 2.1f}},
                                           {"+", "0", "0", "+"}));
        db.insert("Lachs", testlebensmittel("Lachs",
                                            {{Datenmodul::Kal, 200},
                                             {Datenmodul::Protein, 20},
                                             {Datenmodul::Fett, 13},
                                             {Datenmodul::Chol, 50},
                                             {Datenmodul::Vita, 15}},
                                            {"0", "+", "-", "+"}));
        // A name a spreadsheet would take for a formula.
        db.insert("=Apfel", testlebensmittel("=Apfel",
                                             {{Datenmodul::Kal, 52},
                                              {Datenmodul::Kh, 12},
                                              {Datenmodul::Vitc, 12},
                                              {Datenmodul::Ka, 120}},
                                             {"+", "+", "+", "+"}));
        lebensmittel.setzen(db);
        oeffnen();
        // Position -1 appends, so a meal keeps the order of the table: on day 0 the evening holds
        // Lachs, then =Apfel.
        for (const Eintrag& e : eintraege)
            QVERIFY(!tagebuch
                         ->einfuegen(montag.addDays(e.tag), e.mahlzeit, -1,
                                     QString::fromUtf8(e.lebensmittel), e.menge)
                         .fehler);
    }
    // The answer function writes into this fixture's list, so it must be taken back before the
    // members go.
    ~Tagebuchfixture() { Meldung::setAntwortgeber({}); }

    // As at a start of the program: the diary read anew, the windows made anew.
    void oeffnen() {
        // The module goes before the diary it was built on, and the old diary goes before a new
        // one opens the same file. Pointers a test took from either are invalid after this call.
        modul.reset();
        tagebuch.reset();
        tagebuch = std::make_unique<Tagebuch>(home.filePath("tagebuch.sqlite"));
        QVERIFY(!tagebuch->oeffnen());
        modul = std::make_unique<Tagebuchmodul>(*tagebuch, lebensmittel, koerper);
        qDeleteAll(hauptfenster.menuBar()->findChildren<QMenu*>());
        tagebuchInsMenue(hauptfenster.menuBar(), *modul);
    }

    QAction* aktion(const char* name) {
        return hauptfenster.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
    }

    // The plan's evaluation of the fixture's entries of one day, found by its own lookup.
    Planbewertung::Ergebnis tagesbewertung(int tag) const {
        // Day 0 gives Brot 120, Lachs 150 and =Apfel 200, whatever the meal; a day without entries
        // gives an empty plan.
        std::vector<QString> namen;
        std::vector<float> mengen;
        for (const Eintrag& e : eintraege)
            if (e.tag == tag) {
                namen.push_back(QString::fromUtf8(e.lebensmittel));
                mengen.push_back(e.menge);
            }
        return bewertung(namen, mengen);
    }
    // The two lists run in parallel: mengen needs at least as many values as namen. The target is
    // asked for anew on each call, so a change to koerper counts.
    Planbewertung::Ergebnis bewertung(const std::vector<QString>& namen,
                                      const std::vector<float>& mengen) const {
        std::vector<Planeintrag> plan;
        for (size_t i = 0; i < namen.size(); ++i)
            plan.push_back(Planeintrag{namen[i], mengen[i]});
        return Planbewertung::bewerten(
            plan, [this](const QString& k) { return lebensmittel.lebensmittel(k); },
            koerper.ziel());
    }

    // Hidden windows stay in the list of top-level widgets, so a window counts only while visible;
    // nullptr means that none with this name and type is shown.
    template <typename T> static T* fenster(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                if (auto* t = qobject_cast<T*>(w))
                    return t;
        return nullptr;
    }
};
