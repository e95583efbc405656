<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tafelrat</name>
    <message>
        <source>Körperrechner</source>
        <translation>Body calculator</translation>
    </message>
    <message>
        <source>Körpermaße</source>
        <translation>Body measures</translation>
    </message>
    <message>
        <source>Energiebedarf</source>
        <translation>Energy need</translation>
    </message>
    <message>
        <source>Alkohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Gewicht (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>&amp;Gewicht (kg)</source>
        <translation>&amp;Weight (kg)</translation>
    </message>
    <message>
        <source>&amp;Gewicht (lbs)</source>
        <translation>&amp;Weight (lbs)</translation>
    </message>
    <message>
        <source>G&amp;röße (m)</source>
        <translation>&amp;Height (m)</translation>
    </message>
    <message>
        <source>G&amp;röße (ft, in)</source>
        <translation>&amp;Height (ft, in)</translation>
    </message>
    <message>
        <source>&amp;Hüftumfang (cm)</source>
        <translation>Hi&amp;p circumference (cm)</translation>
    </message>
    <message>
        <source>&amp;Taillenumfang (cm)</source>
        <translation>W&amp;aist circumference (cm)</translation>
    </message>
    <message>
        <source>&amp;metrisch</source>
        <translation>&amp;metric</translation>
    </message>
    <message>
        <source>Body-Mass-Index</source>
        <translation>Body mass index</translation>
    </message>
    <message>
        <source>Taille/Hüfte</source>
        <translation>Waist/hip ratio</translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>&amp;Mann</source>
        <translation>&amp;Man</translation>
    </message>
    <message>
        <source>&amp;Frau</source>
        <translation>&amp;Woman</translation>
    </message>
    <message>
        <source>Körperliche Arbeit</source>
        <translation>Physical work</translation>
    </message>
    <message>
        <source>&amp;leichte Arbeit</source>
        <translation>&amp;light work</translation>
    </message>
    <message>
        <source>mi&amp;ttelschwere Arbeit</source>
        <translation>m&amp;oderate work</translation>
    </message>
    <message>
        <source>&amp;schwere Arbeit</source>
        <translation>&amp;heavy work</translation>
    </message>
    <message>
        <source>&amp;Alter (Jahre)</source>
        <translation>&amp;Age (years)</translation>
    </message>
    <message>
        <source>&amp;Gewichtsreduktion</source>
        <translation>Weight &amp;reduction</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>moderat ( -1/5 Kcal)</source>
        <translation>moderate ( -1/5 kcal)</translation>
    </message>
    <message>
        <source>Energiebedarf (kcal/Tag)</source>
        <translation>Energy need (kcal/day)</translation>
    </message>
    <message>
        <source>&amp;Getränk</source>
        <translation>&amp;Drink</translation>
    </message>
    <message>
        <source>&amp;Menge (ml)</source>
        <translation>&amp;Amount (ml)</translation>
    </message>
    <message>
        <source>Alkohol (g)</source>
        <translation>Alcohol (g)</translation>
    </message>
    <message>
        <source>Abbaudauer (h)</source>
        <translation>Breakdown time (h)</translation>
    </message>
    <message>
        <source>Rot über 20 g Alkohol am Tag für Frauen, über 30 g für Männer.</source>
        <translation>Red above 20 g of alcohol a day for women, above 30 g for men.</translation>
    </message>
    <message>
        <source>&amp;Sportart</source>
        <translation>&amp;Sport</translation>
    </message>
    <message>
        <source>&amp;Dauer</source>
        <translation>&amp;Duration</translation>
    </message>
    <message>
        <source>Zeit(h)</source>
        <translation>Time (h)</translation>
    </message>
    <message>
        <source>Verbrauch (kcal)</source>
        <translation>Energy used (kcal)</translation>
    </message>
    <message>
        <source>Der Verbrauch für volle Stunden kommt zum Energiebedarf hinzu.</source>
        <translation>The energy used in whole hours is added to the energy need.</translation>
    </message>
    <message>
        <source>&amp;Körperrechner</source>
        <translation>&amp;Body Calculator</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gesichert werden.</source>
        <translation>The preferences could not be saved.</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Größe in Metern, etwa 1,78. Eine Zahl über 3 gilt als Zentimeter: 178 ist 1,78 m.</source>
        <translation>Height in metres, such as 1.78. A number above 3 counts as centimetres: 178 is 1.78 m.</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>years</translation>
    </message>
    <message>
        <source>Mann</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Frau</source>
        <translation>Woman</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl: erlaubt sind Ziffern mit einem Komma oder Punkt.</source>
        <translation>“%1” is no number: digits with one decimal comma or point are allowed.</translation>
    </message>
    <message>
        <source>Erlaubt sind %1 bis %2 %3.</source>
        <translation>Allowed are %1 to %2 %3.</translation>
    </message>
    <message>
        <source>Nur ganze Zahlen. %1</source>
        <translation>Whole numbers only. %1</translation>
    </message>
    <message>
        <source>Einige Körperwerte in den Einstellungen sind keine gültigen Zahlen (%1); es gelten die Startwerte.</source>
        <translation>Some body values in the preferences are no valid numbers (%1); the starting values are used.</translation>
    </message>
    <message>
        <source>Ballaststoffe</source>
        <translation>Fibre</translation>
    </message>
    <message>
        <source>Cholesterin (höchstens)</source>
        <translation>Cholesterol (at most)</translation>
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
        <source>Eigene Referenzwerte</source>
        <translation>Own reference values</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Die Werte wurden nicht übernommen.</source>
        <translation>The values were not taken over.</translation>
    </message>
    <message>
        <source>„%1“ ist für %2 kein Tagesbedarf: bitte eine Zahl über 0 eingeben oder das Feld leer lassen.</source>
        <translation>“%1” is no daily need for %2: please enter a number above 0 or leave the field empty.</translation>
    </message>
    <message>
        <source>Die Angaben wurden nicht übernommen.</source>
        <translation>The details were not taken over.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 %4 liegen; „%5“ ist kein solcher Wert.</source>
        <translation>%1 must lie between %2 and %3 %4; “%5” is no such value.</translation>
    </message>
    <message>
        <source>Persönliche Angaben</source>
        <translation>Personal Details</translation>
    </message>
    <message>
        <source>Der Tagesbedarf und die Bewertung des Plans richten sich nach diesen Angaben. Sie lassen sich später unter Bearbeiten → Persönliche Angaben ändern.</source>
        <translation>The daily need and the plan&apos;s evaluation follow these details. You can change them later under Edit → Personal Details.</translation>
    </message>
    <message>
        <source>leichte Arbeit</source>
        <translation>light work</translation>
    </message>
    <message>
        <source>mittelschwere Arbeit</source>
        <translation>moderate work</translation>
    </message>
    <message>
        <source>schwere Arbeit</source>
        <translation>heavy work</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Nach Alter und Geschlecht</source>
        <translation>By age and sex</translation>
    </message>
    <message>
        <source>Eigene Werte</source>
        <translation>Own values</translation>
    </message>
    <message>
        <source>Standard: die festen Werte des Programms. Nach Alter und Geschlecht: die D-A-CH-Referenzwerte. Eigene Werte: je Nährstoff selbst eingegeben.</source>
        <translation>Standard: the program&apos;s fixed values. By age and sex: the D-A-CH reference values. Own values: typed per nutrient.</translation>
    </message>
    <message>
        <source>Eigene Werte …</source>
        <translation>Own Values …</translation>
    </message>
    <message>
        <source>&amp;Geschlecht</source>
        <translation>&amp;Sex</translation>
    </message>
    <message>
        <source>Gr&amp;öße (cm)</source>
        <translation>&amp;Height (cm)</translation>
    </message>
    <message>
        <source>Ge&amp;wicht (kg)</source>
        <translation>&amp;Weight (kg)</translation>
    </message>
    <message>
        <source>A&amp;rbeit</source>
        <translation>W&amp;ork</translation>
    </message>
    <message>
        <source>&amp;Referenzwerte</source>
        <translation>&amp;Reference values</translation>
    </message>
    <message>
        <source>Überspringen</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Das Alter</source>
        <translation>The age</translation>
    </message>
    <message>
        <source>Jahren</source>
        <translation>years</translation>
    </message>
    <message>
        <source>Die Größe</source>
        <translation>The height</translation>
    </message>
    <message>
        <source>Das Gewicht</source>
        <translation>The weight</translation>
    </message>
</context>
</TS>
