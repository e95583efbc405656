#include "Planmodul.h"

void Planmodul::auswertungEinrichten() {}

void Planmodul::datenberechnen() {}
