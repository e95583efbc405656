<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Eigenes Lebensmittel %1 sichern</source>
        <translation>save own food %1</translation>
    </message>
    <message>
        <source>Eigenes Lebensmittel %1 löschen</source>
        <translation>delete own food %1</translation>
    </message>
    <message>
        <source>%1 hinzufügen</source>
        <translation>add %1</translation>
    </message>
    <message>
        <source>%1 entfernen</source>
        <translation>remove %1</translation>
    </message>
    <message>
        <source>Menge von %1 ändern</source>
        <translation>change amount of %1</translation>
    </message>
    <message>
        <source>%1 verschieben</source>
        <translation>move %1</translation>
    </message>
    <message>
        <source>Reihenfolge ändern</source>
        <translation>change order</translation>
    </message>
    <message>
        <source>Einträge hinzufügen</source>
        <translation>add entries</translation>
    </message>
    <message>
        <source>Einträge entfernen</source>
        <translation>remove entries</translation>
    </message>
    <message>
        <source>Tagesplan ändern</source>
        <translation>change daily plan</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rück&amp;gängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>R&amp;edo</translation>
    </message>
</context>
</TS>
