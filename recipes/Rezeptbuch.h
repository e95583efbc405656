#pragma once

#include "Tagebuch.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class Datenmodul;
class Lebensmittelbestand;

// Keeps every recipe's own food in step with its ingredients. A recipe (its ingredients, amounts,
// portions and weight after cooking) lives in the diary; its own food, named as the recipe, holds
// the values per 100 g computed from them. When an own food changes, the recipes that hold it,
// directly or through others, are computed anew, each after the ones it holds; when a recipe's
// own food is deleted, the recipe goes too.
class Rezeptbuch : public QObject {
    Q_OBJECT
public:
    Rezeptbuch(Tagebuch& tagebuch, Lebensmittelbestand& bestand, QObject* parent = nullptr);

    // Computes the recipe, keeps it in the diary and saves its own food; then the recipes that
    // hold it follow. Refuses, changing nothing, a recipe without a name, one named as a database
    // food or as an own food that is no recipe, one that holds itself, one with an ingredient in
    // no list, and one Rezeptrechnung cannot compute; gives why.
    std::optional<QString> sichern(const Tagebuch::Rezept& rezept);

    // The recipe's own food as its ingredients give it now, or why it cannot be computed.
    std::variant<Datenmodul, QString> berechnen(const Tagebuch::Rezept& rezept) const;

    // The recipes that hold this food, directly or through others, in the order to compute them.
    QStringList haltende(const QString& schluessel) const;

signals:
    // A recipe that holds a changed food could not follow, or a deleted recipe stayed in the
    // diary: what and why, for the user.
    void nachziehenFehlgeschlagen(const QString& meldung);

private:
    void eigenesGeaendert(const QString& name);
    void eigenesEntfernt(const QString& name);
    void haltendeNachziehen(const QString& schluessel);

    Tagebuch& m_tagebuch;
    Lebensmittelbestand& m_bestand;
    // Set while this class saves own foods itself, whose announcements it then ignores.
    bool m_sichertSelbst = false;
};
