# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# The verdicts of the examples' checks, sourced by each: check NAME EXPECTED ACTUAL prints ok or
# the difference; edge runs one row of a table of unusual runs; checks_done ends the script,
# failing when any check failed.
# The checks compare the programs' reports with texts in English, the system's reasons among
# them: the programs run in the C locale's language (with UTF-8), whatever the user's is.
export LC_ALL=C.UTF-8
unset LANGUAGE
failures=0
check() {
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}

# edge NAME STATUS OUTPUT REPORTS COMMAND: COMMAND, a line of bash in which "$program" is the
# program and "$work" the scratch folder, exits STATUS, writes OUTPUT to stdout and REPORTS to
# stderr, so that a row can give the program any input, output or arguments.
# shellcheck disable=SC2154 # program and work are set by the script that sources this one
edge() {
    local status=0 output
    output=$(program=$program work=$work bash -c "$5" 2>"$work/edge.err") || status=$?
    check "$1" "status $2
$3
$4" "status $status
$output
$(cat "$work/edge.err")"
}

checks_done() {
    [ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
    exit 0
}
