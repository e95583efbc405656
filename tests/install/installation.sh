#!/usr/bin/env bash
# `cmake --install` into a fresh prefix (with a space in its path) gives a program that runs
# from there, tafelrat-import beside it, the desktop entry, the icons in the hicolor theme and the
# metainfo, all under the application id, and the manual pages, copyright and changelog.
# Usage: installation.sh CMAKE BUILD-DIR VERSION APP-ID
set -euo pipefail
source "$(dirname "$0")/werkzeuge.sh"
cmake=$1 build=$2 version=$3 id=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/mit Leerzeichen"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for datei in bin/tafelrat bin/tafelrat-import share/applications/$id.desktop \
             share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
             share/man/man1/tafelrat.1.gz share/man/man1/tafelrat-import.1.gz \
             share/doc/tafelrat/copyright share/doc/tafelrat/changelog.gz; do
    [ -f "$prefix/$datei" ] || scheitern "$datei is not installed"
done
for pixel in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${pixel}x${pixel}/apps/$id.png"
    [ -f "$png" ] || scheitern "no ${pixel}x${pixel} icon"
    [ "$(png_groesse "$png")" = "$pixel $pixel" ] ||
        scheitern "the ${pixel}x${pixel} icon is $(png_groesse "$png") pixels"
done

# The installed programs run from the prefix: data, images and translations are inside them.
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
[ "$("$prefix/bin/tafelrat" --version)" = "Tafelrat $version" ] || scheitern "tafelrat --version"
hilfe=$(LANGUAGE=en "$prefix/bin/tafelrat-import" --help)
grep -q FILE.csv <<<"$hilfe" || scheitern "tafelrat-import --help is not in English with LANGUAGE=en"
echo "ok: installed into $prefix"
