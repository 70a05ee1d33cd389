#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-exports.sh NM LIBRARY EXPECTED: the exported symbols are exactly those of EXPECTED.
# Whether a constant object lands in read-only data (R) or in data the loader relocates (D, as
# typeinfo names do in a position-independent i386 build) is the toolchain's choice: both are
# data, and compare as D.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
as_data() { sed 's/^R /D /'; }
if ! diff -u <(as_data <"$3") <("$here/exported-symbols.sh" "$1" "$2" | as_data); then
    echo "the exported symbols of $(basename "$2") differ from $3" >&2
    exit 1
fi
echo "$(wc -l <"$3") exported symbols match $3"
