<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Frühstück</source>
        <translation>Breakfast</translation>
    </message>
    <message>
        <source>Mittagessen</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Abendessen</source>
        <translation>Dinner</translation>
    </message>
    <message>
        <source>Zwischenmahlzeit</source>
        <translation>Snack</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Mahlzeit</source>
        <translation>Meal</translation>
    </message>
    <message>
        <source>Menge (g)</source>
        <translation>Amount (g)</translation>
    </message>
    <message>
        <source>Das Datum ist ungültig.</source>
        <translation>The date is not valid.</translation>
    </message>
    <message>
        <source>Die Menge muss eine Zahl von 0 an aufwärts sein.</source>
        <translation>The amount must be a number from 0 upwards.</translation>
    </message>
    <message>
        <source>Es ist kein Lebensmittel angegeben.</source>
        <translation>No food is given.</translation>
    </message>
    <message>
        <source>Der Eintrag ist nicht im Tagebuch.</source>
        <translation>The entry is not in the diary.</translation>
    </message>
    <message>
        <source>Das Gewicht muss größer als 0 sein.</source>
        <translation>The weight must be greater than 0.</translation>
    </message>
    <message>
        <source>Portionen und Gewicht eines Rezepts müssen größer als 0 sein.</source>
        <translation>A recipe’s portions and weight must be greater than 0.</translation>
    </message>
    <message>
        <source>Die Portion hat keinen Namen.</source>
        <translation>The portion has no name.</translation>
    </message>
    <message>
        <source>Eine Portion muss mehr als 0 g wiegen.</source>
        <translation>A portion must weigh more than 0 g.</translation>
    </message>
    <message>
        <source>Das Tagebuch %1 ließ sich nicht lesen: %2</source>
        <translation>The diary %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Das Tagebuch %1 ließ sich nicht öffnen: %2. Änderungen werden bis zum nächsten Start nicht gesichert.</source>
        <translation>The diary %1 could not be opened: %2. Changes are not saved until the next start.</translation>
    </message>
    <message>
        <source>Das Tagebuch %1 ließ sich nicht auf den Stand dieses Programms bringen: %2</source>
        <translation>The diary %1 could not be brought up to this program’s version: %2</translation>
    </message>
    <message>
        <source>Das Tagebuch wurde nicht geändert: %1</source>
        <translation>The diary was not changed: %1</translation>
    </message>
    <message>
        <source>Das Tagebuch ließ sich nicht lesen: %1</source>
        <translation>The diary could not be read: %1</translation>
    </message>
    <message>
        <source>Das Tagebuch stammt von einer neueren Version des Programms (Stand %1, dieses kennt bis %2).</source>
        <translation>The diary comes from a newer version of the program (version %1; this one knows up to %2).</translation>
    </message>
    <message>
        <source>Die Datenbank enthält kein Tagebuch dieses Programms.</source>
        <translation>The database holds no diary of this program.</translation>
    </message>
    <message>
        <source>Die Datenbank ist beschädigt: %1</source>
        <translation>The database is damaged: %1</translation>
    </message>
    <message>
        <source>Die Datei ist keine SQLite-Datenbank.</source>
        <translation>The file is not an SQLite database.</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten.</source>
        <translation>The file is cut off.</translation>
    </message>
    <message>
        <source>Kein Speicherplatz mehr</source>
        <translation>No space left</translation>
    </message>
    <message>
        <source>Die vorhandene Datei ließ sich nicht lesen und nicht beiseitelegen; sie wird nicht überschrieben.</source>
        <translation>The existing file could be neither read nor set aside; it is not written over.</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist nicht beschreibbar</source>
        <translation>The folder %1 is not writable</translation>
    </message>
    <message>
        <source>Lebensmittel</source>
        <translation>Food</translation>
    </message>
</context>
</TS>
