#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-symbols-file.sh EXPORTS SYMBOLS: the Debian symbols file lists exactly the symbols of the
# exported-symbol list, so that the package build holds the library to the same interface.
set -euo pipefail
exports=$1 symbols=$2
if ! diff -u <(awk '{print $2}' "$exports" | LC_ALL=C sort) \
    <(sed -n 's/^ \([^ @]*\)@Base .*/\1/p' "$symbols" | LC_ALL=C sort); then
    echo "$(basename "$symbols") and $(basename "$exports") list different symbols: add or remove" \
        "each symbol in both (./dev abi-update rewrites $(basename "$exports") only)" >&2
    exit 1
fi
echo "$(basename "$symbols") lists the $(wc -l <"$exports") symbols of $(basename "$exports")"
