#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-abi.sh ABIDIFF LIBRARY BASELINE HEADERS_DIR REFERENCE: abidiff of the library against the
# baseline, on the public types only. Any difference fails, with the report. REFERENCE names the
# release and architecture whose libabigail wrote the baseline ("ID:VERSION_ID MACHINE", from
# os-release and uname -m): other releases' tools read the same library differently, and another
# architecture has other type sizes, so there the exported symbols alone hold the interface.
set -euo pipefail
abidiff=$1 library=$2 baseline=$3 headers=$4 reference=$5
release="$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}") $(uname -m)"
if [ "$release" != "$reference" ]; then
    echo "the ABI baseline was written on $reference; on $release abidiff is skipped and abi.exports holds the interface"
    exit 77
fi
if [ -z "$abidiff" ] || ! command -v "$abidiff" >/dev/null; then
    echo "abidiff (Debian package abigail-tools) is not installed: ABI comparison skipped"
    exit 77
fi
readelf -S "$library" | grep '\.debug_info' >/dev/null \
    || { echo "$(basename "$library") has no DWARF (.debug_info): the comparison would pass blindly" >&2; exit 1; }
status=0
report=$("$abidiff" --no-default-suppression --headers-dir2 "$headers" --drop-private-types \
    "$baseline" "$library") || status=$?
if [ "$status" -ne 0 ]; then
    printf '%s\n' "$report"
    echo "the exported interface differs from $baseline (abidiff exit $status);" \
        "rewrite the baseline (./dev abi-update) only for an intended change" >&2
    exit 1
fi
echo "the exported interface matches $baseline"
