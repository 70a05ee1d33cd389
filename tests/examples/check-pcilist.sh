#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-pcilist.sh PROGRAM WORKDIR: kxcommon-pcilist on made-up sysfs trees lists what `lspci -n`
# lists for them (the listing held here where pciutils is not installed), reports each entry it
# cannot read with the error type's name, goes on, and exits 1 when any read failed.
set -euo pipefail
program=$1 work=$2
# shellcheck source=tests/examples/pcilist-fixtures.sh
. "$(dirname "$0")/pcilist-fixtures.sh"

failures=0
check() {
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}

rm -rf "$work"
mkdir -p "$work/good/devices" "$work/mixed/devices" "$work/domain0/devices"
good_tree "$work/good/devices"
good_tree "$work/mixed/devices"
broken_entries "$work/mixed/devices"
add_function "$work/domain0/devices" 0000:00:1f.3 8086 a348 040300 10
add_function "$work/domain0/devices" 0000:00:00.0 8086 1237 060000 00
add_function "$work/domain0/devices" 0000:03:00.0 10de 2204 030000 a1

lspci=$(command -v lspci || true)
oracle() { # TREE [lspci options]: what lspci lists for TREE, or nothing without lspci
    local tree=$1
    shift
    "$lspci" -n -A linux-sysfs -O "sysfs.path=$tree" "$@"
}
if [ -n "$lspci" ]; then
    expected=$(oracle "$work/good")
    check "lspci -n agrees with the listing held here" "$(good_tree_listing)" "$expected"
else
    echo "lspci (pciutils) is not installed: comparing with the listing held here"
    expected=$(good_tree_listing)
fi

status=0
listing=$("$program" --sysfs "$work/good/devices" 2>"$work/good.err") || status=$?
check "a good tree: the listing" "$expected" "$listing"
check "a good tree: exit status 0 and nothing on stderr" "0 " "$status $(cat "$work/good.err")"

status=0
listing=$("$program" --sysfs "$work/mixed/devices" 2>"$work/mixed.err") || status=$?
check "broken entries are left out, the rest is listed" "$expected" "$listing"
check "broken entries: exit status 1" 1 "$status"
reports=$(sed "s|$work/mixed/devices|DEVICES|g" "$work/mixed.err" | LC_ALL=C sort)
check "broken entries: one report each, with the error type's name and the file" \
    "kxcommon-pcilist: 0000:00:05.0: KxCommon::KxStatusResult::IoError: DEVICES/0000:00:05.0/config holds 10 of the 64 bytes of a configuration header
kxcommon-pcilist: 0000:00:06.0: KxCommon::KxStatusResult::NotFoundError: cannot open DEVICES/0000:00:06.0/config: No such file or directory
kxcommon-pcilist: 0000:00:1g.0: not a PCI function name (DDDD:BB:DD.F)
kxcommon-pcilist: 0000:00:20.0: not a PCI function name (DDDD:BB:DD.F)
kxcommon-pcilist: listed 6 of 10 entries of DEVICES; 4 could not be read" "$reports"

if [ -n "$lspci" ]; then
    expected=$(oracle "$work/domain0") expected_d=$(oracle "$work/domain0" -D)
else
    expected=$'00:00.0 0600: 8086:1237\n00:1f.3 0403: 8086:a348 (rev 10)\n03:00.0 0300: 10de:2204 (rev a1)'
    expected_d=$'0000:00:00.0 0600: 8086:1237\n0000:00:1f.3 0403: 8086:a348 (rev 10)\n0000:03:00.0 0300: 10de:2204 (rev a1)'
fi
check "domain 0 only, bus 03 too: no domain, revision 0 not shown" "$expected" \
    "$("$program" --sysfs "$work/domain0/devices")"
check "-D: the domain on every line" "$expected_d" "$("$program" -D --sysfs "$work/domain0/devices")"

status=0
"$program" --sysfs "$work/missing" >"$work/missing.out" 2>"$work/missing.err" || status=$?
check "a missing folder: exit status 1, reported, nothing listed" \
    "1 kxcommon-pcilist: $work/missing: no such folder" \
    "$status $(cat "$work/missing.out" "$work/missing.err")"

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
