#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-pcilist.sh PROGRAM WORKDIR [LIBRARY]: kxcommon-pcilist on made-up sysfs trees lists what
# `lspci -n` lists for them (the listing held here where pciutils is not installed), reports each
# entry it cannot read with the error type's name and the reason, goes on, and exits 1 when any
# read failed. LIBRARY is the KxCommonLib the program was linked against, where it is not in the
# loader's path: the permission cases run the program as an unprivileged user, from a copy.
# The commands of the edge rows are single-quoted: edge runs them, and expands them there.
# shellcheck disable=SC2016
set -euo pipefail
program=$1 work=$2 library=${3:-}
# shellcheck source=tests/examples/pcilist-fixtures.sh
. "$(dirname "$0")/pcilist-fixtures.sh"

# shellcheck source=tests/examples/checks.sh
. "$(dirname "$0")/checks.sh"

rm -rf "$work"
fixture_trees "$work"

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
good_expected=$expected

status=0
listing=$("$program" --sysfs "$work/good/devices" 2>"$work/good.err") || status=$?
check "a good tree: the listing" "$expected" "$listing"
check "a good tree: exit status 0 and nothing on stderr" "0 " "$status $(cat "$work/good.err")"

status=0
# A FIFO as config would block a reader that waits for a writer: the timeout ends such a run.
listing=$(timeout 60 "$program" --sysfs "$work/mixed/devices" 2>"$work/mixed.err") || status=$?
check "broken entries are left out, the rest is listed" "$expected" "$listing"
check "broken entries: exit status 1" 1 "$status"
reports=$(sed "s|$work/mixed/devices|DEVICES|g" "$work/mixed.err" | LC_ALL=C sort)
check "broken entries: one report each, with the error type's name and the file" \
    "kxcommon-pcilist: 0000:00:05.0: KxCommon::KxStatusResult::IoError: DEVICES/0000:00:05.0/config holds 20 of the 64 bytes of a configuration header
kxcommon-pcilist: 0000:00:06.0: KxCommon::KxStatusResult::NotFoundError: cannot open DEVICES/0000:00:06.0/config: No such file or directory
kxcommon-pcilist: 0000:00:07.0: KxCommon::KxStatusResult::UnsupportedError: DEVICES/0000:00:07.0/config is not a regular file
kxcommon-pcilist: 0000:00:08.0: KxCommon::KxStatusResult::IoError: cannot read DEVICES/0000:00:08.0/config: Input/output error
kxcommon-pcilist: 0000:00:1g.0: not a PCI function name (DDDD:BB:DD.F)
kxcommon-pcilist: 0000:00:20.0: not a PCI function name (DDDD:BB:DD.F)
kxcommon-pcilist: 10000:e0:06.0: domain 10000 does not fit the 16-bit segment of a PciAddress
kxcommon-pcilist: listed 6 of 13 entries of DEVICES; 7 could not be read" "$reports"

if [ -n "$lspci" ]; then
    expected=$(oracle "$work/domain0") expected_d=$(oracle "$work/domain0" -D)
else
    expected=$'00:00.0 0600: 8086:1237\n00:1f.3 0403: 8086:a348 (rev 10)\n03:00.0 0300: 10de:2204 (rev a1)'
    expected_d=$'0000:00:00.0 0600: 8086:1237\n0000:00:1f.3 0403: 8086:a348 (rev 10)\n0000:03:00.0 0300: 10de:2204 (rev a1)'
fi
check "domain 0 only, bus 03 too: no domain, revision 0 not shown" "$expected" \
    "$("$program" --sysfs "$work/domain0/devices")"
check "-D: the domain on every line" "$expected_d" "$("$program" -D --sysfs "$work/domain0/devices")"

# run_failing NAME EXPECTED PROGRAM ARGS...: the run exits 1, lists nothing and reports EXPECTED.
run_failing() {
    local name=$1 expected=$2 status=0 output
    shift 2
    output=$("$@" 2>&1 >"$work/failing.out") || status=$?
    check "$name: exit status 1, reported, nothing listed" "1 $expected" "$status $(cat "$work/failing.out")$output"
}
: >"$work/a-file"
run_failing "a missing folder" "kxcommon-pcilist: cannot list the folder $work/missing: No such file or directory" \
    "$program" --sysfs "$work/missing"
run_failing "a file in place of the folder" "kxcommon-pcilist: cannot list the folder $work/a-file: Not a directory" \
    "$program" --sysfs "$work/a-file"
run_failing "an empty folder name" "kxcommon-pcilist: no device folder given (--sysfs DIR)" \
    "$program" --sysfs ''

# At the edges, as lspci and the other Unix tools behave there.
mkdir -p "$work/escape"
mkdir "$work/escape/"$'\e'"[31mred"
err="kxcommon-pcilist"
edge "standard output full: a write error, exit 2" 2 "" "$err: write error: No space left on device" \
    '"$program" --sysfs "$work/good/devices" >/dev/full'
edge "standard output closed: a write error, exit 2" 2 "" "$err: write error: Bad file descriptor" \
    '"$program" --sysfs "$work/good/devices" >&-'
