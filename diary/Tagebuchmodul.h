#pragma once

#include "Tagebuchquellen.h"

#include <QObject>
#include <QPointer>

class Exportdialog;
class QAction;
class QMenuBar;
class QWidget;
class Uebersichtsfenster;

// The diary's windows: the overview, made at first use, and the export dialog.
class Tagebuchmodul : public QObject {
    Q_OBJECT
public:
    Tagebuchmodul(Tagebuch& tagebuch, const Lebensmittelbestand& lebensmittel,
                  const Koerperwerte& koerper, QObject* parent = nullptr);
    ~Tagebuchmodul() override;

    void uebersichtZeigen();
    // Opens the export dialog (not modal to the program, modal to its window) and gives it.
    Exportdialog* exportieren(QWidget* fenster);

private:
    Tagebuchquellen m_quellen;
    QPointer<Uebersichtsfenster> m_uebersicht;
};

// Puts "Übersicht" into the menu bar's "Fenster" menu (object name "fenstermenue") and
// "Exportieren …" into its "Datei" menu ("dateimenue"), before the separator above "Beenden"'s
// group; a menu that is not there is added.
void tagebuchInsMenue(QMenuBar* leiste, Tagebuchmodul& tagebuch);
