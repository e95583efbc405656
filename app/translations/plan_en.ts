<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message><source>Tagesplan</source><translation>Daily plan</translation></message>
    <message><source>Menge</source><translation>Amount</translation></message>
    <message><source>Energie</source><translation>Energy</translation></message>
    <message><source>Lebensmittel entfernen</source><translation>Remove food</translation></message>
    <message><source>Spaltengröße:</source><translation>Column size:</translation></message>
    <message><source>Spaltenbreite und Zeilenhöhe</source><translation>Column width and row height</translation></message>
    <message><source>Drucken …</source><translation>Print …</translation></message>
    <message><source>Die Menge wurde nicht geändert.</source><translation>The amount was not changed.</translation></message>
    <message><source>„%1“ ist keine Zahl. Bitte die Menge in Gramm eingeben, zum Beispiel 12,5.</source><translation>“%1” is not a number. Please enter the amount in grams, for example 12.5.</translation></message>
    <message><source>Eine Menge kann nicht negativ sein.</source><translation>An amount cannot be negative.</translation></message>
    <message><source>Die Menge ist zu groß; höchstens %1 g sind möglich.</source><translation>The amount is too large; at most %1 g is possible.</translation></message>
    <message><source>Der Tagesplan konnte nicht gelesen werden.</source><translation>The daily plan could not be read.</translation></message>
    <message><source>Der Tagesplan konnte nicht gesichert werden.</source><translation>The daily plan could not be saved.</translation></message>
    <message><source>Werkzeugleiste</source><translation>Toolbar</translation></message>
    <message><source>Planmodul</source><translation>Plan</translation></message>
    <message><source>Drucken</source><translation>Print</translation></message>
    <message><source>LM anPlanmodul</source><translation>Food to plan</translation></message>
    <message><source>Lebensmittel an Planmodul</source><translation>Food to the plan</translation></message>
    <message><source>Ansicht</source><translation>View</translation></message>
    <message><source>Neues LM</source><translation>New food</translation></message>
    <message><source>LM loeschen</source><translation>Delete food</translation></message>
    <message><source>Anpassen</source><translation>Customise</translation></message>
    <message><source>Toolbar anpassen</source><translation>Customise toolbar</translation></message>
    <message><source>Toolbar anpassen …</source><translation>Customise Toolbar …</translation></message>
    <message><source>Sport</source><translation>Sport</translation></message>
    <message><source>Leerraum</source><translation>Space</translation></message>
    <message><source>Flexibler Leerraum</source><translation>Flexible space</translation></message>
    <message><source>Verfügbare Symbole</source><translation>Available items</translation></message>
    <message><source>In der Toolbar</source><translation>In the toolbar</translation></message>
    <message><source>Hinzufügen →</source><translation>Add →</translation></message>
    <message><source>← Entfernen</source><translation>← Remove</translation></message>
    <message><source>Nach vorne</source><translation>Move forward</translation></message>
    <message><source>Nach hinten</source><translation>Move back</translation></message>
    <message><source>Standard wiederherstellen</source><translation>Restore defaults</translation></message>
    <message><source>Fertig</source><translation>Done</translation></message>
    <message><source>Lebensmittel in den Tagesplan</source><translation>Add Food to Daily Plan</translation></message>
</context>
</TS>
