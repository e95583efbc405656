#pragma once

// Installs the translations for the user's language into the running application: the program's
// own tables from the resources (":/i18n/<table>_<language>.qm", one per subsystem, and the food
// names) and Qt's own texts (qtbase: dialog buttons, the file dialog, text fields' context menus,
// the command line's usage) where Qt's translations are installed. German is the source language
// of the program's texts, so in German only Qt's table is loaded.
void uebersetzungenLaden();
