#!/usr/bin/env bash
# Installs into a fresh prefix, starts the installed program on an X server of its own (Xvfb),
# and takes a picture of the main window: the window must be there, carry the program's icon,
# and show something (not one blank colour). The picture is kept as SCREENSHOT;
# docs/bilder/hauptfenster.png is a copy of it.
# Usage: bildschirmfoto.sh CMAKE BUILD-DIR SCREENSHOT
set -euo pipefail
source "$(dirname "$0")/werkzeuge.sh"

if [ "${1:-}" = --im-xserver ]; then
    # Inside xvfb-run: PROGRAM SCREENSHOT HOME
    programm=$2 bild=$3 home=$4
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL LC_MESSAGES LC_NUMERIC
    export LANG=de_DE.UTF-8 LANGUAGE=de XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
    "$programm" >"$home/ausgabe.txt" 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT

    fenster=
    for _ in $(seq 150); do
        kill -0 $pid 2>/dev/null || scheitern "tafelrat ended at start: $(cat "$home/ausgabe.txt")"
        if info=$(xwininfo -name Tafelrat 2>/dev/null) && grep -q IsViewable <<<"$info"; then
            fenster=$(awk '/Window id:/ { print $4 }' <<<"$info")
            break
        fi
        sleep 0.2
    done
    [ -n "$fenster" ] || scheitern "no window named Tafelrat within 30 s"
    symbol=$(xprop -id "$fenster" _NET_WM_ICON)
    grep -q 'Icon (' <<<"$symbol" || scheitern "the main window carries no icon: $symbol"

    # The window paints shortly after it is shown: try for a while.
    for _ in $(seq 40); do
        sleep 0.25
        import -window "$fenster" "$bild"
        read -r breite hoehe streuung farben < <(identify -format '%w %h %[fx:standard_deviation] %k\n' "$bild")
        if awk -v s="$streuung" -v f="$farben" 'BEGIN { exit !(s > 0.05 && f >= 64) }'; then
            [ "$breite" -ge 800 ] && [ "$hoehe" -ge 500 ] ||
                scheitern "the main window is only $breite x $hoehe pixels"
            kill -0 $pid 2>/dev/null || scheitern "tafelrat ended: $(cat "$home/ausgabe.txt")"
            echo "ok: main window $breite x $hoehe, $farben colours"
            exit 0
        fi
    done
    scheitern "the main window stays blank ($farben colours, deviation $streuung)"
fi

cmake=$1 build=$2 bild=$3
brauche xvfb-run xauth xwininfo xprop import identify
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cmake" --install "$build" --prefix "$tmp/prefix" >/dev/null
xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    bash "$0" --im-xserver "$tmp/prefix/bin/tafelrat" "$bild" "$tmp"
