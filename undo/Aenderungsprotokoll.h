#pragma once

#include "Datenmodul.h"
#include "Lebensmittelspeicher.h"
#include "Tagesplan.h"

#include <QObject>

#include <functional>

class Lebensmittelbestand;
class Tagebuch;
class QUndoStack;

// Keeps a step on the undo stack for every change of the plan's day and of the own foods, from
// whichever window it came: it holds what the owners showed last, and when one announces a
// change it pushes the state before and after. The owners know nothing of it; undo and redo put
// a state back through them, and what they announce then is not recorded again. A deleted own
// food leaves the day's plan here, in the same step, so that one undo brings both back, and its
// recipe with them.
class Aenderungsprotokoll : public QObject {
    Q_OBJECT
public:
    Aenderungsprotokoll(QUndoStack& stapel, Tagesplan& plan, Lebensmittelbestand& bestand,
                        Tagebuch& tagebuch, QObject* parent = nullptr);

    // Runs a change of undo or redo: not recorded; what the owners hold afterwards is the new
    // state to compare with.
    void anwenden(const std::function<void()>& aenderung);
    // Undo or redo could not write a file.
    void speichernMelden(const QString& datei, const QString& warum);

signals:
    void speichernFehlgeschlagen(const QString& datei, const QString& warum);

private:
    void planGeaendert();
    void eigenesGeaendert(const QString& name);
    void eigenesEntfernt(const QString& name);
    void merken();
    QString name(const QString& schluessel) const;
    // What the user did to the day, as the undo entry names it.
    QString planschrittText(const QList<Planeintrag>& vorher,
                            const QList<Planeintrag>& nachher) const;

    QUndoStack& m_stapel;
    Tagesplan& m_plan;
    Lebensmittelbestand& m_bestand;
    Tagebuch& m_tagebuch;
    QDate m_tag;
    QList<Planeintrag> m_eintraege;
    Lebensmittelverzeichnis m_eigene;
    bool m_anwendend = false;
    // A day other than the one shown changed in the diary since the last step (a move to another
    // day): a step of the day shown alone would not undo it.
    bool m_andererTag = false;
};
