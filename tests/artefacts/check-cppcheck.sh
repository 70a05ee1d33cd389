#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-cppcheck.sh CPPCHECK SUPPRESSIONS INCLUDE_DIR... -- PATH...: cppcheck at the level KDE's CI
# runs it (warning, style and performance, inconclusive findings included, Qt's library file)
# finds nothing in PATH beyond what SUPPRESSIONS lists, each entry with its reason. A finding
# names the release and the cppcheck that made it. Skipped (77) where cppcheck is missing.
set -euo pipefail
cppcheck=$1 suppressions=$2
shift 2
includes=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    includes+=("-I$1")
    shift
done
shift
if [ -z "$cppcheck" ] || ! command -v "$cppcheck" >/dev/null; then
    echo "cppcheck is not installed: its check is skipped"
    exit 77
fi
# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "${PRETTY_NAME:-unknown}")
tool="$("$cppcheck" --version) on $release"
# Releases from 2.11 on follow only so many branches unless told to follow them all.
level=()
help=$("$cppcheck" --help || true)
case "$help" in
    *--check-level=*) level=(--check-level=exhaustive) ;;
esac
if ! "$cppcheck" --enable=warning,style,performance --inconclusive --library=qt --std=c++17 \
    --language=c++ --inline-suppr --suppressions-list="$suppressions" --error-exitcode=1 --quiet \
    --template='{file}:{line}: {severity}: {id}: {message}' "${level[@]}" "${includes[@]}" "$@"; then
    echo "FAIL: $tool reports the findings above in $*" >&2
    exit 1
fi
echo "$tool: no findings in $*"
