#pragma once

#include "Kennzeichenregeln.h"

#include <QString>

// Our food group for a food of the Swiss table, which the mark rules need.
namespace Schweizerkategorien {

// kategorien: the German category cell, "main/sub" paths separated by ';'. The first path decides;
// it splits at its first '/' only, since sub-category names may contain one. Offal is filed under
// the animal there and is told by its name. An unknown category gives Sonstiges.
Kennzeichenregeln::Gruppe gruppe(const QString& kategorien, const QString& name);

} // namespace Schweizerkategorien
