#!/usr/bin/env bash
# The whole test suite's wall, user and system time, each build directory given run in turn (so that
# the machine's other work weighs on each alike), with the machine's load at each start.
#   bash bench/suite_time.sh [-j N] [-n RUNS] BUILD_DIR [OTHER_BUILD_DIR ...]
# Compare a change with the commit before it by building that commit in a second directory.
set -euo pipefail
jobs=8 runs=3
while getopts "j:n:" opt; do
    case $opt in
        j) jobs=$OPTARG ;;
        n) runs=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
(($#)) || { echo "usage: $0 [-j N] [-n RUNS] BUILD_DIR [OTHER_BUILD_DIR ...]" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
printf '%-40s %4s %8s %8s %8s %6s %s\n' build run wall_s user_s sys_s load result
for ((run = 1; run <= runs; run++)); do
    for dir in "$@"; do
        load=$(cut -d' ' -f1 /proc/loadavg)
        out=$(mktemp)
        /usr/bin/time -f '%e %U %S' -o "$out.time" \
            ctest --test-dir "$dir" --parallel "$jobs" --timeout 600 >"$out" 2>&1 || true
        # time's last line; a failing run puts "Command exited with non-zero status" above it.
        read -r wall user sys < <(tail -n 1 "$out.time")
        result=$(grep -E '% tests passed' "$out" || echo "see $out")
        failed=$(sed -n '/tests failed out of/,$p' "$out" | grep -E '^\s+[0-9]+ - ' || true)
        printf '%-40s %4d %8s %8s %8s %6s %s\n' "$dir" "$run" "$wall" "$user" "$sys" "$load" "$result"
        [[ -z $failed ]] || printf '%s\n' "$failed"
        rm -f "$out.time"
        [[ $result == "see $out" || -n $failed ]] || rm -f "$out"
    done
done
