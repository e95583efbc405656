<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Tagesplan</source>
        <translation>Daily plan</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Lebensmittel &amp;entfernen</source>
        <translation>&amp;Remove food</translation>
    </message>
    <message>
        <source>&amp;Spaltengröße:</source>
        <translation>Column &amp;size:</translation>
    </message>
    <message>
        <source>Spaltenbreite und Zeilenhöhe</source>
        <translation>Column width and row height</translation>
    </message>
    <message>
        <source>Die Menge wurde nicht geändert.</source>
        <translation>The amount was not changed.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte die Menge in Gramm eingeben, zum Beispiel 12,5.</source>
        <translation>“%1” is not a number. Please enter the amount in grams, for example 12.5.</translation>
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
        <source>keine Zahl</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>negativ</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>mehr als %1 g</source>
        <translation>more than %1 g</translation>
    </message>
    <message>
        <source>Einige Einträge des Tagesplans haben keine gültige Menge und wurden ausgelassen: %1.</source>
        <translation>Some entries of the daily plan have no valid amount and were left out: %1.</translation>
    </message>
    <message>
        <source>%1 (unbekannt)</source>
        <translation>%1 (unknown)</translation>
    </message>
    <message>
        <source>Dieses Lebensmittel steht in keiner Datenbank; es zählt in der Auswertung mit 0.</source>
        <translation>This food is in no database; it counts as 0 in the evaluation.</translation>
    </message>
    <message>
        <source>Einige Lebensmittel des Tagesplans stehen in keiner Datenbank.</source>
        <translation>Some foods of the daily plan are in no database.</translation>
    </message>
    <message>
        <source>%1: sie sind als „(unbekannt)“ markiert und zählen in der Auswertung mit 0.</source>
        <translation>%1: they are marked “(unknown)” and count as 0 in the evaluation.</translation>
    </message>
    <message>
        <source>Der Tagesplan konnte nicht gelesen werden.</source>
        <translation>The daily plan could not be read.</translation>
    </message>
    <message>
        <source>Der Tagesplan konnte nicht gesichert werden.</source>
        <translation>The daily plan could not be saved.</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Planmodul</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>LM anPlanmodul</source>
        <translation>Food to plan</translation>
    </message>
    <message>
        <source>Lebensmittel an Planmodul</source>
        <translation>Food to the plan</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Neues LM</source>
        <translation>New food</translation>
    </message>
    <message>
        <source>LM loeschen</source>
        <translation>Delete food</translation>
    </message>
    <message>
        <source>Anpassen</source>
        <translation>Customise</translation>
    </message>
    <message>
        <source>Toolbar anpassen</source>
        <translation>Customise toolbar</translation>
    </message>
    <message>
        <source>Toolbar anpassen …</source>
        <translation>Customise Toolbar …</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Leerraum</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Flexibler Leerraum</source>
        <translation>Flexible space</translation>
    </message>
    <message>
        <source>Verfügbare &amp;Symbole</source>
        <translation>Available &amp;items</translation>
    </message>
    <message>
        <source>In der &amp;Toolbar</source>
        <translation>In the &amp;toolbar</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen →</source>
        <translation>&amp;Add →</translation>
    </message>
    <message>
        <source>← &amp;Entfernen</source>
        <translation>← &amp;Remove</translation>
    </message>
    <message>
        <source>Nach &amp;vorne</source>
        <translation>Move &amp;forward</translation>
    </message>
    <message>
        <source>&amp;Nach hinten</source>
        <translation>Move &amp;back</translation>
    </message>
    <message>
        <source>Standard &amp;wiederherstellen</source>
        <translation>Re&amp;store defaults</translation>
    </message>
    <message>
        <source>&amp;Fertig</source>
        <translation>&amp;Done</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Lebensmittel</source>
        <translation>Food</translation>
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
        <source>Die Einstellungen konnten nicht gesichert werden.</source>
        <translation>The preferences could not be saved.</translation>
    </message>
    <message>
        <source>Lebensmittel hinzufügen: Namen tippen</source>
        <translation>Add a food: type its name</translation>
    </message>
    <message>
        <source>Menge in Gramm oder in Portionen, zum Beispiel 250 oder 2 Scheiben; leer für die zuletzt verwendete Menge</source>
        <translation>Amount in grams or in portions, for example 250 or 2 slices; empty for the amount used last</translation>
    </message>
    <message>
        <source>Favorit</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen:</source>
        <translation>&amp;Add:</translation>
    </message>
    <message>
        <source>&amp;Menge:</source>
        <translation>A&amp;mount:</translation>
    </message>
    <message>
        <source>Kein Lebensmittel heißt wie „%1“.</source>
        <translation>No food is named like “%1”.</translation>
    </message>
    <message>
        <source>Bitte einen Teil des Namens tippen und einen Treffer aus der Liste wählen.</source>
        <translation>Please type part of the name and choose a hit from the list.</translation>
    </message>
    <message>
        <source>Das Lebensmittel wurde nicht hinzugefügt.</source>
        <translation>The food was not added.</translation>
    </message>
    <message>
        <source>Vorheriger Tag (Alt+Links)</source>
        <translation>Previous day (Alt+Left)</translation>
    </message>
    <message>
        <source>Nächster Tag (Alt+Rechts)</source>
        <translation>Next day (Alt+Right)</translation>
    </message>
    <message>
        <source>He&amp;ute</source>
        <translation>T&amp;oday</translation>
    </message>
    <message>
        <source>Heute zeigen (Strg+T)</source>
        <translation>Show today (Ctrl+T)</translation>
    </message>
    <message>
        <source>Mahlzeit kopieren nach …</source>
        <translation>Copy meal to …</translation>
    </message>
    <message>
        <source>Tag kopieren nach …</source>
        <translation>Copy day to …</translation>
    </message>
    <message>
        <source>Auswahl kopieren nach …</source>
        <translation>Copy selection to …</translation>
    </message>
    <message>
        <source>Auswahl verschieben nach …</source>
        <translation>Move selection to …</translation>
    </message>
    <message>
        <source>&amp;Kopieren, Verschieben</source>
        <translation>&amp;Copy, move</translation>
    </message>
    <message>
        <source>D&amp;atum:</source>
        <translation>Da&amp;te:</translation>
    </message>
    <message>
        <source>Mahl&amp;zeit:</source>
        <translation>M&amp;eal:</translation>
    </message>
    <message>
        <source>Mahlzeit</source>
        <translation>Meal</translation>
    </message>
    <message>
        <source>Der Tagesplan ließ sich nicht ins Tagebuch übernehmen: %1</source>
        <translation>The day&apos;s plan could not be taken into the diary: %1</translation>
    </message>
    <message>
        <source>Das Tagebuch kann in diesem Lauf nicht geändert werden.</source>
        <translation>The diary cannot be changed in this run.</translation>
    </message>
    <message>
        <source>Tagesplan – %1</source>
        <translation>Day&apos;s plan – %1</translation>
    </message>
    <message>
        <source>%1: %2 kcal · Eiweiß %3 g · Fett %4 g · Kohlenhydrate %5 g</source>
        <translation>%1: %2 kcal · protein %3 g · fat %4 g · carbohydrate %5 g</translation>
    </message>
    <message>
        <source>Es ist kein Eintrag ausgewählt.</source>
        <translation>No entry is selected.</translation>
    </message>
    <message>
        <source>Mahlzeit kopieren nach</source>
        <translation>Copy meal to</translation>
    </message>
    <message>
        <source>Tag kopieren nach</source>
        <translation>Copy day to</translation>
    </message>
    <message>
        <source>Auswahl kopieren nach</source>
        <translation>Copy selection to</translation>
    </message>
    <message>
        <source>Auswahl verschieben nach</source>
        <translation>Move selection to</translation>
    </message>
    <message>
        <source>Es wurde nichts kopiert oder verschoben.</source>
        <translation>Nothing was copied or moved.</translation>
    </message>
    <message>
        <source>&amp;Tag:</source>
        <translation>&amp;Day:</translation>
    </message>
    <message>
        <source>Der Favorit wurde nicht gesichert.</source>
        <translation>The favourite was not saved.</translation>
    </message>
    <message>
        <source>&amp;Mahlzeit:</source>
        <translation>&amp;Meal:</translation>
    </message>
    <message>
        <source>%1 (%2 g)</source>
        <translation>%1 (%2 g)</translation>
    </message>
</context>
</TS>
