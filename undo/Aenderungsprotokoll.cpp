/*
 * Listens to the plan, the own foods and the diary, compares what they announce with a remembered
 * snapshot and pushes an undo command for the difference. merken() takes the snapshot at
 * construction, when another day is shown and after anwenden(); the handlers bring it up to date
 * themselves when they record a change. Commands reach the stack after their change has happened.
 * While a command runs through anwenden(), a shared flag makes the handlers return at once, so
 * undo and redo record nothing.
 */
#include "Aenderungsprotokoll.h"

#include "Lebensmittelbestand.h"
#include "Lokalisierung.h"
#include "Schritte.h"
#include "Tagebuch.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace {

// An entry as the user sees it: the diary's id is not part of it, as undo makes new ones.
bool gleich(const Planeintrag& eins, const Planeintrag& zwei) {
    return eins.schluessel == zwei.schluessel && eins.menge == zwei.menge &&
           eins.mahlzeit == zwei.mahlzeit && eins.portion == zwei.portion;
}

bool gleich(const QList<Planeintrag>& eins, const QList<Planeintrag>& zwei) {
    // With both ends given, lists of different length are unequal; position counts too, so a mere
    // reordering is a change.
    return std::equal(eins.cbegin(), eins.cend(), zwei.cbegin(), zwei.cend(),
                      [](const Planeintrag& a, const Planeintrag& b) { return gleich(a, b); });
}

// Returns the first entry with the key, or null. The pointer leads into liste and holds only while
// that list lives unchanged.
const Planeintrag* finden(const QList<Planeintrag>& liste, const QString& schluessel) {
    const auto it = std::find_if(liste.cbegin(), liste.cend(),
                                 [&](const Planeintrag& e) { return e.schluessel == schluessel; });
    return it == liste.cend() ? nullptr : &*it;
}

// The keys of eins that zwei does not hold.
QStringList ohne(const QList<Planeintrag>& eins, const QList<Planeintrag>& zwei) {
    // Compares keys alone, so an entry whose amount or meal changed does not appear here.
    QStringList schluessel;
    for (const Planeintrag& e : eins)
        if (!finden(zwei, e.schluessel))
            schluessel << e.schluessel;
    return schluessel;
}

} // namespace

Aenderungsprotokoll::Aenderungsprotokoll(QUndoStack& stapel, Tagesplan& plan,
                                         Lebensmittelbestand& bestand, Tagebuch& tagebuch,
                                         QObject* parent)
    : QObject(parent), m_stapel(stapel), m_plan(plan), m_bestand(bestand), m_tagebuch(tagebuch) {
    // The snapshot has to exist before the first signal arrives, as the handlers compare against
    // it.
    merken();
    connect(&m_plan, &Tagesplan::eintraegeGeaendert, this, &Aenderungsprotokoll::planGeaendert);
    connect(&m_plan, &Tagesplan::mengeGeaendert, this, &Aenderungsprotokoll::planGeaendert);
    connect(&m_plan, &Tagesplan::tagGewechselt, this, &Aenderungsprotokoll::merken);
    connect(&m_bestand, &Lebensmittelbestand::eigenesGeaendert, this,
            &Aenderungsprotokoll::eigenesGeaendert);
    connect(&m_bestand, &Lebensmittelbestand::eigenesEntfernt, this,
            &Aenderungsprotokoll::eigenesEntfernt);
    connect(&tagebuch, &Tagebuch::geaendert, this, [this](QDate tag) {
        if (m_anwendend || tag == m_plan.tag() || m_andererTag)
            return;
        // Only a change made together with one of the day shown matters.
        m_andererTag = true;
        // The zero timer fires once control returns to the event loop. Until then, a change of the
        // day shown finds the flag set and counts as part of the same action.
        QTimer::singleShot(0, this, [this] { m_andererTag = false; });
    });
}

// The closing merken() makes the restored state the new basis; without it the next change would be
// compared with the state before the undo. Calls must not be nested, as the inner one would drop
// the flag while the outer change still runs.
void Aenderungsprotokoll::anwenden(const std::function<void()>& aenderung) {
    m_anwendend = true;
    aenderung();
    m_anwendend = false;
    merken();
}

void Aenderungsprotokoll::speichernMelden(const QString& datei, const QString& warum) {
    emit speichernFehlgeschlagen(datei, warum);
}

void Aenderungsprotokoll::merken() {
    m_tag = m_plan.tag();
    m_eintraege = m_plan.eintraege();
    m_eigene = m_bestand.eigene();
}

void Aenderungsprotokoll::planGeaendert() {
    if (m_anwendend)
        return;
    // Read and cleared in one go, so the flag is used up even when one of the returns below is
    // taken.
    const bool andererTag = std::exchange(m_andererTag, false);
    // Another day shown is no change of the entries.
    if (m_plan.tag() != m_tag) {
        // Day and entries are replaced together, so it does not matter whether this signal or
        // tagGewechselt comes first.
        merken();
        return;
    }
    const QList<Planeintrag> vorher = m_eintraege;
    m_eintraege = m_plan.eintraege();
    // Both plan signals lead here; if one change sends both, the second finds equal lists and adds
    // no further step.
    if (gleich(vorher, m_eintraege))
        return;
    if (andererTag) {
        // Entries went to another day too: the day shown alone cannot bring them back, and the
        // steps before no longer describe the diary.
        m_stapel.clear();
        return;
    }
    m_stapel.push(new Planschritt(*this, m_plan, m_tag, vorher, m_eintraege,
                                  planschrittText(vorher, m_eintraege)));
}

