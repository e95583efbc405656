#pragma once

class AnthroController;
class QAction;
class QMenuBar;

// Puts "Körperrechner" into the menu bar's "Fenster" menu, which it adds (before "Hilfe") when
// the bar has none yet. The entry opens the calculators' window.
QAction* rechnerInsMenue(QMenuBar* leiste, AnthroController& rechner);
