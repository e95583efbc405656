<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message><source>Was moechten Sie drucken ? </source><translation>What would you like to print? </translation></message>
    <message><source>Einfache Liste</source><translation>Simple list</translation></message>
    <message><source>Detaillierte Liste</source><translation>Detailed list</translation></message>
    <message><source>Grafische Darstellung</source><translation>Graphics</translation></message>
    <message><source>Gramm</source><translation>Grams</translation></message>
    <message><source>Gesamt</source><translation>Total</translation></message>
    <message><source>Soll</source><translation>Target</translation></message>
    <message><source>Kcal</source><translation>Kcal</translation></message>
    <message><source>Prot</source><translation>Prot</translation></message>
    <message><source>KH</source><translation>Carb</translation></message>
    <message><source>BS</source><translation>Fibre</translation></message>
    <message><source>Chol</source><translation>Chol</translation></message>
    <message><source>Na</source><translation>Na</translation></message>
    <message><source>Ka</source><translation>K</translation></message>
    <message><source>Ca</source><translation>Ca</translation></message>
    <message><source>Ph</source><translation>P</translation></message>
    <message><source>Mg</source><translation>Mg</translation></message>
    <message><source>Fe</source><translation>Fe</translation></message>
    <message><source>VitA</source><translation>VitA</translation></message>
    <message><source>VitB1</source><translation>VitB1</translation></message>
    <message><source>VitB2</source><translation>VitB2</translation></message>
    <message><source>VitB6</source><translation>VitB6</translation></message>
    <message><source>VitC</source><translation>VitC</translation></message>
    <message><source>Ueberg.</source><translation>Overw.</translation></message>
</context>
</TS>
