#!/usr/bin/env bash
# `cpack -G DEB` makes tafelrat_<version>_<arch>.deb with the dependencies dpkg-shlibdeps finds
# and every file the desktop needs, installed under /usr.
# Usage: paket.sh CPACK BUILD-DIR VERSION APP-ID
set -euo pipefail
source "$(dirname "$0")/werkzeuge.sh"
cpack=$1 build=$2 version=$3 id=$4
brauche dpkg-deb dpkg-shlibdeps dpkg-architecture file

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# With the Makefile generators cpack first builds the whole project (its preinstall target).
# Here the build is done and other tests are using it, so the package is made from what is
# there: the Ninja generator has no such step, and the install scripts are the same.
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" -D CPACK_CMAKE_GENERATOR=Ninja \
    >"$tmp/cpack.txt" 2>&1 ||
    scheitern "cpack:"$'\n'"$(cat "$tmp/cpack.txt")"
paket="$tmp/tafelrat_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
[ -f "$paket" ] || scheitern "no $(basename "$paket"); cpack made: $(ls "$tmp")"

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
             ./usr/share/icons/hicolor/256x256/apps/$id.png; do
    grep -qx -- "$datei" <<<"$inhalt" || scheitern "the package lacks $datei"
done
echo "ok: $(basename "$paket"), Depends: $abhaengig"