void Aenderungsprotokoll::eigenesGeaendert(const QString& name) {
    if (m_anwendend)
        return;
    // Stays empty when the snapshot does not know the food, which marks it as new: undoing the
    // step then deletes it instead of restoring a record.
    std::optional<Datenmodul> vorher;
    if (const auto it = m_eigene.constFind(name); it != m_eigene.cend())
        vorher = *it;
    const Datenmodul* nachher = m_bestand.eigenes(name);
    if (!nachher)
        return;
    m_eigene.insert(name, *nachher);
    m_stapel.push(new Eigenesschritt(
        *this, m_bestand, name, vorher, *nachher,
        QCoreApplication::translate("Tafelrat", "Eigenes Lebensmittel %1 sichern")
            .arg(lokalisiert(nachher->name().value_or(name)))));
}

void Aenderungsprotokoll::eigenesEntfernt(const QString& name) {
    if (m_anwendend)
        return;
    const auto it = m_eigene.constFind(name);
    if (it == m_eigene.cend())
        return;
    // Copied before the removal, which ends the life of the record the iterator points to.
    const Datenmodul vorher = *it;
    m_eigene.remove(name);
    // The macro joins the steps into one for the user. Undo runs them backwards: the plan's entry
    // first, then the food, then its recipe, so the recipe returns when its food is there again.
    m_stapel.beginMacro(QCoreApplication::translate("Tafelrat", "Eigenes Lebensmittel %1 löschen")
                            .arg(lokalisiert(vorher.name().value_or(name))));
    // Connected before the recipes, this sees the food's recipe before it goes with the food.
    if (auto rezept = m_tagebuch.rezept(name))
        m_stapel.push(new Rezeptschritt(*this, m_tagebuch, std::move(*rezept)));
    m_stapel.push(new Eigenesschritt(*this, m_bestand, name, vorher, std::nullopt, QString()));
    // Its entry leaves the day shown; that change is recorded inside the same step.
    m_plan.lebensmittelEntfernen(name);
    // Closed only after the plan has dropped the food, or that change would land on the stack as a
    // separate step.
    m_stapel.endMacro();
}

// Asks the stock first, then the snapshot, and falls back to the key itself.
QString Aenderungsprotokoll::name(const QString& schluessel) const {
    const Datenmodul* lebensmittel = m_bestand.lebensmittel(schluessel);
    if (!lebensmittel)
        if (const auto it = m_eigene.constFind(schluessel); it != m_eigene.cend())
            lebensmittel = &*it;
    return lebensmittel ? lokalisiert(lebensmittel->name().value_or(schluessel)) : schluessel;
}

// Goes from the narrowest description to the widest. If one food goes from 100 to 150 in the same
// meal, neu and weg are empty, anders holds its key and nurMenge stays true, which gives "Menge
// von %1 ändern".
QString Aenderungsprotokoll::planschrittText(const QList<Planeintrag>& vorher,
                                             const QList<Planeintrag>& nachher) const {
    const QStringList neu = ohne(nachher, vorher);
    const QStringList weg = ohne(vorher, nachher);
    if (neu.size() == 1 && weg.isEmpty())
        return QCoreApplication::translate("Tafelrat", "%1 hinzufügen").arg(name(neu.front()));
    if (weg.size() == 1 && neu.isEmpty())
        return QCoreApplication::translate("Tafelrat", "%1 entfernen").arg(name(weg.front()));
    if (neu.isEmpty() && weg.isEmpty()) {
        QStringList anders;
        bool nurMenge = true;
        for (const Planeintrag& e : nachher) {
            const Planeintrag* frueher = finden(vorher, e.schluessel);
            if (frueher && !gleich(*frueher, e)) {
                anders << e.schluessel;
                // Only a different meal clears this; a different portion still counts as a change
                // of amount.
                nurMenge = nurMenge && frueher->mahlzeit == e.mahlzeit;
            }
        }
        if (anders.size() == 1 && nurMenge)
            return QCoreApplication::translate("Tafelrat", "Menge von %1 ändern")
                .arg(name(anders.front()));
        if (anders.size() == 1)
            return QCoreApplication::translate("Tafelrat", "%1 verschieben")
                .arg(name(anders.front()));
        if (anders.isEmpty())
            return QCoreApplication::translate("Tafelrat", "Reihenfolge ändern");
    }
    if (weg.isEmpty())
        return QCoreApplication::translate("Tafelrat", "Einträge hinzufügen");
    if (neu.isEmpty())
        return QCoreApplication::translate("Tafelrat", "Einträge entfernen");
    // Keys have both come and gone, as when one food is replaced by another.
    return QCoreApplication::translate("Tafelrat", "Tagesplan ändern");
}
