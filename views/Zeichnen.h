#pragma once

#include "Kapselbalken.h"

#include <QColor>

class QPainter;
class QWidget;

// Turns the painter's coordinates so that the origin is the widget's bottom left corner and y
// grows upward, the coordinates all indicator geometry is given in. Also switches on
// antialiasing.
void vonUntenLinks(QPainter& painter, const QWidget& widget);

// Strokes the outline (line width 1) and fills the inner fill of a capsule bar.
void kapselbalkenZeichnen(QPainter& painter, const Kapselbalken& balken, const QColor& umrissfarbe,
                          const QColor& fuellfarbe);
