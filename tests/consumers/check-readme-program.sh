#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-readme-program.sh README PREFIX WORKDIR: the README's first program, as it stands there:
# its main.cpp and CMakeLists.txt written to WORKDIR/first, its commands run in WORKDIR against
# the tree installed in PREFIX (for the README's /opt/kxcommonlib), and what the program prints
# compared with what the README says it prints. Where KXCOMMON_EMULATOR is set (wine), the
# program runs under it, by its name with KXCOMMON_EXECUTABLE_SUFFIX (.exe): a cross build's
# program is the target system's.
set -euo pipefail
readme=$1 prefix=$2 work=$3

# block N: the Nth fenced block of the README's section "## A first program".
block() {
    awk -v want="$1" '
        /^## / { inside = ($0 == "## A first program") }
        inside && /^```/ { if (fenced) { fenced = 0; next } fenced = 1; ++n; next }
        inside && fenced && n == want { print }
    ' "$readme"
}
for n in 1 2 3 4; do
    [ -n "$(block "$n")" ] || { echo "FAIL: $readme: its first program has no block $n"; exit 1; }
done

rm -rf "$work"
mkdir -p "$work/first"
block 1 >"$work/first/main.cpp"
block 2 >"$work/first/CMakeLists.txt"
commands=$(block 3)
expected=$(block 4)
grep -q -F /opt/kxcommonlib <<<"$commands" || { echo "FAIL: the commands name no install prefix /opt/kxcommonlib"; exit 1; }
# The prefix goes in as a variable that the commands' shell expands as one word: pasted into their
# text, a space, a quote, a $ or an & in the folder's name would change the commands.
# shellcheck disable=SC2016
commands=${commands//\/opt\/kxcommonlib/'"$KXCOMMON_PREFIX"'}
# shellcheck disable=SC2016
commands=${commands//$'\n'first\/build\/first/$'\n''${KXCOMMON_EMULATOR:+$KXCOMMON_EMULATOR }first/build/first${KXCOMMON_EXECUTABLE_SUFFIX:-}'}
echo "$commands"
echo "with KXCOMMON_PREFIX=$prefix"
output=$(cd "$work" && KXCOMMON_PREFIX=$prefix bash -euo pipefail -c "$commands" 2>&1) || { echo "$output"; echo "FAIL: the README's commands failed"; exit 1; }
# A Windows program's C library ends its lines with CR LF.
[ -z "${KXCOMMON_EMULATOR:-}" ] || output=${output//$'\r'/}
lines=$(wc -l <<<"$expected")
printed=$(tail -n "$lines" <<<"$output")
if [ "$printed" != "$expected" ]; then
    printf 'FAIL: the program does not print what the README says\n--- README\n%s\n--- printed\n%s\n' "$expected" "$output"
    exit 1
fi
echo "$printed"
echo "ok: the README's first program builds and prints what the README says"
