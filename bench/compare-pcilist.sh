#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# compare-pcilist.sh PROGRAM LIBRARY WORKDIR: kxcommon-pcilist beside `lspci -n` under hyperfine,
# taking turns: on this machine's /sys/bus/pci/devices as root and as an unprivileged user, and
# on a made-up tree of 4096 functions. The goal: the example's listing takes at most the time
# lspci's takes; the whole runs and the start-ups are shown beside it. Exits 1 when a goal is
# missed.
set -euo pipefail
program=$1 library=$2 work=$3
# shellcheck source=tests/examples/pcilist-fixtures.sh
. "$(dirname "$0")/../tests/examples/pcilist-fixtures.sh"
for tool in hyperfine lspci; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: no comparison with lspci"; exit 1; }
done
rm -rf "$work"
mkdir -p "$work/tree/devices"
# The program and its library in a folder that nobody can reach too, wherever the build tree is
# (a tree in /root is closed to other users).
programs=$(mktemp -d)
trap 'rm -rf "$programs"' EXIT
chmod 755 "$programs"
cp "$program" "$programs/kxcommon-pcilist"
cp -P "$(dirname "$library")"/libKxCommonLib.so* "$programs/"
export LD_LIBRARY_PATH=$programs
for bus in $(seq 0 15); do
    for device in $(seq 0 31); do
        for function in $(seq 0 7); do
            add_function "$work/tree/devices" "$(printf '0000:%02x:%02x.%x' "$bus" "$device" "$function")" \
                8086 1234 060000 01
        done
    done
done

missed=0
rounds=10 runs=20
# compare NAME PREFIX... -- EXAMPLE_ARGS -- LSPCI_ARGS: the listings of the two programs, and the
# ratio of their times. A listing's time is that of a run less the same program's start-up (its
# run with --version, which exits before it looks at a device): on a few functions a run is
# mostly start-up, and loading Qt Core takes longer than lspci's whole start-up, on any machine.
# The four commands take turns, in rounds of a few runs each, the order reversed from round to
# round, so that a slower minute of a shared machine weighs on all of them alike.
compare() {
    local name=$1 prefix=() example=() lspci=() round commands order
    shift
    while [ "$1" != -- ]; do prefix+=("$1"); shift; done
    shift
    while [ "$1" != -- ]; do example+=("$1"); shift; done
    shift
    lspci=("$@")
    "${prefix[@]}" "$programs/kxcommon-pcilist" "${example[@]}" >"$work/example.out"
    "${prefix[@]}" lspci -n "${lspci[@]}" >"$work/lspci.out"
    cmp -s "$work/example.out" "$work/lspci.out" || { echo "$name: the two listings differ"; missed=1; return; }
    local run=${prefix[*]:+${prefix[*]} }
    commands=("${run}$programs/kxcommon-pcilist ${example[*]}" "${run}$programs/kxcommon-pcilist --version"
              "${run}lspci -n ${lspci[*]}" "${run}lspci --version")
    rm -f "$work"/round-*.csv
    for round in $(seq "$rounds"); do
        order=("${commands[@]}")
        [ $((round % 2)) -eq 1 ] || order=("${commands[3]}" "${commands[2]}" "${commands[1]}" "${commands[0]}")
        hyperfine -N --style none --warmup 3 --runs "$runs" --export-csv "$work/round-$round.csv" \
            "${order[@]}" >>"$work/hyperfine.log" 2>&1
    done
    awk -F, -v name="$name" -v lines="$(wc -l <"$work/example.out")" -v example="${commands[0]}" \
        -v example_start="${commands[1]}" -v lspci="${commands[2]}" -v lspci_start="${commands[3]}" '
        # hyperfine 1 names its column mean, hyperfine 2 time_wall_clock_mean (seconds both).
        FNR == 1 { for (i = 1; i <= NF; i++) if ($i == "mean" || $i == "time_wall_clock_mean") column = i; next }
        { mean[$1] += $column; count[$1]++ }
        END {
            for (command in mean) mean[command] = mean[command] / count[command] * 1000
            es = mean[example_start]; e = mean[example] - es
            ls = mean[lspci_start]; l = mean[lspci]
            if (l - ls <= 0) {
                printf "%-46s lspci -n took %.2f ms, no longer than its start-up (%.2f ms): no listing to compare with\n",
                    name, l, ls
                exit 1
            }
            ratio = e / (l - ls)
            printf "%-46s %4d functions  listing %6.2f ms / %6.2f ms = %4.2f  goal <= 1  %s\n",
                name, lines, e, l - ls, ratio, ratio <= 1 ? "met" : "MISSED"
            printf "%-46s %4s            whole run %6.2f ms / %6.2f ms, start-up %5.2f ms / %5.2f ms\n",
                "", "", e + es, l, es, ls
            exit ratio <= 1 ? 0 : 1
        }' "$work"/round-*.csv || missed=1
}

echo "kxcommon-pcilist / lspci -n: a run less its start-up (--version), mean times of $((rounds * runs)) runs each, taking turns (hyperfine $(hyperfine --version | cut -d' ' -f2))"
devices=/sys/bus/pci/devices
if [ -n "$(ls -A "$devices" 2>/dev/null)" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        compare "this machine's $devices, as root" -- -- --
        compare "this machine's $devices, as nobody" setpriv --reuid=nobody --regid=nogroup --clear-groups \
            -- -- --
    else
        echo "not root: this machine's $devices only as $(id -un)"
        compare "this machine's $devices, as $(id -un)" -- -- --
    fi
else
    echo "this machine has no PCI functions in $devices: only the made-up tree"
fi
compare "a made-up tree" -- --sysfs "$work/tree/devices" -- -A linux-sysfs -O "sysfs.path=$work/tree"
if [ "$missed" -ne 0 ]; then
    echo "some goals missed"
    exit 1
fi
echo "every goal met"
