#!/usr/bin/env bash
# `cpack -G DEB` makes tafelrat_<version>_<arch>.deb with the dependencies dpkg-shlibdeps finds,
# every file the desktop needs, the manual pages, the copyright file and the changelog, installed
# under /usr.
# Usage: paket.sh CPACK BUILD-DIR VERSION APP-ID
set -euo pipefail
source "$(dirname "$0")/werkzeuge.sh"
cpack=$1 build=$2 version=$3 id=$4
brauche dpkg-deb dpkg-shlibdeps dpkg-architecture file

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
paket=$(paket_bauen "$cpack" "$build" "$version" "$tmp")

abhaengig=$(dpkg-deb -f "$paket" Depends)
namen=$(tr ',' '\n' <<<"$abhaengig" | awk '{ print $1 }')
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qxF "$p" <<<"$namen" || scheitern "Depends lacks $p: $abhaengig"
done

inhalt=$(dpkg-deb -c "$paket" | awk '{ print $6 }')
for datei in ./usr/bin/tafelrat ./usr/bin/tafelrat-import ./usr/share/applications/$id.desktop \
             ./usr/share/metainfo/$id.metainfo.xml \
             ./usr/share/icons/hicolor/scalable/apps/$id.svg \
             ./usr/share/icons/hicolor/16x16/apps/$id.png \
             ./usr/share/icons/hicolor/256x256/apps/$id.png \
             ./usr/share/man/man1/tafelrat.1.gz ./usr/share/man/man1/tafelrat-import.1.gz \
             ./usr/share/man/de/man1/tafelrat.1.gz ./usr/share/man/de/man1/tafelrat-import.1.gz \
             ./usr/share/doc/tafelrat/copyright ./usr/share/doc/tafelrat/changelog.gz; do
    grep -qx -- "$datei" <<<"$inhalt" || scheitern "the package lacks $datei"
done

# The changelog's newest entry is this version.
dpkg-deb -x "$paket" "$tmp/inhalt"
eintrag=$(zcat "$tmp/inhalt/usr/share/doc/tafelrat/changelog.gz" | head -1)
[[ $eintrag == "tafelrat ($version) "* ]] ||
    scheitern "the changelog's newest entry is '$eintrag', the program is $version: add an entry"
echo "ok: $(basename "$paket"), Depends: $abhaengig"