edge "a folder as an argument: a usage error naming it" 2 "" \
    "$err: unexpected argument \"$work/good/devices\": the folder to list is given with --sysfs DIR
$err: see kxcommon-pcilist --help" '"$program" "$work/good/devices"'
edge "100,000 arguments: a usage error naming the first" 2 "" \
    "$err: unexpected argument \"1\": the folder to list is given with --sysfs DIR
$err: see kxcommon-pcilist --help" '"$program" --sysfs "$work/good/devices" $(seq 100000)'
edge "a name with control characters is shown escaped" 1 "" \
    "$err: \\033[31mred: not a PCI function name (DDDD:BB:DD.F)
$err: listed 0 of 1 entries of $work/escape; 1 could not be read" '"$program" --sysfs "$work/escape"'
edge "a folder with control characters is shown escaped" 1 "" \
    "$err: cannot list the folder $work/missing\\033[31m: No such file or directory" \
    '"$program" --sysfs "$work/missing"$'"'"'\e[31m'"'"
edge "an unknown option is a usage error" 2 "" "$err: Unknown option 'x\\033'.
$err: see kxcommon-pcilist --help" '"$program" --x$'"'"'\e'"'"

# A folder is named whole, however long its path, as ls and cp name one. A path that is not UTF-8
# is kept as its bytes: listed as lspci lists it, and named with those bytes escaped.
long_name=$(printf 'a-folder-of-a-long-name-%.0s' 1 2 3 4 5 6 7 8)
mkdir -p "$work/$long_name/devices"
good_tree "$work/$long_name/devices"
check "a folder whose path is 200 characters and more: the listing" "$good_expected" \
    "$("$program" --sysfs "$work/$long_name/devices")"
edge "a folder whose path is 200 characters and more, as an argument: named whole" 2 "" \
    "$err: unexpected argument \"$work/$long_name/devices\": the folder to list is given with --sysfs DIR
$err: see kxcommon-pcilist --help" '"$program" "$work/'"$long_name"'/devices"'
edge "a missing folder whose path is 200 characters and more: named whole" 1 "" \
    "$err: cannot list the folder $work/$long_name/missing: No such file or directory" \
    '"$program" --sysfs "$work/'"$long_name"'/missing"'
latin1=$work/caf$'\351'
mkdir -p "$latin1/devices"
good_tree "$latin1/devices"
[ -z "$lspci" ] || check "lspci lists a folder whose path is not UTF-8" "$good_expected" "$(oracle "$latin1")"
check "a folder whose path is not UTF-8: the listing" "$good_expected" "$("$program" --sysfs "$latin1/devices")"
edge "a folder whose path is not UTF-8 is named with its bytes escaped" 1 "" \
    "$err: cannot list the folder $work/caf\\351/missing: No such file or directory" \
    '"$program" --sysfs "$work/caf$(printf "\351")/missing"'

# The permission cases need a user that the modes apply to: root reads everything. As root the
# program runs as nobody, from a copy in a folder that nobody can reach.
unprivileged=()
if [ "$(id -u)" -eq 0 ]; then
    if ! command -v setpriv >/dev/null; then
        echo "skipped: the permission cases (root, and no setpriv to run the program as nobody)"
        checks_done
    fi
    unprivileged=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# What it makes there is for nobody to read and run, whatever the user's umask; only the modes
# of the cases below keep it out.
umask 022
perm=$(mktemp -d)
trap 'chmod -R u+rwx "$perm"; rm -rf "$perm"' EXIT
chmod 755 "$perm"
cp "$program" "$perm/kxcommon-pcilist"
chmod 755 "$perm/kxcommon-pcilist"
case "$library" in
    *.so | *.so.*)
        cp -P "$(dirname "$library")"/libKxCommonLib.so* "$perm/"
        chmod 644 "$perm"/libKxCommonLib.so*
        unprivileged=(env LD_LIBRARY_PATH="$perm" "${unprivileged[@]}")
        ;;
esac
mkdir -p "$perm/closed" "$perm/function"
good_tree "$perm/closed"
chmod 000 "$perm/closed"
run_failing "a folder that cannot be read" "kxcommon-pcilist: cannot list the folder $perm/closed: Permission denied" \
    "${unprivileged[@]}" "$perm/kxcommon-pcilist" --sysfs "$perm/closed"
add_function "$perm/function" 0000:00:01.0 8086 1234 060000 00
chmod 000 "$perm/function/0000:00:01.0"
status=0
"${unprivileged[@]}" "$perm/kxcommon-pcilist" --sysfs "$perm/function" >"$work/function.out" 2>"$work/function.err" || status=$?
check "a function folder that cannot be read: AccessDeniedError, with the reason" \
    "1 kxcommon-pcilist: 0000:00:01.0: KxCommon::KxStatusResult::AccessDeniedError: cannot open $perm/function/0000:00:01.0/config: Permission denied
kxcommon-pcilist: listed 0 of 1 entries of $perm/function; 1 could not be read" \
    "$status $(cat "$work/function.out" "$work/function.err")"

checks_done
