#!/usr/bin/env bash
# Builds the fuzz targets of the record readers (clang's libFuzzer with the address and
# undefined-behaviour sanitizers) into build-fuzz/ and runs each one for a while, seeded with the
# shipped record files and the fixtures of fuzz/seeds/.
#
#   tools/fuzz.sh [seconds per target] [target...]     (default: 60 seconds, every target)
#
# What a target finds (a crash, a sanitizer report, a broken promise) is kept in
# build-fuzz/findings/ and makes the script fail; the inputs it learnt stay in build-fuzz/corpus/
# for the next run. FUZZ_SEED fixes the fuzzer's random seed (CI uses 1, so a run is repeatable).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(pilote utilisateur groupe question reponse questionfluide)

if [ ! -f build-fuzz/CMakeCache.txt ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
fi
cmake --build build-fuzz --parallel >/dev/null

# The shipped files each target starts from, besides its own seeds.
shipped() {
    case "$1" in
    pilote) echo data/program/pilote.kor ;;
    utilisateur | groupe) echo data/program/Groupes/*.KM4 ;;
    esac
}

mkdir -p build-fuzz/findings
failed=0
for t in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$t
    mkdir -p "$corpus"
    # shellcheck disable=SC2046
    cp -f fuzz/seeds/"$t"/* $(shipped "$t") "$corpus"/
    log=build-fuzz/fuzz_$t.log
    if ./build-fuzz/fuzz_"$t" -max_total_time="$seconds" -seed="${FUZZ_SEED:-0}" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$t"- \
        "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz_$t: ${runs:-?} executions in ${seconds} s, nothing found ($(ls "$corpus" | wc -l) inputs in the corpus)"
    else
        failed=1
        echo "fuzz_$t: FOUND A FAULT (input and log: build-fuzz/findings/$t-*, $log)"
        grep -E "ERROR|broken promise|runtime error|SUMMARY" "$log" | head -5 || true
    fi
done
exit $failed
