#pragma once

class AnthroController;
class QAction;
class QMenuBar;

// Puts "Körperrechner" into the menu bar's "Fenster" menu (object name "fenstermenue"), which it
// adds before "Hilfe" ("hilfemenue") when the bar has none yet. The entry opens the
// calculators' window.
QAction* rechnerInsMenue(QMenuBar* leiste, AnthroController& rechner);
