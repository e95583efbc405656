<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>„%1“ ist keine Menge. Bitte eine Zahl eingeben, wahlweise mit „g“ oder einer Portion dahinter, zum Beispiel 250 g oder 1,5 Stück.</source>
        <translation>“%1” is not an amount. Please enter a number, optionally followed by “g” or a portion, for example 250 g or 1.5 pieces.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Portion dieses Lebensmittels; es hat keine. Bitte die Menge in Gramm eingeben.</source>
        <translation>“%1” is not a portion of this food; it has none. Please enter the amount in grams.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Portion dieses Lebensmittels. Es hat: %2.</source>
        <translation>“%1” is not a portion of this food. Its portions: %2.</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>Eine Menge kann nicht negativ sein.</source>
        <translation>An amount cannot be negative.</translation>
    </message>
    <message>
        <source>Die Menge ist zu groß; höchstens %1 g sind möglich.</source>
        <translation>The amount is too large; at most %1 g is possible.</translation>
    </message>
</context>
</TS>
