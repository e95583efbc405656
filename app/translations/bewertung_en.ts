<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Kennzeichen</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Gewichtsprognose</source>
        <translation>Weight projection</translation>
    </message>
    <message>
        <source>Anzahl der Lebensmittel im Plan nach ihren Kennzeichen</source>
        <translation>Number of foods in the plan by their marks</translation>
    </message>
    <message>
        <source>geeignet (+)</source>
        <translation>suitable (+)</translation>
    </message>
    <message>
        <source>neutral (0)</source>
        <translation>neutral (0)</translation>
    </message>
    <message>
        <source>ungeeignet (-)</source>
        <translation>unsuitable (-)</translation>
    </message>
    <message>
        <source>Dieser Plan</source>
        <translation>This plan</translation>
    </message>
    <message>
        <source>Kalorienbedarf (kcal)</source>
        <translation>Energy need (kcal)</translation>
    </message>
    <message>
        <source>Kalorien im Plan (kcal)</source>
        <translation>Energy of the plan (kcal)</translation>
    </message>
    <message>
        <source>&amp;Tage</source>
        <translation>&amp;Days</translation>
    </message>
    <message>
        <source>&amp;Gewünschte Änderung (kg)</source>
        <translation>&amp;Wanted change (kg)</translation>
    </message>
    <message>
        <source>Gewichtsänderung (kg)</source>
        <translation>Weight change (kg)</translation>
    </message>
    <message>
        <source>BMI jetzt</source>
        <translation>BMI now</translation>
    </message>
    <message>
        <source>BMI danach</source>
        <translation>BMI afterwards</translation>
    </message>
    <message>
        <source>Gewicht in den nächsten vier Wochen</source>
        <translation>Weight over the next four weeks</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Woche %1</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>Die Tage wurden nicht geändert.</source>
        <translation>The days were not changed.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte die Tage eingeben, zum Beispiel 14.</source>
        <translation>“%1” is not a number. Please enter the days, for example 14.</translation>
    </message>
    <message>
        <source>Höchstens %1 Tage sind möglich.</source>
        <translation>At most %1 days are possible.</translation>
    </message>
    <message>
        <source>Die gewünschte Änderung wurde nicht übernommen.</source>
        <translation>The wanted change was not taken.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte die Änderung in kg eingeben, zum Beispiel -2,5.</source>
        <translation>“%1” is not a number. Please enter the change in kg, for example -2.5.</translation>
    </message>
    <message>
        <source>Höchstens %1 kg sind möglich.</source>
        <translation>At most %1 kg are possible.</translation>
    </message>
    <message>
        <source>Kalorien</source>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Eiweiß</source>
        <translation>Protein</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Fat</translation>
    </message>
    <message>
        <source>Kohlenhydrate</source>
        <translation>Carbohydrate</translation>
    </message>
    <message>
        <source>Übergewicht</source>
        <translation>Overweight</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>Diabetes</translation>
    </message>
    <message>
        <source>Gicht</source>
        <translation>Gout</translation>
    </message>
    <message>
        <source>HKK</source>
        <translation>HCD</translation>
    </message>
    <message>
        <source>Tagesbedarf</source>
        <translation>Daily need</translation>
    </message>
    <message>
        <source>Energieverteilung</source>
        <translation>Energy split</translation>
    </message>
    <message>
        <source>Gesamtbeurteilung</source>
        <translation>Overall score</translation>
    </message>
    <message>
        <source>Empfehlung</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>Ziel (kcal)</source>
        <translation>Target (kcal)</translation>
    </message>
    <message>
        <source>%1 von %2 %3</source>
        <translation>%1 of %2 %3</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <translation>too little</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>little</translation>
    </message>
    <message>
        <source>genug</source>
        <translation>enough</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>much</translation>
    </message>
    <message>
        <source>zu viel</source>
        <translation>too much</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Balken: grün genug, blau wenig oder viel, rot zu wenig oder zu viel (die Bereiche zeigt jede Zeile, wenn die Maus darauf steht)</source>
        <translation>Bars: green enough, blue little or much, red too little or too much (each row shows its ranges when the mouse rests on it)</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>bis %1 %</source>
        <translation>up to %1 %</translation>
    </message>
    <message>
        <source>unter %1 %</source>
        <translation>below %1 %</translation>
    </message>
    <message>
        <source>ab %1 %</source>
        <translation>from %1 %</translation>
    </message>
    <message>
        <source>über %1 %</source>
        <translation>above %1 %</translation>
    </message>
    <message>
        <source>%1 bis %2 %</source>
        <translation>%1 to %2 %</translation>
    </message>
    <message>
        <source>%1 bis unter %2 %</source>
        <translation>%1 to below %2 %</translation>
    </message>
    <message>
        <source>über %1 bis %2 %</source>
        <translation>above %1 to %2 %</translation>
    </message>
    <message>
        <source>über %1 bis unter %2 %</source>
        <translation>above %1 to below %2 %</translation>
    </message>
</context>
</TS>
