/*
 * Checks, saves and recomputes recipes, each of which exists twice: as a recipe in the diary and
 * as an own food of the same name in the stock. sichern takes a recipe through its checks and
 * berechnen, writes both halves and then has haltendeNachziehen renew the recipes that haltende
 * finds. Changes made elsewhere come in through the two signals of the stock. Since berechnen
 * reads ingredients from the stock, a held recipe's food must be saved before its holders are
 * computed.
 */
#include "Rezeptbuch.h"

#include "Datenmodul.h"
#include "Lebensmittelbestand.h"
#include "Rezeptaufloesung.h"
#include "Rezeptrechnung.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>

namespace {

QStringList zutatenschluessel(const Tagebuch::Rezept& rezept) {
    QStringList schluessel;
    for (const Tagebuch::Zutat& z : rezept.zutaten)
        schluessel << z.lebensmittel;
    return schluessel;
}

} // namespace

Rezeptbuch::Rezeptbuch(Tagebuch& tagebuch, Lebensmittelbestand& bestand, QObject* parent)
    : QObject(parent), m_tagebuch(tagebuch), m_bestand(bestand) {
    connect(&m_bestand, &Lebensmittelbestand::eigenesGeaendert, this,
            &Rezeptbuch::eigenesGeaendert);
    connect(&m_bestand, &Lebensmittelbestand::eigenesEntfernt, this, &Rezeptbuch::eigenesEntfernt);
}

std::variant<Datenmodul, QString> Rezeptbuch::berechnen(const Tagebuch::Rezept& rezept) const {
    Rezeptrechnung::Rezept rechnung;
    rechnung.name = rezept.name;
    rechnung.gewichtNachKochen = rezept.gewichtNachKochen;
    // Rounds to a whole number, 2.5 to 3; NaN and infinity become 0, as lround gives no usable
    // result for them.
    rechnung.portionen = std::isfinite(rezept.portionen) ? int(std::lround(rezept.portionen)) : 0;
    for (const Tagebuch::Zutat& z : rezept.zutaten) {
        // An ingredient that is itself a recipe is looked up as its own food, with the values last
        // saved for it; its ingredients are not followed.
        const Datenmodul* lebensmittel = m_bestand.lebensmittel(z.lebensmittel);
        if (!lebensmittel)
            return QCoreApplication::translate("Tafelrat",
                                               "Die Zutat „%1“ steht in keiner Liste der "
                                               "Lebensmittel mehr.")
                .arg(z.lebensmittel);
        rechnung.zutaten.push_back({*lebensmittel, z.menge, std::nullopt});
    }
    const auto ergebnis = Rezeptrechnung::berechnen(rechnung);
    if (const auto* fehler = std::get_if<Rezeptrechnung::Ungueltig>(&ergebnis))
        return Rezeptrechnung::meldung(*fehler, rechnung);
    return std::get<Rezeptrechnung::Ergebnis>(ergebnis).lebensmittel;
}

std::optional<QString> Rezeptbuch::sichern(const Tagebuch::Rezept& rezept) {
    const QString& name = rezept.name;
    if (name.trimmed().isEmpty() || name != name.trimmed())
        return QCoreApplication::translate("Tafelrat", "Das Rezept braucht einen Namen ohne "
                                                       "Leerzeichen am Anfang und am Ende.");
    if (m_bestand.datenbank().contains(name))
        return QCoreApplication::translate("Tafelrat", "„%1“ ist schon ein Lebensmittel der "
                                                       "Datenbank. Bitte einen anderen Namen "
                                                       "wählen.")
            .arg(name);
    if (m_bestand.istEigenes(name) && !m_tagebuch.rezept(name))
        return QCoreApplication::translate("Tafelrat", "Es gibt schon ein eigenes Lebensmittel "
                                                       "„%1“, das kein Rezept ist. Bitte einen "
                                                       "anderen Namen wählen.")
            .arg(name);
    // The new ingredients are handed over directly, because the diary still has the old ones or
    // none. Other keys are looked up there, and nullopt marks a food that is no recipe.
    const auto folge = Rezeptaufloesung::reihenfolge(
        name, zutatenschluessel(rezept), [this](const QString& schluessel) {
            const auto gehalten = m_tagebuch.rezept(schluessel);
            return gehalten ? std::optional(zutatenschluessel(*gehalten)) : std::nullopt;
        });
    if (const auto* kreis = std::get_if<Rezeptaufloesung::Kreis>(&folge))
        return Rezeptaufloesung::meldung(*kreis);
    auto lebensmittel = berechnen(rezept);
    if (const auto* warum = std::get_if<QString>(&lebensmittel))
        return *warum;
    // The diary comes first: if it fails, the own food is untouched. The other way round, a new
    // recipe's food could stay behind alone, and the check above would refuse its name on the next
    // try.
    if (const auto fehler = m_tagebuch.rezeptSetzen(rezept))
        return QCoreApplication::translate("Tafelrat", "Das Rezept konnte nicht gesichert "
                                                       "werden: %1")
            .arg(*fehler);
    // Saving announces the change, and eigenesGeaendert would renew the holders. The flag holds it
    // back, so that only the call below does so, even when saving reported an error.
    m_sichertSelbst = true;
    const auto fehler = m_bestand.eigenesSichern(std::get<Datenmodul>(lebensmittel));
    m_sichertSelbst = false;
    haltendeNachziehen(name);
    if (fehler)
        return QCoreApplication::translate("Tafelrat", "Die eigenen Lebensmittel konnten nicht "
                                                       "gesichert werden: %1")
            .arg(*fehler);
    return std::nullopt;
}

