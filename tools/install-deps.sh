#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program.
# Usage: tools/install-deps.sh            (only what is missing)
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-svg-dev libqt6svg6 libgl-dev
    libbenchmark-dev libsqlite3-dev
    # The diary: Qt SQL with its SQLite driver.
    libqt6sql6-sqlite
    # Qt's own texts (dialogs, the command line's usage) in the user's language.
    qt6-translations-l10n
    # Tests of the installation and the package: validators, Debian's package tools, an X server
    # of its own (Xvfb) and the programs that find the window and take its picture.
    desktop-file-utils appstream dpkg-dev file
    xvfb xauth x11-utils imagemagick
    # The print tests read the printed PDFs back; printed lists use a Helvetica-metric font.
    poppler-utils fonts-urw-base35
    # The interface's font, as a Debian desktop brings it; without it Qt takes whatever is there.
    fonts-dejavu-core
    # The package's checks: Debian's policy checker and the manual page reader.
    lintian man-db
    # The fuzz targets: clang with libFuzzer and its sanitizers (tools/fuzz.sh).
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
# npm fetches the independent archive reader for the interoperability test; a machine may have
# it from elsewhere than Debian's packages.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    run=()
elif command -v sudo >/dev/null 2>&1; then
    run=(sudo)
else
    echo "error: these Debian packages are missing and neither root nor sudo is available:" >&2
    echo "  ${missing[*]}" >&2
    echo "Install them with: apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${run[@]}" apt-get update -qq || ! "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "error: could not install: ${missing[*]}" >&2
    echo "Install them with: apt-get install ${missing[*]}" >&2
    exit 1
fi
