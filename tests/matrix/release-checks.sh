#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# release-checks.sh RELEASE: run inside a release's root file system on a clean copy of the tree.
# Configures, builds and runs the whole ctest (unit tests, exported symbols, headers as C++17,
# 20 and 23, install and consumers) with g++ and with clang, warnings as errors, and prints one
# line that says what ran with which versions.
set -euo pipefail
release=$1
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
jobs=$(nproc 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs

summary=()
mkdir -p build
for preset in default clang; do
    log=build/$preset.log
    if ! cmake --workflow --preset "$preset" --fresh >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$release: the $preset workflow failed" >&2
        exit 1
    fi
    summary+=("$(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$log" | awk '{print $6 - $1 "/" $6}')")
done

qt=$(pkg-config --modversion Qt6Core)
gxx=$(g++ -dumpfullversion)
clangxx=$(clang++ -dumpversion)
cmake=$(cmake --version | awk 'NR == 1 {print $3}')
skipped=$(grep -q 'abi\.abidiff.*Skipped' build/default.log && echo "; abi.abidiff skipped, abi.exports held" || true)
echo "$release: Qt $qt, g++ $gxx, clang $clangxx, CMake $cmake; ctest passed ${summary[0]} with g++ and ${summary[1]} with clang$skipped"
