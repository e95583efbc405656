<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Portionen von „%1“</source>
        <translation>Portions of “%1”</translation>
    </message>
    <message>
        <source>Portion</source>
        <translation>Portion</translation>
    </message>
    <message>
        <source>Gramm</source>
        <translation>Grams</translation>
    </message>
    <message>
        <source>Scheibe</source>
        <translation>slice</translation>
    </message>
    <message>
        <source>Portion &amp;festlegen</source>
        <translation>&amp;Set Portion</translation>
    </message>
    <message>
        <source>Portion &amp;entfernen</source>
        <translation>&amp;Remove Portion</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Name der Portion:</source>
        <translation>&amp;Name of the portion:</translation>
    </message>
    <message>
        <source>&amp;Gramm je Portion:</source>
        <translation>&amp;Grams per portion:</translation>
    </message>
    <message>
        <source>Im Tagesplan lässt sich die Menge dann als „2 Scheiben“ eingeben.</source>
        <translation>In the daily plan, the amount can then be typed as “2 slices”.</translation>
    </message>
    <message>
        <source>Eine Portion braucht einen Namen, der nicht mit einer Ziffer beginnt und nicht „g“ ist, zum Beispiel „Scheibe“.</source>
        <translation>A portion needs a name that does not start with a digit and is not “g”, for example “slice”.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Gewicht einer Portion. Bitte Gramm größer als 0 eingeben, zum Beispiel 45.</source>
        <translation>“%1” is no weight of a portion. Please enter grams above 0, for example 45.</translation>
    </message>
    <message>
        <source>Die Portion wurde nicht gesichert: %1</source>
        <translation>The portion was not saved: %1</translation>
    </message>
    <message>
        <source>Die Portion wurde nicht entfernt: %1</source>
        <translation>The portion was not removed: %1</translation>
    </message>
    <message>
        <source>Als &amp;Rezept speichern …</source>
        <translation>Save as &amp;Recipe …</translation>
    </message>
    <message>
        <source>Rezept ö&amp;ffnen …</source>
        <translation>&amp;Open Recipe …</translation>
    </message>
    <message>
        <source>P&amp;ortion festlegen …</source>
        <translation>Set Por&amp;tion …</translation>
    </message>
    <message>
        <source>Der Tagesplan ist leer.</source>
        <translation>The daily plan is empty.</translation>
    </message>
    <message>
        <source>Ein Rezept entsteht aus den Einträgen des Tagesplans: erst die Zutaten in den Plan, dann „Als Rezept speichern …“.</source>
        <translation>A recipe is made from the entries of the daily plan: first put the ingredients into the plan, then choose “Save as Recipe …”.</translation>
    </message>
    <message>
        <source>Das Rezept „%1“ gibt es nicht mehr.</source>
        <translation>The recipe “%1” no longer exists.</translation>
    </message>
    <message>
        <source>Es wird kein Lebensmittel angezeigt.</source>
        <translation>No food is shown.</translation>
    </message>
    <message>
        <source>Portionen gelten für das Lebensmittel, das das Hauptfenster zeigt.</source>
        <translation>Portions are set for the food the main window shows.</translation>
    </message>
    <message>
        <source>Die Zutat „%1“ steht in keiner Liste der Lebensmittel mehr.</source>
        <translation>The ingredient “%1” is no longer in any list of foods.</translation>
    </message>
    <message>
        <source>Das Rezept braucht einen Namen ohne Leerzeichen am Anfang und am Ende.</source>
        <translation>The recipe needs a name without spaces at its start and end.</translation>
    </message>
    <message>
        <source>„%1“ ist schon ein Lebensmittel der Datenbank. Bitte einen anderen Namen wählen.</source>
        <translation>“%1” is already a food of the database. Please choose another name.</translation>
    </message>
    <message>
        <source>Es gibt schon ein eigenes Lebensmittel „%1“, das kein Rezept ist. Bitte einen anderen Namen wählen.</source>
        <translation>There is already an own food “%1” that is no recipe. Please choose another name.</translation>
    </message>
    <message>
        <source>Das Rezept konnte nicht gesichert werden: %1</source>
        <translation>The recipe could not be saved: %1</translation>
    </message>
    <message>
        <source>Die eigenen Lebensmittel konnten nicht gesichert werden: %1</source>
        <translation>The own foods could not be saved: %1</translation>
    </message>
    <message>
        <source>Das Rezept „%1“ behält seine bisherigen Werte: %2</source>
        <translation>The recipe “%1” keeps its previous values: %2</translation>
    </message>
    <message>
        <source>Das Rezept „%1“ konnte nicht entfernt werden: %2</source>
        <translation>The recipe “%1” could not be removed: %2</translation>
    </message>
    <message>
        <source>„%1“ ist keine Menge in Gramm.</source>
        <translation>“%1” is no amount in grams.</translation>
    </message>
    <message>
        <source>Eine Menge kann nicht negativ sein.</source>
        <translation>An amount cannot be negative.</translation>
    </message>
    <message>
        <source>Die Menge ist zu groß; höchstens %1 g sind möglich.</source>
        <translation>The amount is too large; at most %1 g is possible.</translation>
    </message>
    <message>
        <source>Als Rezept speichern</source>
        <translation>Save as Recipe</translation>
    </message>
    <message>
        <source>Rezept bearbeiten</source>
        <translation>Edit Recipe</translation>
    </message>
    <message>
        <source>Zutat</source>
        <translation>Ingredient</translation>
    </message>
    <message>
        <source>Menge (g)</source>
        <translation>Amount (g)</translation>
    </message>
    <message>
        <source>Lebensmittel</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Zutat &amp;hinzufügen</source>
        <translation>&amp;Add Ingredient</translation>
    </message>
    <message>
        <source>Zutat &amp;entfernen</source>
        <translation>&amp;Remove Ingredient</translation>
    </message>
    <message>
        <source>&amp;Sichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Portionen:</source>
        <translation>&amp;Portions:</translation>
    </message>
    <message>
        <source>&amp;Gewicht nach dem Kochen (g):</source>
        <translation>&amp;Weight after cooking (g):</translation>
    </message>
    <message>
        <source>„%1“ steht in keiner Liste der Lebensmittel.</source>
        <translation>“%1” is in no list of foods.</translation>
    </message>
    <message>
        <source>Gewicht nach dem Kochen:</source>
        <translation>Weight after cooking:</translation>
    </message>
    <message>
        <source>Das Rezept wurde nicht gesichert.</source>
        <translation>The recipe was not saved.</translation>
    </message>
    <message>
        <source>Rezept öffnen</source>
        <translation>Open Recipe</translation>
    </message>
    <message>
        <source>&amp;Öffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Noch keine Rezepte. Einträge des Tagesplans werden über „Als Rezept speichern …“ zu einem Rezept.</source>
        <translation>No recipes yet. Entries of the daily plan become a recipe through “Save as Recipe …”.</translation>
    </message>
</context>
</TS>
