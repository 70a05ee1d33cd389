#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# write-abi-baseline.sh NM LIBRARY HEADERS_DIR SOURCE_DIR: rewrites SOURCE_DIR/abi from LIBRARY.
set -euo pipefail
nm=$1 library=$2 headers=$3 source=$4
here=$(dirname "${BASH_SOURCE[0]}")
mkdir -p "$source/abi"
abidw --headers-dir "$headers" --drop-private-types --no-corpus-path --no-comp-dir-path \
    --out-file "$source/abi/KxCommonLib.abi" "$library"
# Source locations relative to the checkout, so the baseline does not depend on where it is.
sed -i "s|$source/||g" "$source/abi/KxCommonLib.abi"
"$here/exported-symbols.sh" "$nm" "$library" >"$source/abi/exports.txt"
echo "wrote $source/abi/KxCommonLib.abi and $source/abi/exports.txt"
