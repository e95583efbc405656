#pragma once

#include <QString>

#include <optional>

// Which of the built-in food databases the program loads when no imported one is installed: its
// own table (the default) or the Swiss Food Composition Database V5.3. A preference, read at
// start, so a change takes effect at the next start.
namespace Datenbankwahl {

enum class Eingebaut { Tafeltabelle, Schweiz };

// Where a built-in database lies in the resources, and its English names: one "key<TAB>name" a
// line, as beside an imported database. The program's own table has none there; its English
// names come with the translations.
struct Ressource {
    QString datenbank;
    QString namen;
};
Ressource ressource(Eingebaut welche);

Eingebaut gewaehlt();
// Returns why the preference could not be written, or none.
std::optional<QString> waehlen(Eingebaut welche);

} // namespace Datenbankwahl
