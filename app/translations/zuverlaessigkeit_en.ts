<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Kein Speicherplatz mehr</source>
        <translation>No space left</translation>
    </message>
    <message>
        <source>„%1“ hat einen Wert, der keine Zahl ist</source>
        <translation>“%1” has a value that is not a number</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 MB</source>
        <translation>The file is larger than %1 MB</translation>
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
        <source>Die Datei lässt sich nicht schreiben</source>
        <translation>The file cannot be written</translation>
    </message>
    <message>
        <source>Ein anderer Import in %1 ist noch nicht fertig</source>
        <translation>Another import into %1 has not finished yet</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht entfernen: %2</source>
        <translation>%1 cannot be removed: %2</translation>
    </message>
    <message>
        <source>Die importierte Datenbank konnte nicht gelesen werden. Die eingebaute Datenbank wird verwendet.</source>
        <translation>The imported database could not be read. The built-in database is used.</translation>
    </message>
    <message>
        <source>Die eigenen Lebensmittel konnten nicht gelesen werden.</source>
        <translation>Your own foods could not be read.</translation>
    </message>
    <message>
        <source>Die Datei wurde aufbewahrt unter:</source>
        <translation>The file was kept as:</translation>
    </message>
    <message>
        <source>Die Datei %1 ließ sich nicht umbenennen (%2). Sie bleibt, wie sie ist, und wird nicht überschrieben; Änderungen an diesen Daten werden bis zum nächsten Start nicht gesichert.</source>
        <translation>The file %1 could not be renamed (%2). It stays as it is and is not written over; changes to this data are not saved until the next start.</translation>
    </message>
    <message>
        <source>Der Name enthält ein Steuerzeichen (U+%1)</source>
        <translation>The name contains a control character (U+%1)</translation>
    </message>
    <message>
        <source>Der Name ist länger als %1 Zeichen</source>
        <translation>The name is longer than %1 characters</translation>
    </message>
    <message>
        <source>Die Datei wäre %1 MB groß; Tafelrat liest Dateien bis %2 MB</source>
        <translation>The file would be %1 MB; Tafelrat reads files up to %2 MB</translation>
    </message>
    <message>
        <source>Zu viele verschiedene Kennzeichen</source>
        <translation>Too many different marks</translation>
    </message>
</context>
</TS>
