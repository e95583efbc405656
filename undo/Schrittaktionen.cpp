/*
 * Makes a window's undo and redo actions from the shared stack and keeps their texts in line with
 * the step each would act on. The stack itself handles triggering and enabling.
 */
#include "Schrittaktionen.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoStack>
#include <QWidget>

namespace {

// "Rückgängig: Apfel entfernen", and the bare word while there is no step. Connected after the
// stack's own text, so this one is shown.
void benennen(QAction* aktion, const QString& wort, const QString& schritt) {
    aktion->setText(schritt.isEmpty()
                        ? wort
                        : QCoreApplication::translate("Tafelrat", "%1: %2").arg(wort, schritt));
}

QAction* aktion(QUndoStack& stapel, QWidget* fenster, bool rueckgaengig) {
    QAction* a = rueckgaengig ? stapel.createUndoAction(fenster) : stapel.createRedoAction(fenster);
    const QString wort = rueckgaengig ? QCoreApplication::translate("Tafelrat", "Rück&gängig")
                                      : QCoreApplication::translate("Tafelrat", "&Wiederholen");
    // Set once by hand, since the signal below comes only with the next change of text.
    benennen(a, wort, rueckgaengig ? stapel.undoText() : stapel.redoText());
    // With the action as context, the connection ends when the action is destroyed along with its
    // window, even if the stack lives on.
    QObject::connect(&stapel,
                     rueckgaengig ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged, a,
                     [a, wort](const QString& schritt) { benennen(a, wort, schritt); });
    a->setObjectName(rueckgaengig ? QStringLiteral("rueckgaengigAktion")
                                  : QStringLiteral("wiederholenAktion"));
    a->setShortcut(rueckgaengig ? QKeySequence(Qt::CTRL | Qt::Key_Z)
                                : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    a->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that belongs to a widget, so the window gets it even
    // without a menu entry.
    fenster->addAction(a);
    return a;
}

} // namespace

Schrittaktionen Schrittaktionen::anlegen(QUndoStack& stapel, QWidget* fenster) {
    return {aktion(stapel, fenster, true), aktion(stapel, fenster, false)};
}
