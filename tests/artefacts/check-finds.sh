#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-finds.sh "ID..." -- COMMAND...: COMMAND, a check run on planted faults, fails and names
# each ID in its output, so that a check configured to see less (a suppression too wide, a level
# too low) cannot pass unnoticed. Skipped (77) where COMMAND is.
set -uo pipefail
ids=$1
shift 2
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -ne 77 ] || exit 77
if [ "$status" -eq 0 ]; then
    echo "FAIL: the check passed on its planted faults"
    exit 1
fi
for id in $ids; do
    grep -q -F -- "$id" <<<"$output" || { echo "FAIL: the check did not report $id"; exit 1; }
done
echo "the check reports every planted fault: $ids"
