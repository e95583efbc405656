#pragma once

#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QList>
#include <QObject>
#include <QUndoStack>

#include <memory>

class Aenderungsprotokoll;
class AnthroController;
class AppController;
class Planmodul;
class Programmmenue;
class Tagebuchmodul;
class Rezeptbefehle;
class Rezeptbuch;

// The program's pieces, made once and wired together: the owners of the foods, the body values
// and the day's plan, and the windows that show them. Tests make one as the program does.
class Programm : public QObject {
    Q_OBJECT
public:
    explicit Programm(QObject* parent = nullptr);
    ~Programm() override;

    // Shows the main window.
    void zeigen();

    Lebensmittelbestand& lebensmittel() { return m_lebensmittel; }
    Koerperwerte& koerperwerte() { return m_koerperwerte; }
    Tagesplan& tagesplan() { return m_tagesplan; }
    Tagebuch& tagebuch() { return m_tagebuch; }
    Tagebuchmodul& tagebuchmodul() { return *m_tagebuchmodul; }
    AppController& browser() { return *m_browser; }
    Programmmenue& menue() { return *m_menue; }
    Planmodul& planmodul() { return *m_planmodul; }
    AnthroController& rechner() { return *m_rechner; }
    Rezeptbuch& rezeptbuch() { return *m_rezeptbuch; }
    Rezeptbefehle& rezeptbefehle() { return *m_rezeptbefehle; }
    QUndoStack& schritte() { return m_schritte; }

private:
    void drucken();
    void rezepteEinrichten();
    // The rows of the plan window's table that are selected; none while it is not made.
    QList<int> planauswahl() const;

    Lebensmittelbestand m_lebensmittel;
    Koerperwerte m_koerperwerte;
    Tagebuch m_tagebuch;
    Tagesplan m_tagesplan;
    // Every change of the plan's days and of the own foods, for undo and redo.
    QUndoStack m_schritte;
    std::unique_ptr<Aenderungsprotokoll> m_protokoll;
    std::unique_ptr<AppController> m_browser;
    std::unique_ptr<Programmmenue> m_menue;
    std::unique_ptr<Planmodul> m_planmodul;
    std::unique_ptr<AnthroController> m_rechner;
    std::unique_ptr<Tagebuchmodul> m_tagebuchmodul;
    std::unique_ptr<Rezeptbuch> m_rezeptbuch;
    std::unique_ptr<Rezeptbefehle> m_rezeptbefehle;
};
