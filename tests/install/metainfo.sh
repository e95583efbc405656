#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli validate, and its newest release is the program's
# version. Usage: metainfo.sh METAINFO-FILE VERSION
set -euo pipefail
source "$(dirname "$0")/werkzeuge.sh"
datei=$1 version=$2
brauche appstreamcli

appstreamcli validate --no-net "$datei" >&2 || scheitern "appstreamcli validate rejects $datei"
neueste=$(grep -o -m1 '<release version="[^"]*"' "$datei" | cut -d'"' -f2)
[ "$neueste" = "$version" ] ||
    scheitern "the newest release in $datei is '$neueste', the program is $version: add a <release>"
echo "ok: $datei"
