#!/bin/sh
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# abi-in-build-tree.sh PKGBUILD_DIR: run by sbuild inside the build root once the package is
# built. The library as the package ships it exports exactly abi/exports.txt and runs no code of
# its own at load time, checked with the binutils of the architecture it was built for.
set -eu
cd "$1"
for tree in obj-*; do :; done
gnu_type=${tree#obj-}
# sbuild runs this after a failed build too; that build's own error is the one to read.
library=$(ls "$tree"/src/libKxCommonLib.so.*.*.* 2>/dev/null) || {
    echo "abi-in-build-tree: no library was built"
    exit 0
}
tests/artefacts/check-exports.sh "$gnu_type-nm" "$library" abi/exports.txt
tests/artefacts/check-load-time-code.sh "$gnu_type-readelf" "$gnu_type-nm" "$library"
echo "abi-in-build-tree: abi.exports and abi.load_time_code passed ($gnu_type)"
