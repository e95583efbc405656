#pragma once

// Text colours of the display, decided by the arithmetic and applied by the controller.
// Standard is the widget's own text colour.
enum class Anzeigefarbe { Standard, Rot, Gruen, Blau };
