<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message><source>Körperrechner</source><translation>Body calculator</translation></message>
    <message><source>Körpermaße</source><translation>Body measures</translation></message>
    <message><source>Energiebedarf</source><translation>Energy need</translation></message>
    <message><source>Alkohol</source><translation>Alcohol</translation></message>
    <message><source>Gewicht (kg)</source><translation>Weight (kg)</translation></message>
    <message><source>Gewicht (lbs)</source><translation>Weight (lbs)</translation></message>
    <message><source>Größe (m)</source><translation>Height (m)</translation></message>
    <message><source>Größe (ft, in)</source><translation>Height (ft, in)</translation></message>
    <message><source>Hüftumfang (cm)</source><translation>Hip circumference (cm)</translation></message>
    <message><source>Taillenumfang (cm)</source><translation>Waist circumference (cm)</translation></message>
    <message><source>metrisch</source><translation>metric</translation></message>
    <message><source>Body-Mass-Index</source><translation>Body mass index</translation></message>
    <message><source>Taille/Hüfte</source><translation>Waist/hip ratio</translation></message>
    <message><source>Geschlecht</source><translation>Sex</translation></message>
    <message><source>Mann</source><translation>Man</translation></message>
    <message><source>Frau</source><translation>Woman</translation></message>
    <message><source>Körperliche Arbeit</source><translation>Physical work</translation></message>
    <message><source>leichte Arbeit</source><translation>light work</translation></message>
    <message><source>mittelschwere Arbeit</source><translation>moderate work</translation></message>
    <message><source>schwere Arbeit</source><translation>heavy work</translation></message>
    <message><source>Alter (Jahre)</source><translation>Age (years)</translation></message>
    <message><source>Gewichtsreduktion</source><translation>Weight reduction</translation></message>
    <message><source>aus</source><translation>off</translation></message>
    <message><source>moderat ( -1/5 Kcal)</source><translation>moderate ( -1/5 kcal)</translation></message>
    <message><source>Energiebedarf (kcal/Tag)</source><translation>Energy need (kcal/day)</translation></message>
    <message><source>Getränk</source><translation>Drink</translation></message>
    <message><source>Menge (ml)</source><translation>Amount (ml)</translation></message>
    <message><source>Alkohol (g)</source><translation>Alcohol (g)</translation></message>
    <message><source>Abbaudauer (h)</source><translation>Breakdown time (h)</translation></message>
    <message><source>Rot über 20 g Alkohol am Tag für Frauen, über 30 g für Männer.</source><translation>Red above 20 g of alcohol a day for women, above 30 g for men.</translation></message>
    <message><source>Sportart</source><translation>Sport</translation></message>
    <message><source>Dauer</source><translation>Duration</translation></message>
    <message><source>Zeit(h)</source><translation>Time (h)</translation></message>
    <message><source>Verbrauch (kcal)</source><translation>Energy used (kcal)</translation></message>
    <message><source>Der Verbrauch für volle Stunden kommt zum Energiebedarf hinzu.</source><translation>The energy used in whole hours is added to the energy need.</translation></message>
    <message><source>&amp;Körperrechner</source><translation>&amp;Body Calculator</translation></message>
</context>
</TS>
