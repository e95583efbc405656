#!/usr/bin/env bash
# Brings the English tables up to date with the sources: every table gets the texts of the
# source files it covers; translations already there are kept. Texts without a translation come
# out unfinished and are listed by the test tst_uebersetzungen until they are translated.
# A new source file with texts is added to the list of the table it belongs to.
set -euo pipefail
S=$(cd "$(dirname "$0")/.." && pwd)
cd "$S/app/translations"
LU=(/usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -disable-heuristic sametext
    -disable-heuristic similartext -disable-heuristic number)
"${LU[@]}" "$S/app/Befehlszeile.cpp" "$S/app/main.cpp" "$S/tools/import" -ts befehlszeile_en.ts
"${LU[@]}" "$S/plan/Planauswertung.cpp" "$S/plan/Planfusszeile.cpp" "$S/plan/Planmodulbewertung.cpp" \
    -ts bewertung_en.ts
"${LU[@]}" "$S/print" -ts druck_en.ts
"${LU[@]}" "$S/browser/EigeneLebensmittel.cpp" -ts editor_en.ts
"${LU[@]}" "$S/plan/Planfenster.cpp" "$S/plan/Planmodul.cpp" "$S/plan/Plantabelle.cpp" \
    "$S/plan/Tagesplan.cpp" "$S/plan/Hinzufuegefeld.cpp" "$S/plan/Planmodultage.cpp" "$S/plan/Zielwahl.cpp" "$S/browser/Toolbaranpassung.cpp" \
    "$S/browser/Werkzeugleiste.cpp" \
    -ts plan_en.ts
"${LU[@]}" "$S/calculators" "$S/food/Koerperwerte.cpp" -ts rechner_en.ts
"${LU[@]}" "$S/food/AtomicSave.cpp" "$S/food/Einstellungen.cpp" "$S/food/Importablage.cpp" \
    "$S/food/Lebensmittelspeicher.cpp" "$S/food/Lebensmittelbestand.cpp" "$S/food/Beiseitelegen.cpp" \
    "$S/food/Lebensmittelgrenzen.cpp" "$S/food/Naehrwerttafel.cpp" -ts zuverlaessigkeit_en.ts
"${LU[@]}" "$S/app/Programmmenue.cpp" "$S/app/Programm.cpp" "$S/browser/AppController.cpp" \
    "$S/browser/Hauptfenster.cpp" "$S/browser/Hilfefenster.cpp" "$S/browser/Handbuchfenster.cpp" \
    "$S/browser/Lebensmitteltabelle.cpp" "$S/food/Datenbankwahl.cpp" "$S/food/Einheiten.h" \
    "$S/browser/Tagesbedarf.cpp" "$S/food/Kennzeichenerklaerung.cpp" "$S/food/import" -ts tafelrat_en.ts
"${LU[@]}" "$S/diary/Tagebuch.cpp" "$S/diary/Tagebuchdatei.cpp" "$S/diary/Tagebuchschema.cpp" \
    "$S/food/Mahlzeit.cpp" "$S/diary/Tagebuchexport.cpp" "$S/diary/Sql.cpp" -ts tagebuch_en.ts
"${LU[@]}" "$S/food/portionen" -ts portionen_en.ts
"${LU[@]}" "$S/food/rezept" -ts rezept_en.ts
"${LU[@]}" "$S/diary/Zeitraum.cpp" "$S/diary/Uebersichtsmodell.cpp" "$S/diary/Uebersichtsfenster.cpp" \
    "$S/diary/Tagebuchdiagramme.cpp" "$S/diary/Tagebuchbericht.cpp" "$S/diary/Exportdialog.cpp" \
    "$S/diary/Tagebuchmodul.cpp" -ts uebersicht_en.ts
"${LU[@]}" "$S/recipes" -ts rezepte_en.ts
"${LU[@]}" "$S/undo" -ts rueckgaengig_en.ts
