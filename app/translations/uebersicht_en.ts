<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Woche %1/%2, %3 bis %4</source>
        <translation>Week %1/%2, %3 to %4</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Energie (kcal)</source>
        <translation>Energy (kcal)</translation>
    </message>
    <message>
        <source>Energie (% Ziel)</source>
        <translation>Energy (% of target)</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>good</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>middling</translation>
    </message>
    <message>
        <source>schlecht</source>
        <translation>bad</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Voriger Zeitraum</source>
        <translation>Previous period</translation>
    </message>
    <message>
        <source>Nächster Zeitraum</source>
        <translation>Next period</translation>
    </message>
    <message>
        <source>&amp;Heute</source>
        <translation>&amp;Today</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Gemessene Gewichte (Punkte) und die Prognose aus Bedarf und durchschnittlicher Zufuhr (gestrichelt)</source>
        <translation>Measured weights (dots) and the projection from need and average intake (dashed)</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>&amp;Datum:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>&amp;Gewicht (kg):</source>
        <translation>&amp;Weight (kg):</translation>
    </message>
    <message>
        <source>Summe %1 kcal an %2 Tagen mit Einträgen, im Durchschnitt %3 kcal; Ziel %4 kcal am Tag</source>
        <translation>Total %1 kcal on %2 days with entries, on average %3 kcal; target %4 kcal a day</translation>
    </message>
    <message>
        <source>Das Gewicht ist keine Zahl über 0 kg (etwa 72,5).</source>
        <translation>The weight is not a number above 0 kg (such as 72.5).</translation>
    </message>
    <message>
        <source>Das Gewicht wurde nicht gespeichert.</source>
        <translation>The weight was not saved.</translation>
    </message>
    <message>
        <source>Das Gewicht wurde nicht entfernt.</source>
        <translation>The weight was not removed.</translation>
    </message>
    <message>
        <source>Ziel %1 kcal</source>
        <translation>Target %1 kcal</translation>
    </message>
    <message>
        <source>Lebensmittel</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Anteil am Tagesbedarf (Energie: am Ziel)</source>
        <translation>Share of the daily need (energy: of the target)</translation>
    </message>
    <message>
        <source>Bewertung: %1 (%2 Punkte)</source>
        <translation>Rating: %1 (%2 points)</translation>
    </message>
    <message>
        <source>Durchschnitt des Zeitraums</source>
        <translation>Average of the period</translation>
    </message>
    <message>
        <source>%1 Tage mit Einträgen; Energie im Durchschnitt %2 kcal am Tag, Ziel %3 kcal, Summe %4 kcal</source>
        <translation>%1 days with entries; energy on average %2 kcal a day, target %3 kcal, total %4 kcal</translation>
    </message>
    <message>
        <source>Ernährungstagebuch</source>
        <translation>Food diary</translation>
    </message>
    <message>
        <source>Zeitraum: %1 bis %2</source>
        <translation>Period: %1 to %2</translation>
    </message>
    <message>
        <source>Es ließ sich kein vorläufiger Ordner anlegen: %1</source>
        <translation>No temporary folder could be made: %1</translation>
    </message>
    <message>
        <source>Tagebuch exportieren</source>
        <translation>Export the diary</translation>
    </message>
    <message>
        <source>CSV (Tabellenkalkulation)</source>
        <translation>CSV (spreadsheet)</translation>
    </message>
    <message>
        <source>PDF-Bericht</source>
        <translation>PDF report</translation>
    </message>
    <message>
        <source>Semikolon (;)</source>
        <translation>Semicolon (;)</translation>
    </message>
    <message>
        <source>Komma (,)</source>
        <translation>Comma (,)</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>&amp;Durchsuchen …</source>
        <translation>&amp;Browse …</translation>
    </message>
    <message>
        <source>&amp;Exportieren</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Von:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Bis:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Trennzeichen:</source>
        <translation>&amp;Separator:</translation>
    </message>
    <message>
        <source>D&amp;atei:</source>
        <translation>F&amp;ile:</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Diary</translation>
    </message>
    <message>
        <source>Exportieren nach</source>
        <translation>Export to</translation>
    </message>
    <message>
        <source>Der Zeitraum endet vor seinem Anfang.</source>
        <translation>The period ends before it begins.</translation>
    </message>
    <message>
        <source>Es ist keine Datei angegeben.</source>
        <translation>No file is given.</translation>
    </message>
    <message>
        <source>Der Export wurde nicht geschrieben.</source>
        <translation>The export was not written.</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>&amp;Overview</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xportieren …</source>
        <translation>E&amp;xport …</translation>
    </message>
</context>
</TS>
