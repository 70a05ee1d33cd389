#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# build-with.sh TOOL PROGRAM PREFIX LIBDIR SOURCE_DIR BINARY_DIR: builds the consumer in
# SOURCE_DIR against the tree installed in PREFIX with another build tool, as its users do, and
# runs it. TOOL is meson-pkgconfig, meson-cmake or qmake; PROGRAM is meson or qmake6. Exits 77
# (skipped) when PROGRAM is not installed, or where the folders' paths hold what the tools cannot
# handle, named with the tool's version.
set -euo pipefail
tool=$1 program=$2 prefix=$3 libdir=$4 source=$5 binary=$6
if ! command -v "$program" >/dev/null; then
    echo "$program is not installed: skipped"
    exit 77
fi
skip() {
    echo "skipped: $*"
    exit 77
}
paths="$prefix$source$binary"
non_ascii=$(LC_ALL=C grep -c '[^ -~]' <<<"$paths" || true)
pkgconf="pkg-config $(pkg-config --version 2>&1 || true)"
case $tool in
    qmake)
        case $paths in
            *[\ \$\'\&]*) skip "$("$program" -query QT_VERSION | sed 's/^/qmake /') writes paths into its Makefiles" \
                "unescaped, and a folder's path here holds a space, \$, ' or &" ;;
        esac
        [ "$non_ascii" -eq 0 ] || skip "$pkgconf escapes the bytes of letters that are not ASCII with" \
            "backslashes, which qmake passes to the compiler as they stand"
        ;;
    meson-pkgconfig)
        case $paths in
            *\'*) skip "$pkgconf drops the Cflags and Libs of a package whose folder's path holds a '" ;;
        esac
        [ "$non_ascii" -eq 0 ] || skip "$pkgconf escapes the bytes of letters that are not ASCII with" \
            "backslashes, which meson $("$program" --version) fails to decode"
        ;;
esac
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
