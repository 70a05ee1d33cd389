#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-dll-exports.sh OBJDUMP DLL EXPECTED: the names in the DLL's export table are exactly those
# of EXPECTED (the ELF library's, as exported-symbols.sh lists them), less the typeinfo names
# (_ZTS): MinGW's runtime compares type names by their text, so a DLL does not export them.
set -euo pipefail
expected=$(awk '$2 !~ /^_ZTS/ {print $2}' "$3" | LC_ALL=C sort)
# objdump -p prints the table under "[Ordinal/Name Pointer] Table", one "[   N] name" a line;
# awk reads on to the end, so that objdump never writes into a closed pipe.
exported=$("$1" -p "$2" | awk '
    /^\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
    on && /^[[:space:]]*$/ {on = 0}
    on && /^[[:space:]]*\[ *[0-9]+\]/ {print $NF}' | LC_ALL=C sort)
[ -n "$exported" ] || { echo "$2 has no export table that $1 -p shows" >&2; exit 1; }
if ! diff -u <(echo "$expected") <(echo "$exported"); then
    echo "the export table of $(basename "$2") differs from $3 less its typeinfo names (-: missing, +: added)" >&2
    exit 1
fi
echo "$(wc -l <<<"$exported") exported names match $3 less its typeinfo names"
