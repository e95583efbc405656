/*
 * Carries out undo and redo for plan days, own foods and recipes by putting stored states back
 * through their owners. Each change runs inside anwenden(), so the signals it causes are not
 * recorded as new steps.
 */
#include "Schritte.h"

#include "Aenderungsprotokoll.h"
#include "Lebensmittelbestand.h"

#include <utility>

Planschritt::Planschritt(Aenderungsprotokoll& protokoll, Tagesplan& plan, QDate tag,
                         QList<Planeintrag> vorher, QList<Planeintrag> nachher, const QString& text,
                         QUndoCommand* parent)
    : QUndoCommand(text, parent), m_protokoll(protokoll), m_plan(plan), m_tag(tag),
      m_vorher(std::move(vorher)), m_nachher(std::move(nachher)) {}

void Planschritt::undo() {
    // Passes the step's own day, not the one currently shown, so the entries return to where they
    // were changed.
    m_protokoll.anwenden([this] { m_plan.tagSetzen(m_tag, m_vorher); });
}

void Planschritt::redo() {
    // QUndoStack::push() calls redo() at once, although the change is already made. The flag
    // starts true, swallows that one call and lets later ones through.
    if (std::exchange(m_gemacht, false))
        return;
    m_protokoll.anwenden([this] { m_plan.tagSetzen(m_tag, m_nachher); });
}

Eigenesschritt::Eigenesschritt(Aenderungsprotokoll& protokoll, Lebensmittelbestand& bestand,
                               QString name, std::optional<Datenmodul> vorher,
                               std::optional<Datenmodul> nachher, const QString& text,
                               QUndoCommand* parent)
    : QUndoCommand(text, parent), m_protokoll(protokoll), m_bestand(bestand),
      m_name(std::move(name)), m_vorher(std::move(vorher)), m_nachher(std::move(nachher)) {}

void Eigenesschritt::undo() {
    setzen(m_vorher);
}

void Eigenesschritt::redo() {
    if (std::exchange(m_gemacht, false))
        return;
    setzen(m_nachher);
}

// A record is saved, an empty one means delete: undoing the creation of a food passes the empty
// m_vorher and removes it.
void Eigenesschritt::setzen(const std::optional<Datenmodul>& stand) {
    m_protokoll.anwenden([&] {
        // The food is in memory either way; a file that could not be written is told.
        const auto fehler =
            stand ? m_bestand.eigenesSichern(*stand) : m_bestand.eigenesLoeschen(m_name);
        if (fehler)
            m_protokoll.speichernMelden(Lebensmittelbestand::eigeneDatei(), *fehler);
    });
}

Rezeptschritt::Rezeptschritt(Aenderungsprotokoll& protokoll, Tagebuch& tagebuch,
                             Tagebuch::Rezept rezept, QUndoCommand* parent)
    : QUndoCommand(parent), m_protokoll(protokoll), m_tagebuch(tagebuch),
      m_rezept(std::move(rezept)) {}

// Needs no redo of its own, as the food's step in the same macro repeats the deletion.
void Rezeptschritt::undo() {
    m_protokoll.anwenden([this] {
        if (const auto fehler = m_tagebuch.rezeptSetzen(m_rezept))
            m_protokoll.speichernMelden(m_tagebuch.pfad(), *fehler);
    });
}
