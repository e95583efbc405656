#pragma once

// What saves cut short by the end of the process leave behind, removed at start: the temporary
// file of an atomic save of the own foods, the plan or the preferences, which QSaveFile names
// "<file>.XXXXXX" just before it takes the file's place, and the empty lock file of the
// preferences, for which QSettings would wait half a minute at its next write. (An import cut
// short is cleaned up by Importablage.)
namespace Reste {

void entfernen();

} // namespace Reste
