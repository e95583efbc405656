#pragma once

class QAction;
class QUndoStack;
class QWidget;

// The window's "Rückgängig: …" (Ctrl+Z) and "Wiederholen: …" (Ctrl+Shift+Z) entries for the
// program's undo stack, named rueckgaengigAktion and wiederholenAktion, working while the window
// is active.
struct Schrittaktionen {
    QAction* rueckgaengig = nullptr;
    QAction* wiederholen = nullptr;

    static Schrittaktionen anlegen(QUndoStack& stapel, QWidget* fenster);
};
