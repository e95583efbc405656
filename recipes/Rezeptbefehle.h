#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Lebensmittelbestand;
class Rezeptbuch;
class Tagebuch;
class Tagesplan;
class QAction;
class QDialog;
class QWidget;

// The commands "Als Rezept speichern …", "Rezept öffnen …" and "Portion festlegen …", as actions
// that work from every window of the program, and the dialogs they open.
class Rezeptbefehle : public QObject {
    Q_OBJECT
public:
    // The rows of the plan's table that are selected; none when nothing is.
    using Planauswahl = std::function<QList<int>()>;
    // The key of the food the main window shows; empty while it shows none.
    using AngezeigtesLebensmittel = std::function<QString()>;

    Rezeptbefehle(Rezeptbuch& rezeptbuch, Tagebuch& tagebuch, Lebensmittelbestand& bestand,
                  Tagesplan& plan, QWidget* hauptfenster, QObject* parent = nullptr);

    void setPlanauswahl(Planauswahl auswahl) { m_planauswahl = std::move(auswahl); }
    void setAngezeigtesLebensmittel(AngezeigtesLebensmittel angezeigt) {
        m_angezeigt = std::move(angezeigt);
    }

    QAction* alsRezeptSpeichernAktion() const { return m_alsRezeptSpeichern; }
    QAction* rezeptOeffnenAktion() const { return m_rezeptOeffnen; }
    QAction* portionFestlegenAktion() const { return m_portionFestlegen; }

    // The selected entries of the plan, else all of them, in a new recipe's dialog.
    void alsRezeptSpeichern();
    // The list of recipes; the one chosen in its dialog.
    void rezeptOeffnen();
    void rezeptBearbeiten(const QString& name);
    // The portions of the food shown in the main window.
    void portionFestlegen();

private:
    QWidget* dialogfenster() const;
    void zeigen(QDialog* dialog);

    Rezeptbuch& m_rezeptbuch;
    Tagebuch& m_tagebuch;
    Lebensmittelbestand& m_bestand;
    Tagesplan& m_plan;
    QPointer<QWidget> m_hauptfenster;
    Planauswahl m_planauswahl;
    AngezeigtesLebensmittel m_angezeigt;
    QAction* m_alsRezeptSpeichern;
    QAction* m_rezeptOeffnen;
    QAction* m_portionFestlegen;
};
