<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message><source>Die Datei wäre %1 MB groß; Tafelrat liest Dateien bis %2 MB</source><translation>The file would be %1 MB; Tafelrat reads files up to %2 MB</translation></message>
</context>
</TS>
