#pragma once

// Installs the translations for the user's language into the running application: the program's
// own tables from the resources (":/i18n/<table>_<language>.qm", one per subsystem, and the food
// names) and Qt's own texts (dialog buttons, the command line's usage) where Qt's translations
// are installed. German is the source language of the program's texts, so in German only Qt's
// tables are loaded.
void uebersetzungenLaden();
