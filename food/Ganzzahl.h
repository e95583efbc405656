#pragma once

#include <cmath>
#include <limits>

// Truncation toward zero, as every whole number shown is formed. Values beyond the range of int
// (huge own-food entries) stop at its ends and NaN gives 0, where a plain cast would be undefined.
inline int abschneiden(double wert) {
    if (std::isnan(wert))
        return 0;
    if (wert >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (wert <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(wert);
}
