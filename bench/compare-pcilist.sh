#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# compare-pcilist.sh PROGRAM LIBRARY WORKDIR: kxcommon-pcilist beside `lspci -n` in one run of
# hyperfine each: on this machine's /sys/bus/pci/devices as root and as an unprivileged user, and
# on a made-up tree of 4096 functions. The goal: the example takes at most the time lspci takes.
# Exits 1 when a goal is missed.
set -euo pipefail
program=$1 library=$2 work=$3
# shellcheck source=tests/examples/pcilist-fixtures.sh
. "$(dirname "$0")/../tests/examples/pcilist-fixtures.sh"
for tool in hyperfine lspci; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: no comparison with lspci"; exit 1; }
done
rm -rf "$work"
mkdir -p "$work/tree/devices"
chmod 755 "$work"
# The program and its library in a folder anyone may read, so that nobody can run them too.
cp "$program" "$work/kxcommon-pcilist"
cp -P "$(dirname "$library")"/libKxCommonLib.so* "$work/"
export LD_LIBRARY_PATH=$work
for bus in $(seq 0 15); do
    for device in $(seq 0 31); do
        for function in $(seq 0 7); do
            add_function "$work/tree/devices" "$(printf '0000:%02x:%02x.%x' "$bus" "$device" "$function")" \
                8086 1234 060000 01
        done
    done
done

missed=0
# compare NAME PREFIX... -- EXAMPLE_ARGS -- LSPCI_ARGS: the two under hyperfine, and their ratio.
compare() {
    local name=$1 prefix=() example=() lspci=() csv=$work/result.csv
    shift
    while [ "$1" != -- ]; do prefix+=("$1"); shift; done
    shift
    while [ "$1" != -- ]; do example+=("$1"); shift; done
    shift
    lspci=("$@")
    "${prefix[@]}" "$work/kxcommon-pcilist" "${example[@]}" >"$work/example.out"
    "${prefix[@]}" lspci -n "${lspci[@]}" >"$work/lspci.out"
    cmp -s "$work/example.out" "$work/lspci.out" || { echo "$name: the two listings differ"; missed=1; return; }
    hyperfine -N --style none --warmup 10 --runs 200 --export-csv "$csv" \
        "${prefix[*]:+${prefix[*]} }$work/kxcommon-pcilist ${example[*]}" \
        "${prefix[*]:+${prefix[*]} }lspci -n ${lspci[*]}" >"$work/hyperfine.log" 2>&1
    awk -F, -v name="$name" -v lines="$(wc -l <"$work/example.out")" '
        NR == 2 { example = $2 } NR == 3 { lspci = $2 }
        END {
            ratio = example / lspci
            printf "%-48s %4d functions  %7.2f ms / %7.2f ms = %5.2f  goal <= 1  %s\n", name, lines,
                example * 1000, lspci * 1000, ratio, ratio <= 1 ? "met" : "MISSED"
            exit ratio <= 1 ? 0 : 1
        }' "$csv" || missed=1
}

echo "kxcommon-pcilist / lspci -n, mean times of 200 runs each (hyperfine $(hyperfine --version | cut -d' ' -f2))"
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
