<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message><source>Menge Lebensmittel (100g)</source><translation>Amount of food (100g)</translation></message>
    <message><source>Datenpaket könnte beschädigt sein</source><translation>The data package may be damaged</translation></message>
    <message><source>Die eigenen Lebensmittel konnten nicht gelesen werden.</source><translation>Your own foods could not be read.</translation></message>
    <message><source>Die Datei wurde aufbewahrt unter:</source><translation>The file was kept as:</translation></message>
    <message><source>Die eigenen Lebensmittel konnten nicht gesichert werden.</source><translation>Your own foods could not be saved.</translation></message>
    <message><source>Suchen</source><translation>Search</translation></message>
    <message><source>direkte Übernahme</source><translation>load hits at once</translation></message>
    <message><source>Lebensmittel:</source><translation>Foods:</translation></message>
    <message><source>Lebensmittel</source><translation>Food</translation></message>
    <message><source>Eigene</source><translation>Own</translation></message>
    <message><source>Suche</source><translation>Search</translation></message>
    <message><source>Inhaltsstoffe</source><translation>Contents</translation></message>
    <message><source>Tagesbedarf</source><translation>Daily need</translation></message>
    <message><source>BE und Relationen</source><translation>Bread units and relations</translation></message>
    <message><source>Energieverteilung</source><translation>Energy split</translation></message>
    <message><source>Profilsuche</source><translation>Profile search</translation></message>
    <message><source>Eigenes Lebensmittel</source><translation>Own food</translation></message>
    <message><source>Sichern</source><translation>Save</translation></message>
    <message><source>Löschen</source><translation>Delete</translation></message>
    <message><source>Energie (kcal)</source><translation>Energy (kcal)</translation></message>
    <message><source>Energie (kJ)</source><translation>Energy (kJ)</translation></message>
    <message><source>Eiweiß</source><translation>Protein</translation></message>
    <message><source>Fett</source><translation>Fat</translation></message>
    <message><source>Kohlenhydrate</source><translation>Carbohydrate</translation></message>
    <message><source>Ballaststoffe</source><translation>Fibre</translation></message>
    <message><source>Cholesterin</source><translation>Cholesterol</translation></message>
    <message><source>Natrium</source><translation>Sodium</translation></message>
    <message><source>Kalium</source><translation>Potassium</translation></message>
    <message><source>Calcium</source><translation>Calcium</translation></message>
    <message><source>Phosphor</source><translation>Phosphorus</translation></message>
    <message><source>Magnesium</source><translation>Magnesium</translation></message>
    <message><source>Eisen</source><translation>Iron</translation></message>
    <message><source>Vitamin A</source><translation>Vitamin A</translation></message>
    <message><source>Vitamin B1</source><translation>Vitamin B1</translation></message>
    <message><source>Vitamin B2</source><translation>Vitamin B2</translation></message>
    <message><source>Vitamin B6</source><translation>Vitamin B6</translation></message>
    <message><source>Vitamin C</source><translation>Vitamin C</translation></message>
    <message><source>Übergewicht</source><translation>Overweight</translation></message>
    <message><source>Diabetes</source><translation>Diabetes</translation></message>
    <message><source>Gicht</source><translation>Gout</translation></message>
    <message><source>HKK</source><translation>HCD</translation></message>
    <message><source>Kalorien</source><translation>Calories</translation></message>
    <message><source>Gesamtbeurteilung</source><translation>Overall score</translation></message>
    <message><source>Natrium/Kalium</source><translation>Sodium/potassium</translation></message>
    <message><source>Magnesium/Calcium</source><translation>Magnesium/calcium</translation></message>
    <message><source>Broteinheiten</source><translation>Bread units</translation></message>
    <message><source>Kohlenhydrateinheiten</source><translation>Carbohydrate units</translation></message>
    <message><source>Neues Lebensmittel</source><translation>New food</translation></message>
    <message><source>Name</source><translation>Name</translation></message>
    <message><source>Inhaltstoffe in </source><translation>Contents in </translation></message>
    <message><source>% der Zufuhr in </source><translation>% of daily intake in </translation></message>
    <message><source>BE und Relationen in </source><translation>Bread units and relations in </translation></message>
    <message><source>Inhaltstoffe in 1 gramm</source><translation>Contents in 1 gram</translation></message>
    <message><source>keine Beurteilung möglich</source><translation>no score possible</translation></message>
    <message><source>Empfehlung</source><translation>Recommended</translation></message>
    <message><source>Dieses Lebensmittel</source><translation>This food</translation></message>
</context>
</TS>
