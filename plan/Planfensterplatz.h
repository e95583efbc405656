#pragma once

#include <QRect>
#include <QSize>

// Where the plan window opens on the screen.
namespace Planfensterplatz {

// The window's rectangle: its wished size, no larger than the free area of the screen; beside
// the main window, right of it first, where the screen has room for it whole; else at the free
// area's right edge, or below `freihalten` (the main window's search field, which it must never
// cover) with the height left there. All in screen coordinates.
QRect platz(const QRect& verfuegbar, const QRect& hauptfenster, const QRect& freihalten,
            QSize gewuenscht);

} // namespace Planfensterplatz
