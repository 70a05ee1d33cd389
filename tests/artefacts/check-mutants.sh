#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-mutants.sh SOURCE_DIR: the original text of every planted fault in tests/mutants.txt
# occurs exactly once in the file its row names, so that a change to the code cannot strand a
# row until the next ./dev mutate.
set -euo pipefail
cd "$1"
stale=0 rows=0
while IFS=$'\t' read -r file text _; do
    case "$file" in '' | '#'*) continue ;; esac
    rows=$((rows + 1))
    count=$(FROM=${text//\\n/$'\n'} perl -0ne '$n += () = /\Q$ENV{FROM}\E/g; END { print $n + 0 }' "$file" 2>/dev/null || echo 0)
    if [ "$count" != 1 ]; then
        echo "tests/mutants.txt: '$text' occurs $count times in $file, not once"
        stale=$((stale + 1))
    fi
done <tests/mutants.txt
[ "$stale" -eq 0 ] || { echo "$stale of $rows rows are stale: mend them to the code as it is"; exit 1; }
echo "every one of the $rows rows names text that occurs once where it says"
