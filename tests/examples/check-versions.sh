#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-versions.sh PROGRAM WORKDIR: kxcommon-versions sorts versions of three numbers as GNU
# `sort -V` does, sorts revisions as text without letter case, reports each text that is not a
# version with its line and goes on, and fails a --require that a version does not meet.
# The commands of the edge rows are single-quoted: edge runs them, and expands them there.
# shellcheck disable=SC2016
set -euo pipefail
program=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
# A program of a cross build runs under the emulator that its tests run under (wine, say): a
# script of the same name stands in for it, so that every row runs it as it stands.
if [ -n "${KXCOMMON_TEST_EMULATOR:-}" ]; then
    printf '#!/usr/bin/env bash\nexec %s %q "$@"\n' "$KXCOMMON_TEST_EMULATOR" "$program" >"$work/kxcommon-versions"
    chmod +x "$work/kxcommon-versions"
    program=$work/kxcommon-versions
fi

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

# At the edges, as sort and the other Unix tools behave there.
long=$(head -c 10485760 /dev/zero | tr '\0' 1)
printf '%s\n' "$long" >"$work/long"
shown_long="\"$(head -c 8192 <<<"$long")\"... (10485760 characters)"
long_argument=$(head -c 9000 <<<"$long")
err="kxcommon-versions"
# The reason a read fails is the system's: Windows' C library gives EINVAL for a folder and for a
# closed descriptor. A Windows command line is UTF-16 text, which cannot hold bytes that are not
# UTF-8: that row is Linux's; letters beyond ASCII are text on both.
system=${KXCOMMON_TEST_SYSTEM:-Linux}
if [ "$system" = Windows ]; then
    folder_reason="Invalid argument" closed_reason="Invalid argument"
else
    folder_reason="Is a directory" closed_reason="Bad file descriptor"
fi
edge "standard output full: a write error, exit 2" 2 "" "$err: write error: No space left on device" \
    '"$program" 1.2 >/dev/full'
edge "standard output closed: a write error, exit 2" 2 "" "$err: write error: Bad file descriptor" \
    '"$program" 1.2 >&-'
edge "standard input a folder: the read error, exit 2" 2 "" \
    "$err: cannot read standard input: $folder_reason" '"$program" </'
edge "standard input closed: the read error, exit 2" 2 "" \
    "$err: cannot read standard input: $closed_reason" '"$program" <&-'
edge "- is standard input, beside arguments" 0 $'1.9.0.0\n1.10.0.0\n2.0.0.0' "" \
    'printf "1.10\n1.9\n" | "$program" 2.0 -'
edge "an argument that begins with '-': the hint that -- ends the options" 2 "" \
    "$err: Unknown options: 1, ., 2.
$err: a version text that begins with '-' goes after '--', which ends the options: kxcommon-versions -- -1.2
$err: see kxcommon-versions --help" '"$program" 1.3 -1.2'
edge "after --, a text that begins with '-' is a version text" 1 "1.3.0.0" \
    "$err: argument 2: \"-1.2\" is not a version" '"$program" -- 1.3 -1.2'
edge "a line ends with CR LF as with LF: a blank one is skipped, a revision keeps no CR" 0 \
    $'1.2.0.0\n1.10.0.0\n7.0.13.RC1' "" 'printf "7.0.13.RC1\r\n1.10\r\n\r\n1.2\r\n" | "$program"'
edge "a CR is a character where no LF follows it, shown escaped" 1 "" \
    "$err: line 1: \"1.2\\0153\" is not a version" 'printf "1.2\r3\n" | "$program"'
edge "Ctrl-Z (0x1a) is a character, not the end of the input" 1 $'1.2.0.0\n1.10.0.0' \
    "$err: line 3: \"\\0329.9\" is not a version" 'printf "1.2\r\n1.10\r\n\0329.9\n" | "$program"'
edge "blank lines are skipped" 0 $'1.2.0.0\n1.3.0.0' "" 'printf "1.3\n\n \t\n1.2\n\n" | "$program"'
edge "control characters are shown escaped" 1 "" "$err: line 1: \"\\033[31mred\\t\\\\\" is not a version" \
    'printf "\033[31mred\t\\\\\n" | "$program"'
edge "a line of 10 MB is cut after 8192 characters, with its length" 1 "" \
    "$err: line 1: $shown_long is not a version" '"$program" <"$work/long"'
edge "an argument is shown whole, however long" 1 "" \
    "$err: argument 1: \"$long_argument\" is not a version" '"$program" "$(head -c 9000 "$work/long")"'

edge "a line that is not UTF-8 is refused as such" 1 "1.2.0.0" \
    "$err: line 1: \"caf\\351\" is not UTF-8 text" 'printf "caf\351\n1.2\n" | "$program"'
edge "a line with a NUL byte is refused, not read without it" 1 "" \
    "$err: line 1: \"1.2\\000.3\" holds a NUL byte: not text" 'printf "1.2\0.3\n" | "$program"'
edge "an argument of letters beyond ASCII is text on every system" 0 "1.2.3.Ä" "" '"$program" 1.2.3.Ä'
edge "a UTF-8 byte-order mark is skipped, and a blank first line stays blank" 0 "1.2.0.0" "" \
    'printf "\357\273\277\n1.2\n" | "$program"'
edge "UTF-16 after its byte-order mark FF FE (PowerShell 5's >) is read as text" 0 $'1.2.0.0\n1.10.0.0' "" \
    'printf "\377\3761\000.\0002\000\r\000\n\0001\000.\0001\0000\000\r\000\n\000" | "$program"'
edge "UTF-16 after its byte-order mark FE FF is read as text" 0 "1.9.0.0" "" \
    'printf "\376\377\0001\000.\0009\000\n" | "$program"'
edge "UTF-16 that does not decode is refused once, exit 2" 2 "" \
    "$err: standard input begins as UTF-16 text (byte-order mark FF FE) but does not decode as it" \
    'printf "\377\3761\000." | "$program"'
edge "--help and --version reach a standard output that is redirected" 0 $'1\n1' "" \
    '"$program" --help >"$work/help" && "$program" --version >"$work/version" && grep -c "^Usage: " "$work/help" && grep -c "^kxcommon-versions " "$work/version"'
if [ "$system" != Windows ]; then
    edge "an argument that is not UTF-8 is a usage error" 2 "" \
        "$err: argument 2, \"caf\\351\", is not UTF-8 text
$err: see kxcommon-versions --help" '"$program" 1.2 "$(printf "caf\351")"'
fi

checks_done
