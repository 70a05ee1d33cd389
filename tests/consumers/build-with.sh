#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# build-with.sh TOOL PROGRAM PREFIX LIBDIR SOURCE_DIR BINARY_DIR: builds the consumer in
# SOURCE_DIR against the tree installed in PREFIX with another build tool, as its users do, and
# runs it. TOOL is meson-pkgconfig, meson-cmake or qmake; PROGRAM is meson or qmake6. Exits 77
# (skipped) when PROGRAM is not installed.
set -euo pipefail
tool=$1 program=$2 prefix=$3 libdir=$4 source=$5 binary=$6
if ! command -v "$program" >/dev/null; then
    echo "$program is not installed: skipped"
    exit 77
fi
export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig CMAKE_PREFIX_PATH=$prefix
rm -rf "$binary"
mkdir -p "$binary"
case $tool in
    meson-pkgconfig | meson-cmake)
        "$program" setup "$binary" "$source" "-Dmethod=${tool#meson-}"
        "$program" compile -C "$binary"
        ;;
    qmake)
        (cd "$binary" && "$program" "$source/consumer.pro" && make)
        ;;
    *)
        echo "unknown tool $tool" >&2
        exit 2
        ;;
esac
LD_LIBRARY_PATH=$prefix/$libdir "$binary/consumer"
