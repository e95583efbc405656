#pragma once

#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QList>
#include <QObject>

#include <memory>

class AnthroController;
class AppController;
class Planmodul;
class Programmmenue;
class Tagebuchmodul;

// The program's pieces, made once and wired together: the owners of the foods, the body values
// and the day's plan, and the windows that show them. Tests make one as the program does.
class Programm : public QObject {
    Q_OBJECT
public:
    explicit Programm(QObject* parent = nullptr);
    ~Programm() override;

    // Shows the main window and then, once, what could not be read at start.
    void zeigen();

    Lebensmittelbestand& lebensmittel() { return m_lebensmittel; }
    Koerperwerte& koerperwerte() { return m_koerperwerte; }
    Tagesplan& tagesplan() { return m_tagesplan; }
    Tagebuch& tagebuch() { return m_tagebuch; }
    Tagebuchmodul& tagebuchmodul() { return *m_tagebuchmodul; }
    AppController& browser() { return *m_browser; }
    Planmodul& planmodul() { return *m_planmodul; }
    AnthroController& rechner() { return *m_rechner; }

private:
    void drucken();

    Lebensmittelbestand m_lebensmittel;
    Koerperwerte m_koerperwerte;
    Tagesplan m_tagesplan;
    Tagebuch m_tagebuch;
    std::unique_ptr<AppController> m_browser;
    std::unique_ptr<Programmmenue> m_menue;
    std::unique_ptr<Planmodul> m_planmodul;
    std::unique_ptr<AnthroController> m_rechner;
    std::unique_ptr<Tagebuchmodul> m_tagebuchmodul;
    // Told once the main window is up: stores that could not be read.
    QList<QString> m_startmeldungen;
};
