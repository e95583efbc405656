#pragma once

// A value per 100 g for an amount in grams, in single precision. The two orders of the
// operations give different last digits, and each place keeps the order it always had.
namespace Mengenrechnung {

// (value × grams) / 100: the food display.
constexpr float malMengeDurchHundert(float je100g, float gramm) {
    return je100g * gramm / 100.0f;
}

// value × (grams / 100): the plan, its evaluation and its print.
constexpr float malAnteil(float je100g, float gramm) {
    return je100g * (gramm / 100.0f);
}

} // namespace Mengenrechnung
