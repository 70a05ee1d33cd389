#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-load-time-code.sh READELF NM LIBRARY: nothing of the library's runs when it is loaded.
# The one INIT_ARRAY entry a shared object may have is the toolchain's frame_dummy.
set -euo pipefail
readelf=$1 nm=$2 library=$3 name=$(basename "$3")
size=$("$readelf" -d "$library" | awk '/\(INIT_ARRAYSZ\)/ {print $3}')
[ "${size:-0}" -le 8 ] || { echo "$name has $size bytes of INIT_ARRAY: code runs at load time" >&2; exit 1; }
if "$nm" "$library" | grep '_GLOBAL__sub_I_'; then
    echo "$name has a static initialiser" >&2
    exit 1
fi
echo "no code of $name runs at load time"
