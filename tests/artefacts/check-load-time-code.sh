#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-load-time-code.sh READELF NM LIBRARY: nothing of the library's runs when it is loaded.
# INIT_ARRAY may hold only the toolchain's own entries: frame_dummy (crtstuff) everywhere, and
# on arm64 libgcc's init_have_lse_atomics, which the outline atomics link in. Each is one word.
set -euo pipefail
readelf=$1 nm=$2 library=$3 name=$(basename "$3")
word=8
"$readelf" -h "$library" | grep 'Class:[[:space:]]*ELF32' >/dev/null && word=4
toolchain=$("$nm" "$library" | awk '$2 ~ /^[tT]$/ && ($3 == "frame_dummy" || $3 == "init_have_lse_atomics") {print $3}' | sort -u)
allowed=$((word * $(grep -c . <<<"$toolchain" || true)))
size=$("$readelf" -d "$library" | awk '/\(INIT_ARRAYSZ\)/ {print $3}')
if [ "${size:-0}" -gt "$allowed" ]; then
    echo "$name has ${size} bytes of INIT_ARRAY, of which only $allowed are the toolchain's" \
        "(${toolchain//$'\n'/ }): code of its own runs at load time" >&2
    exit 1
fi
if "$nm" "$library" | grep '_GLOBAL__sub_I_'; then
    echo "$name has a static initialiser" >&2
    exit 1
fi
echo "no code of $name runs at load time (INIT_ARRAY: ${size:-0} bytes, the toolchain's ${toolchain//$'\n'/ })"
