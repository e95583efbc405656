<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Menge Lebensmittel (100g)</source>
        <translation>Amount of food (100g)</translation>
    </message>
    <message>
        <source>Datenpaket könnte beschädigt sein</source>
        <translation>The data package may be damaged</translation>
    </message>
    <message>
        <source>Die eigenen Lebensmittel konnten nicht gesichert werden.</source>
        <translation>Your own foods could not be saved.</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>direkte Übernahme</source>
        <translation>load hits at once</translation>
    </message>
    <message>
        <source>Lebensmittel:</source>
        <translation>Foods:</translation>
    </message>
    <message>
        <source>Lebensmittel</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Inhaltsstoffe</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Tagesbedarf</source>
        <translation>Daily need</translation>
    </message>
    <message>
        <source>BE und Relationen</source>
        <translation>Bread units and relations</translation>
    </message>
    <message>
        <source>Energieverteilung</source>
        <translation>Energy split</translation>
    </message>
    <message>
        <source>Profilsuche</source>
        <translation>Profile search</translation>
    </message>
    <message>
        <source>Eigenes Lebensmittel</source>
        <translation>Own food</translation>
    </message>
    <message>
        <source>&amp;Sichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Energie (kcal)</source>
        <translation>Energy (kcal)</translation>
    </message>
    <message>
        <source>Energie (kJ)</source>
        <translation>Energy (kJ)</translation>
    </message>
    <message>
        <source>Eiweiß</source>
        <translation>Protein</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Fat</translation>
    </message>
    <message>
        <source>Kohlenhydrate</source>
        <translation>Carbohydrate</translation>
    </message>
    <message>
        <source>Ballaststoffe</source>
        <translation>Fibre</translation>
    </message>
    <message>
        <source>Cholesterin</source>
        <translation>Cholesterol</translation>
    </message>
    <message>
        <source>Natrium</source>
        <translation>Sodium</translation>
    </message>
    <message>
        <source>Kalium</source>
        <translation>Potassium</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Phosphor</source>
        <translation>Phosphorus</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Eisen</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>Vitamin A</source>
        <translation>Vitamin A</translation>
    </message>
    <message>
        <source>Vitamin B1</source>
        <translation>Vitamin B1</translation>
    </message>
    <message>
        <source>Vitamin B2</source>
        <translation>Vitamin B2</translation>
    </message>
    <message>
        <source>Vitamin B6</source>
        <translation>Vitamin B6</translation>
    </message>
    <message>
        <source>Vitamin C</source>
        <translation>Vitamin C</translation>
    </message>
    <message>
        <source>Übergewicht</source>
        <translation>Overweight</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>Diabetes</translation>
    </message>
    <message>
        <source>Gicht</source>
        <translation>Gout</translation>
    </message>
    <message>
        <source>HKK</source>
        <translation>HCD</translation>
    </message>
    <message>
        <source>Kalorien</source>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Gesamtbeurteilung</source>
        <translation>Overall score</translation>
    </message>
    <message>
        <source>Natrium/Kalium</source>
        <translation>Sodium/potassium</translation>
    </message>
    <message>
        <source>Magnesium/Calcium</source>
        <translation>Magnesium/calcium</translation>
    </message>
    <message>
        <source>Broteinheiten</source>
        <translation>Bread units</translation>
    </message>
    <message>
        <source>Kohlenhydrateinheiten</source>
        <translation>Carbohydrate units</translation>
    </message>
    <message>
        <source>Neues Lebensmittel</source>
        <translation>New food</translation>
    </message>
    <message>
        <source>Inhaltstoffe in </source>
        <translation>Contents in </translation>
    </message>
    <message>
        <source>% der Zufuhr in </source>
        <translation>% of daily intake in </translation>
    </message>
    <message>
        <source>BE und Relationen in </source>
        <translation>Bread units and relations in </translation>
    </message>
    <message>
        <source>Inhaltstoffe in 1 gramm</source>
        <translation>Contents in 1 g</translation>
    </message>
    <message>
        <source>keine Beurteilung möglich</source>
        <translation>no score possible</translation>
    </message>
    <message>
        <source>Empfehlung</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>Dieses Lebensmittel</source>
        <translation>This food</translation>
    </message>
    <message>
        <source>%1 %2 sind für 100 g unmöglich (%3)</source>
        <translation>%1 %2 is impossible for 100 g (%3)</translation>
    </message>
    <message>
        <source>%1 Lebensmittel wurden importiert, %2 fehlende Werte als 0 übernommen.</source>
        <translation>%1 foods were imported; %2 missing values were taken as 0.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht entfernen: %2</source>
        <translation>%1 cannot be removed: %2</translation>
    </message>
    <message>
        <source>Anführungszeichen mitten in einem Feld ohne Anführungszeichen</source>
        <translation>Quotation mark inside a field without quotation marks</translation>
    </message>
    <message>
        <source>Anführungszeichen wird nicht geschlossen</source>
        <translation>Quotation mark is not closed</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>This is a folder</translation>
    </message>
    <message>
        <source>Das spezifische Gewicht muss grösser als 0 sein</source>
        <translation>The specific gravity must be greater than 0</translation>
    </message>
    <message>
        <source>Datenbank importieren</source>
        <translation>Import database</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt mehrmals vor und lässt sich nicht durch die ID unterscheiden</source>
        <translation>The name “%1” occurs more than once and cannot be told apart by its ID</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen</source>
        <translation>The folder %1 cannot be created</translation>
    </message>
    <message>
        <source>Der Text ist kein gültiges UTF-8</source>
        <translation>The text is not valid UTF-8</translation>
    </message>
    <message>
        <source>Der deutsche Name fehlt</source>
        <translation>The German name is missing</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Lebensmittel</source>
        <translation>The file contains no foods</translation>
    </message>
    <message>
        <source>Die Datei ist keine Tabelle der Schweizer Nährwertdatenbank (generische Lebensmittel): %1</source>
        <translation>The file is not a table of the Swiss Food Composition Database (generic foods): %1</translation>
    </message>
    <message>
        <source>Die Datei ist keine Tabelle der Schweizer Nährwertdatenbank (generische Lebensmittel): ihre Kopfzeile nennt weder „name D“ noch „energy kcal“</source>
        <translation>The file is not a table of the Swiss Food Composition Database (generic foods): its header names neither “name D” nor “energy kcal”</translation>
    </message>
    <message>
        <source>Die Datei ist nicht zum Lesen geöffnet</source>
        <translation>The file is not open for reading</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht importiert werden. Die bisherige Datenbank bleibt erhalten.</source>
        <translation>The file could not be imported. The database used so far is kept.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen: %1</source>
        <translation>The file cannot be opened: %1</translation>
    </message>
    <message>
        <source>Die Datenbank wird beim Start geladen.</source>
        <translation>The database is loaded when the program starts.</translation>
    </message>
    <message>
        <source>Die Einheit „%1“ passt nicht zu %2</source>
        <translation>The unit “%1” does not fit %2</translation>
    </message>
    <message>
        <source>Die Kennzeichen sind Orientierungshilfen, die nach festen Regeln aus Nährwerten und Lebensmittelgruppe abgeleitet sind. Sie sind keine medizinische Beratung und ersetzen nicht den Rat von Ärztin, Arzt oder Ernährungsfachkraft.</source>
        <translation>The marks are guidance derived by fixed rules from the nutrient values and the food group. They are not medical advice and do not replace advice from a doctor or dietitian.</translation>
    </message>
    <message>
        <source>Die Spalte „%1“ fehlt</source>
        <translation>The column “%1” is missing</translation>
    </message>
    <message>
        <source>Die Spalte „%1“ kommt mehrmals vor</source>
        <translation>The column “%1” occurs more than once</translation>
    </message>
    <message>
        <source>Die Zeile hat %1 Felder, die Kopfzeile %2</source>
        <translation>The line has %1 fields, the header %2</translation>
    </message>
    <message>
        <source>Die importierte Datenbank konnte nicht entfernt werden.</source>
        <translation>The imported database could not be removed.</translation>
    </message>
    <message>
        <source>Die importierte Datenbank lässt sich nicht einrichten: %1</source>
        <translation>The imported database cannot be installed: %1</translation>
    </message>
    <message>
        <source>Ein Datensatz ist länger als %1 MB</source>
        <translation>A record is longer than %1 MB</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Lebensmitteldaten: Schweizer Nährwertdatenbank V5.3, Bundesamt für Lebensmittelsicherheit und Veterinärwesen BLV, naehrwertdaten.ch</source>
        <translation>Food data: Schweizer Nährwertdatenbank V5.3, Bundesamt für Lebensmittelsicherheit und Veterinärwesen BLV, naehrwertdaten.ch</translation>
    </message>
    <message>
        <source>Nach der Spalte „%1“ fehlt die Spalte „%2“</source>
        <translation>The column “%2” is missing after the column “%1”</translation>
    </message>
    <message>
        <source>Schweizer Nährwertdatenbank (*.csv)</source>
        <translation>Swiss Food Composition Database (*.csv)</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Unbekannte Bezugsgrösse „%1“ (%2)</source>
        <translation>Unknown basis “%1” (%2)</translation>
    </message>
    <message>
        <source>Unbekannte Einheit „%1“ (%2)</source>
        <translation>Unknown unit “%1” (%2)</translation>
    </message>
    <message>
        <source>Wagenrücklauf ohne Zeilenvorschub</source>
        <translation>Carriage return without line feed</translation>
    </message>
    <message>
        <source>Werte je 100 ml ohne spezifisches Gewicht lassen sich nicht auf 100 g umrechnen</source>
        <translation>Values per 100 ml cannot be converted to 100 g without a specific gravity</translation>
    </message>
    <message>
        <source>Zeichen nach dem schliessenden Anführungszeichen</source>
        <translation>Characters after the closing quotation mark</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>sie ist leer</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl (%2)</source>
        <translation>“%1” is not a number (%2)</translation>
    </message>
    <message>
        <source>Eiweiß je 100 g</source>
        <translation>Protein per 100 g</translation>
    </message>
    <message>
        <source>Fett je 100 g</source>
        <translation>Fat per 100 g</translation>
    </message>
    <message>
        <source>Kohlenhydrate je 100 g</source>
        <translation>Carbohydrate per 100 g</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neues Lebensmittel …</source>
        <translation>&amp;New Food …</translation>
    </message>
    <message>
        <source>Lebensmittel &amp;löschen …</source>
        <translation>&amp;Delete Food …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Datenbank &amp;importieren …</source>
        <translation>&amp;Import Database …</translation>
    </message>
    <message>
        <source>Fenster &amp;schließen</source>
        <translation>&amp;Close Window</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Lebensmittel in den &amp;Tagesplan</source>
        <translation>Add Food to Daily &amp;Plan</translation>
    </message>
    <message>
        <source>&amp;Persönliche Angaben …</source>
        <translation>Personal &amp;Details …</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Nächste Seite</source>
        <translation>&amp;Next Page</translation>
    </message>
    <message>
        <source>Toolbar &amp;anpassen …</source>
        <translation>&amp;Customise Toolbar …</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Tagesplan öffnen</source>
        <translation>Open Daily &amp;Plan</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Tafelrat-&amp;Hilfe</source>
        <translation>Tafelrat &amp;Help</translation>
    </message>
    <message>
        <source>Bedeutung der &amp;Kennzeichen</source>
        <translation>&amp;Meaning of the Marks</translation>
    </message>
    <message>
        <source>Ü&amp;ber Tafelrat</source>
        <translation>&amp;About Tafelrat</translation>
    </message>
    <message>
        <source> gramm</source>
        <translation> g</translation>
    </message>
    <message>
        <source>Keine gültige Zahl. Bitte eine Zahl eingeben, zum Beispiel 12,5.</source>
        <translation>Not a valid number. Please enter a number, for example 12.5.</translation>
    </message>
    <message>
        <source>Herz- und Kreislauferkrankungen (HKK)</source>
        <translation>heart and circulatory disease (HCD)</translation>
    </message>
    <message>
        <source>Kennzeichen für %1:</source>
        <translation>Marks for %1:</translation>
    </message>
    <message>
        <source>geeignet</source>
        <translation>suitable</translation>
    </message>
    <message>
        <source>neutral: in Maßen geeignet</source>
        <translation>neutral: fine in moderate amounts</translation>
    </message>
    <message>
        <source>ungeeignet: besser meiden oder selten essen</source>
        <translation>unsuitable: better avoided or kept rare</translation>
    </message>
    <message>
        <source>ohne Kennzeichen: nicht bewertet</source>
        <translation>no mark: not rated</translation>
    </message>
    <message>
        <source>Jedes Lebensmittel trägt vier Kennzeichen: für Übergewicht, Diabetes, Gicht und Herz- und Kreislauferkrankungen (HKK).</source>
        <translation>Every food carries four marks: for overweight, diabetes, gout and heart and circulatory disease (HCD).</translation>
    </message>
    <message>
        <source>Tafelrat-Hilfe</source>
        <translation>Tafelrat Help</translation>
    </message>
    <message>
        <source>Ins Suchfeld</source>
        <translation>Into the search field</translation>
    </message>
    <message>
        <source>In der Tabelle: das gewählte Lebensmittel zeigen</source>
        <translation>In the table: show the chosen food</translation>
    </message>
    <message>
        <source>Nächste Seite der Anzeige</source>
        <translation>Next page of the display</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Lebensmittel finden</source>
        <translation>Finding foods</translation>
    </message>
    <message>
        <source>Die Tabelle zeigt die Lebensmittel der Datenbank, Ihre eigenen und die Treffer der letzten Suche. Tippen Sie einen Teil des Namens ins Suchfeld; ein Klick auf einen Namen oder die Eingabetaste zeigt das Lebensmittel. Die Pfeiltasten wählen nur aus.</source>
        <translation>The table shows the database&apos;s foods, your own foods and the hits of the last search. Type part of a name into the search field; a click on a name, or the Return key, shows the food. The arrow keys only choose.</translation>
    </message>
    <message>
        <source>Die Werte gelten für die eingestellte Menge. Stellen Sie sie am Regler oder im Zahlenfeld daneben ein; am Regler ändern die Pfeiltasten sie um 1 g, Bild auf und Bild ab um 10 g.</source>
        <translation>The values are for the amount set. Set it with the slider or in the number field beside it; on the slider the arrow keys change it by 1 g, Page Up and Page Down by 10 g.</translation>
    </message>
    <message>
        <source>Die fünf Seiten</source>
        <translation>The five pages</translation>
    </message>
    <message>
        <source>Inhaltsstoffe, Anteil am Tagesbedarf, Broteinheiten und Relationen, die Energieverteilung und die Profilsuche. Felder mit dem Wert 0 bleiben leer.</source>
        <translation>Contents, share of the daily need, bread units and relations, the energy split and the profile search. Fields whose value is 0 stay empty.</translation>
    </message>
    <message>
        <source>Haken Sie die Merkmale an, die gelten sollen, und geben Sie für Eiweiß und Kalorien eine Zahl ein, zum Beispiel 12,5. Ein rot markiertes Feld enthält keine Zahl; dann wird nicht gesucht.</source>
        <translation>Tick the criteria that shall apply and enter a number for protein and calories, for example 12.5. A field marked red holds no number; then there is no search.</translation>
    </message>
    <message>
        <source>Eigene Lebensmittel und Tagesplan</source>
        <translation>Own foods and the daily plan</translation>
    </message>
    <message>
        <source>Neue Lebensmittel legen Sie über „Datei → Neues Lebensmittel …“ an. Lebensmittel kommen in den Tagesplan, wenn Sie sie aus der Tabelle ins Planfenster ziehen oder „Bearbeiten → Lebensmittel in den Tagesplan“ wählen.</source>
        <translation>You enter a new food with “File → New Food …”. Foods reach the daily plan when you drag them from the table into the plan window or choose “Edit → Add Food to Daily Plan”.</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Bedeutung der Kennzeichen</source>
        <translation>Meaning of the marks</translation>
    </message>
    <message>
        <source>Tagesplan öffnen</source>
        <translation>Open the daily plan</translation>
    </message>
    <message>
        <source>Nährwerte von Lebensmitteln, Tagesplan und Körperrechner.</source>
        <translation>Nutrient values of foods, a day&apos;s meal plan and body calculators.</translation>
    </message>
    <message>
        <source>Ei&amp;weiß</source>
        <translation>P&amp;rotein</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>&amp;Fat</translation>
    </message>
    <message>
        <source>K&amp;ohlenhydrate</source>
        <translation>Carboh&amp;ydrate</translation>
    </message>
    <message>
        <source>&amp;Ballaststoffe</source>
        <translation>Fi&amp;bre</translation>
    </message>
    <message>
        <source>&amp;Cholesterin</source>
        <translation>&amp;Cholesterol</translation>
    </message>
    <message>
        <source>Na&amp;trium</source>
        <translation>&amp;Sodium</translation>
    </message>
    <message>
        <source>&amp;Kalium</source>
        <translation>P&amp;otassium</translation>
    </message>
    <message>
        <source>Ca&amp;lcium</source>
        <translation>Calci&amp;um</translation>
    </message>
    <message>
        <source>&amp;Phosphor</source>
        <translation>&amp;Phosphorus</translation>
    </message>
    <message>
        <source>&amp;Magnesium</source>
        <translation>&amp;Magnesium</translation>
    </message>
    <message>
        <source>E&amp;isen</source>
        <translation>&amp;Iron</translation>
    </message>
    <message>
        <source>Vitamin &amp;A</source>
        <translation>Vi&amp;tamin A</translation>
    </message>
    <message>
        <source>Vitamin B&amp;1</source>
        <translation>Vitamin B&amp;1</translation>
    </message>
    <message>
        <source>Vitamin B&amp;2</source>
        <translation>Vitamin B&amp;2</translation>
    </message>
    <message>
        <source>Vitamin B&amp;6</source>
        <translation>Vitamin B&amp;6</translation>
    </message>
    <message>
        <source>&amp;Vitamin C</source>
        <translation>&amp;Vitamin C</translation>
    </message>
    <message>
        <source>&amp;Werte bearbeiten</source>
        <translation>Edit v&amp;alues</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Energie (kcal)</source>
        <translation>&amp;Energy (kcal)</translation>
    </message>
    <message>
        <source>Übe&amp;rgewicht</source>
        <translation>Over&amp;weight</translation>
    </message>
    <message>
        <source>&amp;Diabetes</source>
        <translation>&amp;Diabetes</translation>
    </message>
    <message>
        <source>&amp;Gicht</source>
        <translation>&amp;Gout</translation>
    </message>
    <message>
        <source>&amp;HKK</source>
        <translation>&amp;HCD</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Lebensmittel in den Tagesplan</source>
        <translation>Add Food to Daily Plan</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>That is not a regular file</translation>
    </message>
    <message>
        <source>%1 von %2 %3</source>
        <translation>%1 of %2 %3</translation>
    </message>
    <message>
        <source>Rot: weniger als 10 % des Tagesbedarfs; grün: mehr als 10 %.</source>
        <translation>Red: less than 10 % of the daily need; green: more than 10 %.</translation>
    </message>
    <message>
        <source>Die Schweizer Nährwertdatenbank V5.3 wird verwendet.</source>
        <translation>The Swiss Food Composition Database V5.3 is used.</translation>
    </message>
    <message>
        <source>Die eigene Tafelrat-Tabelle wird verwendet.</source>
        <translation>Tafelrat’s own table is used.</translation>
    </message>
    <message>
        <source>Die Wahl der Datenbank konnte nicht gespeichert werden.</source>
        <translation>The choice of database could not be saved.</translation>
    </message>
    <message>
        <source>Da&amp;tenbank</source>
        <translation>Data&amp;base</translation>
    </message>
    <message>
        <source>&amp;Eigene Tafelrat-Tabelle</source>
        <translation>&amp;Tafelrat’s Own Table</translation>
    </message>
    <message>
        <source>&amp;Schweizer Nährwertdatenbank V5.3</source>
        <translation>&amp;Swiss Food Composition Database V5.3</translation>
    </message>
    <message>
        <source>&amp;Importierte Datenbank</source>
        <translation>&amp;Imported Database</translation>
    </message>
    <message>
        <source>Ha&amp;ndbuch</source>
        <translation>Hand&amp;book</translation>
    </message>
    <message>
        <source>Lebensmitteldaten: eigene Tafelrat-Tabelle. Unter „Datei → Datenbank“ lässt sich die mitgelieferte Schweizer Nährwertdatenbank V5.3 wählen (Bundesamt für Lebensmittelsicherheit und Veterinärwesen BLV, naehrwertdaten.ch) oder eine neuere Fassung importieren.</source>
        <translation>Food data: Tafelrat’s own table. Under “File → Database” the Swiss Food Composition Database V5.3 that comes with the program can be chosen (Swiss Federal Food Safety and Veterinary Office FSVO, naehrwertdaten.ch), or a newer release imported.</translation>
    </message>
    <message>
        <source>Das Handbuch</source>
        <translation>The handbook</translation>
    </message>
    <message>
        <source>Ä&amp;hnliche Schreibweisen finden</source>
        <translation>Find simi&amp;lar spellings</translation>
    </message>
    <message>
        <source>Tafelrat-Handbuch</source>
        <translation>Tafelrat Handbook</translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht gesichert werden.</source>
        <translation>The change could not be saved.</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Die Datei wäre %1 MB groß; Tafelrat liest Dateien bis %2 MB</source>
        <translation>The file would be %1 MB; Tafelrat reads files up to %2 MB</translation>
    </message>
</context>
</TS>
