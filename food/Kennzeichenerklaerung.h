#pragma once

#include "Datenmodul.h"

#include <QString>

// What the disease marks mean, for tooltips and the legend: per disease the meaning of "+", "0",
// "-" and of a missing mark, in the user's language.
namespace Kennzeichenerklaerung {

// The disease's name as the marks' captions show it ("Übergewicht" … "HKK").
QString krankheit(Datenmodul::Kennzeichen k);
// Several lines: the disease, then one line per mark.
QString erklaerung(Datenmodul::Kennzeichen k);
// The four marks' meaning for all diseases, and the note that the marks are no medical advice,
// as rich text.
QString legende();

} // namespace Kennzeichenerklaerung
