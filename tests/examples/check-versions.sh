#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-versions.sh PROGRAM WORKDIR: kxcommon-versions sorts versions of three numbers as GNU
# `sort -V` does, sorts revisions as text without letter case, reports each text that is not a
# version with its line and goes on, and fails a --require that a version does not meet.
set -euo pipefail
program=$1 work=$2
rm -rf "$work"
mkdir -p "$work"

# shellcheck source=tests/examples/checks.sh
. "$(dirname "$0")/checks.sh"

# run NAME EXPECTED_STATUS EXPECTED_OUT EXPECTED_ERR INPUT ARGS...: one run, stdin from INPUT.
run() {
    local name=$1 status=0 output
    shift
    output=$("$program" "${@:5}" <<<"$4" 2>"$work/err") || status=$?
    check "$name: exit status" "$1" "$status"
    check "$name: the sorted versions" "$2" "$output"
    check "$name: the reports" "$3" "$(cat "$work/err")"
}

# Distinct versions of three numbers without leading zeros, in no order: numbers of one and of
# several digits in each place, so that text order would differ.
three_numbers='10.0.0
2.10.1
2.9.30
1.0.0
0.0.1
2.9.4
100.1.1
2.10.0
9.99.999
0.1.0
4294967295.0.0
3.0.10
3.0.9
0.0.10
0.0.2'
# Each is printed with the revision "0" that a text of three numbers has.
expected=$(LC_ALL=C sort -V <<<"$three_numbers" | sed 's/$/.0/')
run "three numbers, from standard input, as sort -V" 0 "$expected" "" "$three_numbers"
mapfile -t arguments <<<"$three_numbers"
run "three numbers, from the arguments, as sort -V" 0 "$expected" "" "" "${arguments[@]}"

run "revisions compare as text without letter case; equal ones keep their order" 0 \
    "7.0.12.Z
7.0.13.0
7.0.13.10
7.0.13.9
7.0.13.Beta
7.0.13.RC1
7.0.13.rc1
7.0.13.rc2
7.1.0.0" "" \
    "7.0.13.RC1
7.0.13.9
7.1
7.0.13.rc2
7.0.13
7.0.13.rc1
7.0.12.Z
7.0.13.10
7.0.13.Beta"

run "texts that are not versions: reported with their line, the rest still sorted" 1 \
    "1.2.0.0
3.4.0.0" \
    'kxcommon-versions: line 2: "x.1" is not a version
kxcommon-versions: line 3: "1.2.x" is not a version
kxcommon-versions: line 4: "" is not a version
kxcommon-versions: line 6: "7" is not a version' \
    "3.4
x.1
1.2.x

1.2
7"
run "a text that is not a version, as an argument" 1 "1.2.0.0" \
    'kxcommon-versions: argument 1: "1.2.3.4.5" is not a version' "" 1.2.3.4.5 1.2

run "--require met by every version" 0 $'7.0.13.0\n7.1.0.0' "" "" --require 7.0.13 7.1 7.0.13
run "--require not met" 1 $'7.0.12.0\n7.0.13.0' \
    "kxcommon-versions: 7.0.12.0 is lower than the required 7.0.13.0" "" --require 7.0.13 7.0.13 7.0.12
run "--require 7.0.13.RC1 is not met by 7.0.13" 1 "7.0.13.0" \
    "kxcommon-versions: 7.0.13.0 is lower than the required 7.0.13.RC1" "" --require 7.0.13.RC1 7.0.13
run "--require with a text that is not a version" 1 "" \
    'kxcommon-versions: --require: "seven" is not a version' "" --require seven 7.0.13

checks_done
