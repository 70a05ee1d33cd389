#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# buildd-checks.sh ARCH: run in a fresh root of ARCH on a clean clone of the tree. Builds the
# architecture's packages as a Debian buildd does (dpkg-buildpackage -B: the package's own
# flags, the unit tests, the symbols file at check level 4), then runs the abi checks in the
# package's build tree, and prints a summary line.
set -Eeuo pipefail
arch=$1
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
export DEBIAN_FRONTEND=noninteractive
jobs=$(nproc 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs
stage="start"
trap 'echo "buildd-checks: $arch: $stage failed: \`$BASH_COMMAND\` exited with $? (line $LINENO)" >&2; exit 1' ERR

stage="installing the build dependencies"
apt-get update -qq
apt-get install -y -qq --no-install-recommends dpkg-dev >/dev/null
apt-get build-dep -y -qq --no-install-recommends --arch-only ./ >/dev/null

stage="dpkg-buildpackage -B"
mkdir -p build
DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -B 2>&1 | tee build/dpkg-buildpackage.log
unit=$(grep -Eo '[0-9]+ tests failed out of [0-9]+' build/dpkg-buildpackage.log | tail -n 1)

stage="ctest -L abi"
# The package's own build tree, which leaves the artefact checks out: the library as the package
# ships it, unstripped.
cmake -S . -B obj-* -DKXCOMMONLIB_BUILD_ARTEFACT_CHECKS=ON >/dev/null
ctest --test-dir obj-* -L abi --output-on-failure --no-tests=error | tee build/abi.log

qt=$(dpkg-query -W -f='${Version}' libqt6core6 | cut -d+ -f1)
abi=$(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' build/abi.log)
echo "summary: $arch: g++ $(g++ -dumpfullversion), Qt $qt; dpkg-buildpackage -B passed" \
    "(unit tests: $unit; symbols file held); ctest -L abi: $abi$(grep -q 'abi.abidiff.*Skipped' build/abi.log && echo ', abidiff skipped' || true)"
