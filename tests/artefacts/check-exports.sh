#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-exports.sh NM LIBRARY EXPECTED: the exported symbols are exactly those of EXPECTED.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
if ! diff -u "$3" <("$here/exported-symbols.sh" "$1" "$2"); then
    echo "the exported symbols of $(basename "$2") differ from $3" >&2
    exit 1
fi
echo "$(wc -l <"$3") exported symbols match $3"
