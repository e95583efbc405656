# cmake -DLUPDATE=… -DQUELLEN=<source root> -DUEBERSETZUNGEN=<folder of *_en.ts>
#       -DGEFUNDEN=<scratch .ts> -P Uebersetzungspruefung.cmake
#
# Runs lupdate over the source folders and fails, naming them, when a text it finds has no
# finished English translation in the committed tables.

set(ordner app browser calculators diary food plan print views tools)

foreach(pflicht LUPDATE QUELLEN UEBERSETZUNGEN GEFUNDEN)
    if(NOT DEFINED ${pflicht})
        message(FATAL_ERROR "${pflicht} is not set")
    endif()
endforeach()

# Semicolons and brackets in the texts would split or bind CMake list elements; they travel as
# control characters and are put back only for the report.
string(ASCII 1 semikolon)
string(ASCII 2 klammer_auf)
string(ASCII 3 klammer_zu)

function(entschaerft text ergebnis)
    string(REPLACE ";" "${semikolon}" text "${text}")
    string(REPLACE "[" "${klammer_auf}" text "${text}")
    string(REPLACE "]" "${klammer_zu}" text "${text}")
    set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

function(lesbar text ergebnis)
    string(REPLACE "${semikolon}" ";" text "${text}")
    string(REPLACE "${klammer_auf}" "[" text "${text}")
    string(REPLACE "${klammer_zu}" "]" text "${text}")
    set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

# The text an XML character content stands for (already entschaerft).
function(entschluesselt text ergebnis)
    foreach(paar "lt=<" "gt=>" "quot=\"" "apos='" "#39='" "#34=\"")
        string(REGEX MATCH "^([^=]*)=(.*)$" _ "${paar}")
        string(REPLACE "&${CMAKE_MATCH_1}${semikolon}" "${CMAKE_MATCH_2}" text "${text}")
    endforeach()
    string(REGEX MATCHALL "&#x?[0-9a-fA-F]+${semikolon}" zahlen "${text}")
    foreach(zahl IN LISTS zahlen)
        string(REGEX MATCH "&#(x?)([0-9a-fA-F]+)" _ "${zahl}")
        if(CMAKE_MATCH_1)
            math(EXPR code "0x${CMAKE_MATCH_2}")
        else()
            set(code "${CMAKE_MATCH_2}")
        endif()
        if(code LESS 128)
            string(ASCII ${code} zeichen)
        else()
            # lupdate writes such characters as they are; a reference to one stays as written.
            set(zeichen "${zahl}")
        endif()
        string(REPLACE "${zahl}" "${zeichen}" text "${text}")
    endforeach()
    string(REPLACE "&amp${semikolon}" "&" text "${text}")
    set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

# Reads a .ts file into two lists: the keys ("context|source") of all its messages and of those
# with a finished translation.
function(nachrichten datei alle_var fertig_var)
    file(READ "${datei}" inhalt)
    entschaerft("${inhalt}" inhalt)
    string(REPLACE "</context>" ";" kontexte "${inhalt}")
    set(alle)
    set(fertig)
    foreach(kontext IN LISTS kontexte)
        if(NOT kontext MATCHES "<name>([^<]*)</name>")
            continue()
        endif()
        entschluesselt("${CMAKE_MATCH_1}" name)
        string(REPLACE "</message>" ";" meldungen "${kontext}")
        foreach(meldung IN LISTS meldungen)
            if(NOT meldung MATCHES "<source>([^<]*)</source>")
                continue()
            endif()
            entschluesselt("${CMAKE_MATCH_1}" quelle)
            set(schluessel "${name}|${quelle}")
            list(APPEND alle "${schluessel}")
            if(meldung MATCHES "<translation([^>]*)>(.*)</translation>")
                set(art "${CMAKE_MATCH_1}")
                string(REGEX REPLACE "<[^>]*>" "" uebersetzung "${CMAKE_MATCH_2}")
                string(STRIP "${uebersetzung}" uebersetzung)
                if(NOT art MATCHES "type=" AND NOT uebersetzung STREQUAL "")
                    list(APPEND fertig "${schluessel}")
                endif()
            endif()
        endforeach()
    endforeach()
    set(${alle_var} "${alle}" PARENT_SCOPE)
    set(${fertig_var} "${fertig}" PARENT_SCOPE)
endfunction()

# A fresh table each time: lupdate would otherwise merge into the previous run's.
file(REMOVE "${GEFUNDEN}")
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none ${ordner} -ts "${GEFUNDEN}"
    WORKING_DIRECTORY "${QUELLEN}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE ausgabe)
if(NOT status EQUAL 0 OR NOT EXISTS "${GEFUNDEN}")
    message(FATAL_ERROR "lupdate failed (${status}):\n${ausgabe}")
endif()
nachrichten("${GEFUNDEN}" gefunden _)
list(REMOVE_DUPLICATES gefunden)
list(LENGTH gefunden anzahl_gefunden)
if(anzahl_gefunden EQUAL 0)
    message(FATAL_ERROR "lupdate found no texts in ${QUELLEN}")
endif()

file(GLOB tabellen "${UEBERSETZUNGEN}/*_en.ts")
set(uebersetzt)
foreach(tabelle IN LISTS tabellen)
    nachrichten("${tabelle}" _ fertig)
    list(APPEND uebersetzt ${fertig})
endforeach()

set(fehlend)
foreach(schluessel IN LISTS gefunden)
    list(FIND uebersetzt "${schluessel}" stelle)
    if(stelle EQUAL -1)
        lesbar("${schluessel}" text)
        string(APPEND fehlend "\n  ${text}")
    endif()
endforeach()
if(fehlend)
    message(FATAL_ERROR "Texts without a finished English translation in "
                        "${UEBERSETZUNGEN}/*_en.ts (context|text):${fehlend}")
endif()
message(STATUS "All ${anzahl_gefunden} texts have an English translation")
