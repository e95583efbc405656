#pragma once

#include "Anzeigefarbe.h"
#include "Datenmodul.h"

#include <QLocale>

#include <array>

// The arithmetic of the nutrient display: values for an amount, kJ, the energy split and the
// colours of the disease marks.
namespace Naehrwertanzeige {

// The shown values for the chosen amount, by record field (energy first). These unrounded
// numbers are what every later computation reads, not the rounded text of the fields.
struct Anzeigewerte {
    std::array<float, Datenmodul::AnzahlFelder> werte{};
    float operator[](Datenmodul::Feld f) const { return werte[f]; }
};

// A value per 100 g for the amount in grams: the product first, then the division.
float fuerMenge(float wertJe100g, int gramm);
Anzeigewerte fuerMenge(const Datenmodul& lebensmittel, int gramm);

float kilojoule(float kcal);

// Decimal places of a shown value: whole kcal and mg, one decimal for the macronutrients and
// vitamin C, two for the trace values.
int nachkommastellen(Datenmodul::Feld feld);

// A shown value as text in the user's locale. With no decimal places the value is truncated
// toward zero, never rounded (417.9 kJ shows as 417), and NaN shows as 0 as in every whole
// number the program forms.
QString anzeigetext(float wert, int nachkommastellen, const QLocale& locale = QLocale());

// Energy of protein, carbohydrate and fat, their shares in percent and the gram values for the
// nutrient circle.
struct Energieverteilung {
    float gesamtkal = 0;
    float kalumrprot = 0;
    float kalumrkh = 0;
    float kalumrfett = 0;
    int proteingramm = 0;
    int khgramm = 0;
    int fettgramm = 0;
};
// From the shown grams; the circle's gram values stay 0.
Energieverteilung energieverteilung(float protein, float kh, float fett);
// For an own food: the shown grams truncated to whole numbers, which are also the gram values.
Energieverteilung energieverteilungGanzzahlig(float protein, float kh, float fett);

// Marks in the order overweight, diabetes, gout, HKK: "+" green, "-" red, "0" blue; anything
// else takes the colour of the mark before it, or the standard colour for the first.
std::array<Anzeigefarbe, Datenmodul::AnzahlKennzeichen>
kennzeichenfarben(const std::array<QString, Datenmodul::AnzahlKennzeichen>& kennzeichen);

} // namespace Naehrwertanzeige
