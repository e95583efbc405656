<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Das Rezept hat keine Zutaten.</source>
        <translation>The recipe has no ingredients.</translation>
    </message>
    <message>
        <source>Die Menge von „%1“ muss zwischen 0 und %2 g liegen.</source>
        <translation>The amount of “%1” must be between 0 and %2 g.</translation>
    </message>
    <message>
        <source>„%1“ hat Werte, mit denen sich nicht rechnen lässt.</source>
        <translation>“%1” has values that cannot be calculated with.</translation>
    </message>
    <message>
        <source>Das Gewicht nach dem Kochen muss größer als 0 und höchstens %1 g sein.</source>
        <translation>The weight after cooking must be more than 0 and at most %1 g.</translation>
    </message>
    <message>
        <source>Das Gewicht nach dem Kochen ist kleiner als das, was die Zutaten an Eiweiß, Fett, Kohlenhydraten und Ballaststoffen enthalten.</source>
        <translation>The weight after cooking is less than the protein, fat, carbohydrate and fibre the ingredients contain.</translation>
    </message>
    <message>
        <source>Ein Rezept ergibt mindestens eine Portion.</source>
        <translation>A recipe makes at least one portion.</translation>
    </message>
    <message>
        <source>Ein Rezept kann sich nicht selbst enthalten: %1.</source>
        <translation>A recipe cannot contain itself: %1.</translation>
    </message>
</context>
</TS>
