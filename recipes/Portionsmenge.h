#pragma once

#include "Portionen.h"

#include <QString>

#include <variant>

class Tagebuch;

// The plan's amount field for one food: grams, or a number of one of the portions the diary
// keeps for that food ("2 Scheiben").
namespace Portionsmenge {

QList<Portionen::Portion> portionen(const Tagebuch& tagebuch, const QString& schluessel);

// The amount, or why the text is none, as a sentence for the user.
std::variant<Portionen::Menge, QString> lesen(const Tagebuch& tagebuch, const QString& schluessel,
                                              const QString& text);

} // namespace Portionsmenge
