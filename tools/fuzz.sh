#!/usr/bin/env bash
# Builds the libFuzzer programs with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each for a while, starting from its seeds; prints the executions and what was found.
# Usage: tools/fuzz.sh [SECONDS-PER-TARGET] [BUILD-DIR]     (default 60 s, build-fuzz)
# The corpus grows in BUILD-DIR/fuzz-korpus/ from run to run. An input that crashes or breaks a
# checked property is kept in BUILD-DIR/fuzz-funde/<target>/ until the next run; once the fault
# is mended, copy it into tests/fuzz/regression/<target>/, where every test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build-fuzz}

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTAFELRAT_FUZZ=ON -DTAFELRAT_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    >/dev/null
targets=()
for seeds in tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$seeds" .cpp)
    targets+=("$name")
done
cmake --build "$build" -j "${TAFELRAT_JOBS:-$(nproc)}" --target "${targets[@]}"

# The targets write their files in a temporary folder: in memory where there is one.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export QT_QPA_PLATFORM=offscreen
report="$build/fuzz-bericht.txt"
: >"$report"
pids=()
for name in "${targets[@]}"; do
    corpus="$build/fuzz-korpus/${name#fuzz_}"
    found="$build/fuzz-funde/${name#fuzz_}"
    rm -rf "$found"
    mkdir -p "$corpus" "$found"
    while IFS= read -r seed; do
        [ -n "$seed" ] || continue
        if [ -d "$seed" ]; then
            find "$seed" -type f -exec cp -n {} "$corpus/" \;
        else
            cp -n "$seed" "$corpus/"
        fi
    done <"$build/tests/fuzz/$name.seeds"
    # The targets run side by side; each stops at its first finding.
    "$build/tests/fuzz/$name" "$corpus" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$found/" \
        >"$build/$name.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    name=${targets[$i]}
    status=0
    wait "${pids[$i]}" || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log")
    finds=$(find "$build/fuzz-funde/${name#fuzz_}" -type f | wc -l)
    printf '%-28s %10s executions  %s findings  status %s\n' "$name" "${runs:-?}" "$finds" \
        "$status" | tee -a "$report"
    if [ "$status" -ne 0 ] || [ "$finds" -ne 0 ]; then
        failed=1
        grep -E -m5 'ERROR|property broken|SUMMARY' "$build/$name.log" || true
    fi
done
exit "$failed"
