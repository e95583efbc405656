# Sourced by the tests here.

# brauche PROGRAM...: the test needs these programs. Without one it is reported skipped (77), or
# fails where TAFELRAT_TOOLS_REQUIRED=1 (as in CI), so that it cannot vanish unnoticed there.
brauche() {
    local fehlt=() w
    for w in "$@"; do
        command -v "$w" >/dev/null 2>&1 || fehlt+=("$w")
    done
    [ ${#fehlt[@]} -eq 0 ] && return 0
    if [ "${TAFELRAT_TOOLS_REQUIRED:-}" = 1 ]; then
        echo "FAIL: ${fehlt[*]} not installed; TAFELRAT_TOOLS_REQUIRED=1 requires this test to run" \
             "(tools/install-deps.sh installs what it needs)" >&2
        exit 1
    fi
    echo "SKIP: ${fehlt[*]} not installed (tools/install-deps.sh installs what this test needs)" >&2
    exit 77
}

scheitern() {
    echo "FAIL: $*" >&2
    exit 1
}

# png_groesse FILE: "<width> <height>" from the PNG header.
png_groesse() {
    local b
    read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))" \
         "$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}

# paket_bauen CPACK BUILD-DIR VERSION FOLDER: makes the Debian package in FOLDER from what is built
# and prints its path. With the Makefile generators cpack first builds the whole project (its
# preinstall target). Here the build is done and other tests are using it, so the package is made
# from what is there: the Ninja generator has no such step, and the install scripts are the same.
paket_bauen() {
    local cpack=$1 build=$2 version=$3 ordner=$4
    "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$ordner" \
        -D CPACK_CMAKE_GENERATOR=Ninja >"$ordner/cpack.txt" 2>&1 ||
        scheitern "cpack:"$'\n'"$(cat "$ordner/cpack.txt")"
    local paket="$ordner/tafelrat_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
    [ -f "$paket" ] || scheitern "no $(basename "$paket"); cpack made: $(ls "$ordner")"
    echo "$paket"
}
