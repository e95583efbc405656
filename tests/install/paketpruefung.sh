#!/usr/bin/env bash
# The Debian package passes lintian without an error, and its manual pages, English and German,
# render with man -l without a warning and name every option the programs' --help shows.
# Usage: paketpruefung.sh CPACK BUILD-DIR VERSION TAFELRAT TAFELRAT-IMPORT
set -euo pipefail
source "$(dirname "$0")/werkzeuge.sh"
cpack=$1 build=$2 version=$3 tafelrat=$4 import=$5
brauche dpkg-deb dpkg-shlibdeps dpkg-architecture file lintian man

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
paket=$(paket_bauen "$cpack" "$build" "$version" "$tmp")

# Warnings are shown; an error fails.
befund=$(lintian --tag-display-limit 0 "$paket" 2>&1) || true
[ -z "$befund" ] || echo "$befund" >&2
! grep -q '^E:' <<<"$befund" || scheitern "lintian reports errors"

dpkg-deb -x "$paket" "$tmp/inhalt"
# The English pages describe the English help's options, the German pages the German help's.
for ordner_sprache in "man1 en" "de/man1 de"; do
    read -r ordner sprache <<<"$ordner_sprache"
    for programm in "$tafelrat" "$import"; do
        name=$(basename "$programm")
        seite="$tmp/inhalt/usr/share/man/$ordner/$name.1.gz"
        [ -f "$seite" ] || scheitern "no manual page $ordner/$name.1"
        text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$seite" 2>"$tmp/warnungen") ||
            scheitern "man -l $ordner/$name.1: $(cat "$tmp/warnungen")"
        [ ! -s "$tmp/warnungen" ] || scheitern "man -l $ordner/$name.1 warns: $(cat "$tmp/warnungen")"
        grep -qE "^ *$name +- " <<<"$text" || scheitern "$ordner/$name.1 does not name $name"
        for option in $(LANGUAGE=$sprache LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$programm" --help |
                        grep -oE -- '--[a-z][a-z-]*' | sort -u); do
            grep -qF -- "$option" <<<"$text" || scheitern "$ordner/$name.1 does not describe $option"
        done
    done
done
echo "ok: lintian and man -l over $(basename "$paket")"
