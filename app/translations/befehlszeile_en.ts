<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Hilfe: %1 --help</source>
        <translation>Help: %1 --help</translation>
    </message>
    <message>
        <source>Nährwerte von Lebensmitteln, Tagesplan und Körperrechner.</source>
        <translation>Nutrient values of foods, a day&apos;s meal plan and body calculators.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>Richtet die Schweizer Nährwertdatenbank (CSV-Export der generischen Lebensmittel) als Datenbank von Tafelrat ein, oder wieder die eingebaute. Tafelrat verwendet sie ab dem nächsten Start.</source>
        <translation>Installs the Swiss Food Composition Database (CSV export of the generic foods) as Tafelrat&apos;s database, or the built-in one again. Tafelrat uses it from its next start.</translation>
    </message>
    <message>
        <source>Verwendet wieder die eingebaute Datenbank.</source>
        <translation>Uses the built-in database again.</translation>
    </message>
    <message>
        <source>DATEI.csv</source>
        <translation>FILE.csv</translation>
    </message>
    <message>
        <source>[DATEI.csv]</source>
        <translation>[FILE.csv]</translation>
    </message>
    <message>
        <source>Die zu importierende Datei.</source>
        <translation>The file to import.</translation>
    </message>
    <message>
        <source>--eingebaut nimmt keine Datei.</source>
        <translation>--eingebaut takes no file.</translation>
    </message>
    <message>
        <source>Keine Datei angegeben.</source>
        <translation>No file given.</translation>
    </message>
    <message>
        <source>Nur eine Datei auf einmal.</source>
        <translation>Only one file at a time.</translation>
    </message>
    <message>
        <source>Die importierte Datenbank ist entfernt; beim nächsten Start gilt wieder die eingebaute.</source>
        <translation>The imported database is removed; from the next start the built-in one is used again.</translation>
    </message>
    <message>
        <source>Es war keine importierte Datenbank eingerichtet; es gilt die eingebaute.</source>
        <translation>No imported database was installed; the built-in one is used.</translation>
    </message>
    <message>
        <source>%1 Lebensmittel importiert nach %2</source>
        <translation>%1 foods imported into %2</translation>
    </message>
    <message>
        <source>%1 fehlende Werte als 0 übernommen</source>
        <translation>%1 missing values taken as 0</translation>
    </message>
    <message>
        <source>%1 Lebensmittel von Werten je 100 ml auf 100 g umgerechnet</source>
        <translation>%1 foods converted from values per 100 ml to 100 g</translation>
    </message>
    <message>
        <source>Doppelter Name, eingetragen als „%1“</source>
        <translation>Duplicate name, entered as “%1”</translation>
    </message>
    <message>
        <source>Beim nächsten Start verwendet Tafelrat diese Datenbank; zurück zur eingebauten mit: tafelrat-import --eingebaut</source>
        <translation>Tafelrat uses this database from its next start; back to the built-in one with: tafelrat-import --eingebaut</translation>
    </message>
</context>
</TS>
