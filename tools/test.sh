#!/usr/bin/env bash
# Builds everything and runs every test. Extra arguments go to ctest (e.g. -R typedstream).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# Ninja for a new build folder; one made with plain CMake keeps its generator.
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