// Collects the holders first, then orders them. With Teig made of Mehl and Pizza made of Teig,
// asking for Mehl finds Teig, through it Pizza, and gives Teig, Pizza.
QStringList Rezeptbuch::haltende(const QString& schluessel) const {
    QMap<QString, QStringList> zutatenVon;
    for (const QString& name : m_tagebuch.rezepte())
        if (const auto rezept = m_tagebuch.rezept(name))
            zutatenVon.insert(name, zutatenschluessel(*rezept));

    // Each holder found is searched for in turn. The set lets a recipe into the queue only once,
    // so the search ends even if recipes hold each other; the start, which such a circle brings
    // in, is removed afterwards.
    QSet<QString> haltend;
    QStringList offen{schluessel};
    while (!offen.isEmpty()) {
        const QString gehalten = offen.takeFirst();
        for (auto it = zutatenVon.cbegin(); it != zutatenVon.cend(); ++it)
            if (it.value().contains(gehalten) && !haltend.contains(it.key())) {
                haltend.insert(it.key());
                offen << it.key();
            }
    }
    haltend.remove(schluessel);

    // Each recipe's own order lists what it holds first; joined, they keep that order.
    QStringList folge;
    const auto zutaten = [&zutatenVon](const QString& name) {
        return zutatenVon.contains(name) ? std::optional(zutatenVon.value(name)) : std::nullopt;
    };
    for (auto it = zutatenVon.cbegin(); it != zutatenVon.cend(); ++it) {
        if (!haltend.contains(it.key()))
            continue;
        // The map runs by name, so Pizza comes before Teig, but its own order puts Teig first.
        // When Teig's turn comes it is already listed. A recipe whose order is a circle adds
        // nothing.
        const auto reihe = Rezeptaufloesung::reihenfolge(it.key(), it.value(), zutaten);
        if (const auto* namen = std::get_if<QStringList>(&reihe))
            for (const QString& name : *namen)
                if (haltend.contains(name) && !folge.contains(name))
                    folge << name;
    }
    return folge;
}

void Rezeptbuch::haltendeNachziehen(const QString& schluessel) {
    for (const QString& name : haltende(schluessel)) {
        const auto rezept = m_tagebuch.rezept(name);
        if (!rezept)
            continue;
        auto lebensmittel = berechnen(*rezept);
        // A recipe that cannot be computed keeps its saved food, and the ones after it are still
        // computed, from those older values.
        if (const auto* warum = std::get_if<QString>(&lebensmittel)) {
            emit nachziehenFehlgeschlagen(
                QCoreApplication::translate("Tafelrat", "Das Rezept „%1“ behält seine bisherigen "
                                                        "Werte: %2")
                    .arg(name, *warum));
            continue;
        }
        // Saved within the loop, because the next recipe may read this food as an ingredient.
        m_sichertSelbst = true;
        const auto fehler = m_bestand.eigenesSichern(std::get<Datenmodul>(lebensmittel));
        m_sichertSelbst = false;
        if (fehler)
            emit nachziehenFehlgeschlagen(
                QCoreApplication::translate("Tafelrat", "Die eigenen Lebensmittel konnten nicht "
                                                        "gesichert werden: %1")
                    .arg(*fehler));
    }
}

void Rezeptbuch::eigenesGeaendert(const QString& name) {
    if (!m_sichertSelbst)
        haltendeNachziehen(name);
}

// Also called for foods that are no recipe, which need nothing here. Recipes holding the removed
// food are not recomputed.
void Rezeptbuch::eigenesEntfernt(const QString& name) {
    if (!m_tagebuch.rezept(name))
        return;
    if (const auto fehler = m_tagebuch.rezeptEntfernen(name))
        emit nachziehenFehlgeschlagen(
            QCoreApplication::translate("Tafelrat", "Das Rezept „%1“ konnte nicht entfernt "
                                                    "werden: %2")
                .arg(name, *fehler));
}
