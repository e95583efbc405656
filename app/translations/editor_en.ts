<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Bitte einen Namen eingeben</source>
        <translation>Please enter a name</translation>
    </message>
    <message>
        <source>Im Feld „%1“ steht keine Zahl.</source>
        <translation>The field “%1” does not hold a number.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben, zum Beispiel 12,5. Es wurde nichts gesichert.</source>
        <translation>Please enter a number, for example 12.5. Nothing was saved.</translation>
    </message>
    <message>
        <source>Achtung !</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Moechten Sie dieses eigene Lebensmittel wirklich dauerhaft loeschen ?  </source>
        <translation>Do you really want to delete this food of your own for good?</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Achtung !  Sie koennen nur eigene Lebensmittel loeschen !</source>
        <translation>Attention! You can delete only foods of your own!</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie zuerst ein eigenes Lebensmittel zum Loeschen aus </source>
        <translation>Please first choose one of your own foods to delete.</translation>
    </message>
    <message>
        <source>Im Feld „%1“ steht eine negative Zahl.</source>
        <translation>The field “%1” holds a negative number.</translation>
    </message>
    <message>
        <source>Es wurde nichts gesichert.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>Trotzdem sichern?</source>
        <translation>Save anyway?</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der Wert im Feld „%1“ ist größer, als ihn 100 g eines Lebensmittels haben können.</source>
        <translation>The value in the field “%1” is larger than 100 g of any food can have.</translation>
    </message>
</context>
</TS>
