#pragma once

// What a body can have, shared by each measure's slider and its field.
struct Messbereich {
    double minimum;
    double maximum;
    double schritt; // of the slider
};

namespace Messbereiche {
inline constexpr Messbereich gewicht{20, 250, 0.5}; // kg
inline constexpr Messbereich groesse{1, 2.5, 0.01}; // m
inline constexpr Messbereich umfang{40, 200, 1};    // cm, hip and waist
inline constexpr Messbereich alter{1, 100, 1};      // years
// A height typed above this many metres is taken for centimetres.
inline constexpr float zentimeterUeber = 3;
} // namespace Messbereiche
