#pragma once

#include "Datenmodul.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QUndoCommand>

#include <optional>

class Aenderungsprotokoll;
class Lebensmittelbestand;

// A change of one day of the plan: the day's entries before and after. Pushed once the change is
// made, so its first redo does nothing.
class Planschritt : public QUndoCommand {
public:
    Planschritt(Aenderungsprotokoll& protokoll, Tagesplan& plan, QDate tag,
                QList<Planeintrag> vorher, QList<Planeintrag> nachher, const QString& text,
                QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    Aenderungsprotokoll& m_protokoll;
    Tagesplan& m_plan;
    QDate m_tag;
    QList<Planeintrag> m_vorher;
    QList<Planeintrag> m_nachher;
    bool m_gemacht = true;
};

// An own food saved or deleted: its record before and after, none where it did not exist.
class Eigenesschritt : public QUndoCommand {
public:
    Eigenesschritt(Aenderungsprotokoll& protokoll, Lebensmittelbestand& bestand, QString name,
                   std::optional<Datenmodul> vorher, std::optional<Datenmodul> nachher,
                   const QString& text, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void setzen(const std::optional<Datenmodul>& stand);

    Aenderungsprotokoll& m_protokoll;
    Lebensmittelbestand& m_bestand;
    QString m_name;
    std::optional<Datenmodul> m_vorher;
    std::optional<Datenmodul> m_nachher;
    bool m_gemacht = true;
};

// A recipe the deletion of its own food took along: undo puts it back; the deletion done again
// takes it again.
class Rezeptschritt : public QUndoCommand {
public:
    Rezeptschritt(Aenderungsprotokoll& protokoll, Tagebuch& tagebuch, Tagebuch::Rezept rezept,
                  QUndoCommand* parent = nullptr);
    void undo() override;

private:
    Aenderungsprotokoll& m_protokoll;
    Tagebuch& m_tagebuch;
    Tagebuch::Rezept m_rezept;
};
