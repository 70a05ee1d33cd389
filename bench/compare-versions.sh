#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# compare-versions.sh PROGRAM WORKDIR: kxcommon-versions beside `sort -V` on 1,000,000 random
# versions of three numbers, both on one core and reading standard input, under hyperfine,
# taking turns. The goals: the example takes at most the time and at most the peak memory sort -V
# takes. Exits 1 when a goal is missed or the two orders differ.
set -euo pipefail
program=$1 work=$2
for tool in hyperfine taskset; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: no comparison with sort -V"; exit 1; }
done
[ -x /usr/bin/time ] || { echo "/usr/bin/time (Debian's time) is not installed: no memory to show"; exit 1; }
rm -rf "$work"
mkdir -p "$work"
input=$work/versions.txt
awk 'BEGIN { srand(1); for (i = 0; i < 1000000; i++) printf "%d.%d.%d\n", int(rand() * 100), int(rand() * 1000), int(rand() * 10000) }' >"$input"
# One core of those this process may use, the last: sort would otherwise sort in threads.
core=$(taskset -cp $$ | sed 's/.*: //; s/.*[,-]//')
example="taskset -c $core $program <$input"
sort="taskset -c $core sort -V <$input"

LC_ALL=C taskset -c "$core" sort -V <"$input" | sed 's/$/.0/' >"$work/sort.out"
taskset -c "$core" "$program" <"$input" >"$work/example.out"
cmp -s "$work/sort.out" "$work/example.out" || { echo "kxcommon-versions and sort -V order the versions differently"; exit 1; }

peak() { # COMMAND...: the peak resident memory of one run, in MB
    /usr/bin/time -f %M "$@" <"$input" 2>&1 >/dev/null | awk '{ printf "%.0f", $1 / 1024 }'
}
rounds=4 runs=3
rm -f "$work"/round-*.csv
for round in $(seq "$rounds"); do
    order=("$example" "$sort")
    [ $((round % 2)) -eq 1 ] || order=("$sort" "$example")
    hyperfine --shell=sh --style none --warmup 1 --runs "$runs" --export-csv "$work/round-$round.csv" \
        "${order[@]}" >>"$work/hyperfine.log" 2>&1
done
echo "kxcommon-versions / sort -V: 1,000,000 versions of three numbers on core $core, fastest of $((rounds * runs)) runs each, taking turns (hyperfine $(hyperfine --version | cut -d' ' -f2))"
awk -F, -v example="$example" -v sort="$sort" -v example_mb="$(peak taskset -c "$core" "$program")" \
    -v sort_mb="$(peak taskset -c "$core" sort -V)" '
    # hyperfine 1 names its columns mean, ..., min; hyperfine 2 time_wall_clock_mean, ... (seconds).
    FNR == 1 { for (i = 1; i <= NF; i++) if ($i == "min" || $i == "time_wall_clock_min") min = i; next }
    !($1 in fastest) || $min < fastest[$1] { fastest[$1] = $min }
    END {
        e = fastest[example]; s = fastest[sort]; ratio = e / s; memory = example_mb / sort_mb
        printf "%-46s %6.2f s / %6.2f s = %4.2f  goal <= 1  %s\n", "sorting 1,000,000 versions", e, s,
            ratio, ratio <= 1 ? "met" : "MISSED"
        printf "%-46s %6d MB / %6d MB = %4.2f  goal <= 1  %s\n", "  its peak memory", example_mb, sort_mb,
            memory, memory <= 1 ? "met" : "MISSED"
        exit ratio <= 1 && memory <= 1 ? 0 : 1
    }' "$work"/round-*.csv
