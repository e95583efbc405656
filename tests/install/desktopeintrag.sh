#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate and names the program and its icon by the
# application id. Usage: desktopeintrag.sh DESKTOP-FILE APP-ID
set -euo pipefail
source "$(dirname "$0")/werkzeuge.sh"
datei=$1 id=$2
brauche desktop-file-validate

# Hints are advice; errors and warnings fail.
bericht=$(desktop-file-validate "$datei" 2>&1) || scheitern "desktop-file-validate:"$'\n'"$bericht"
if grep -E ': (error|warning):' <<<"$bericht" >&2; then
    scheitern "desktop-file-validate complains about $datei"
fi
[ "$(basename "$datei")" = "$id.desktop" ] || scheitern "$datei is not named $id.desktop"
grep -qx "Icon=$id" "$datei" || scheitern "$datei does not name the icon $id"
grep -qx "Exec=tafelrat" "$datei" || scheitern "$datei does not start tafelrat"
echo "ok: $datei"
