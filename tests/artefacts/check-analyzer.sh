#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-analyzer.sh CLANG_TIDY BUILD_DIR PATH...: the clang static analyzer, as clang-tidy runs
# its checks, reports nothing in the C++ sources of PATH (files, or folders of them), compiled as
# BUILD_DIR's compile_commands.json says. A finding names the release and the clang-tidy that
# made it. Skipped (77) where clang-tidy is missing.
set -euo pipefail
clang_tidy=$1 build=$2
shift 2
if [ -z "$clang_tidy" ] || ! command -v "$clang_tidy" >/dev/null; then
    echo "clang-tidy is not installed: the analyzer's check is skipped"
    exit 77
fi
[ -f "$build/compile_commands.json" ] || {
    echo "FAIL: $build has no compile_commands.json (CMAKE_EXPORT_COMPILE_COMMANDS)" >&2
    exit 1
}
files=()
for path in "$@"; do
    if [ -d "$path" ]; then
        files+=("$path"/*.cpp)
    else
        files+=("$path")
    fi
done
# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "${PRETTY_NAME:-unknown}")
tool="$("$clang_tidy" --version | sed -n 's/^ *\(.*LLVM version .*\)/\1/p') on $release"
# One clang-tidy a file, side by side: each file is a translation unit of its own.
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" "$clang_tidy" -p "$build" --quiet \
    -checks='-*,clang-analyzer-*' --warnings-as-errors='*'; then
    echo "FAIL: $tool reports the findings above in $*" >&2
    exit 1
fi
echo "$tool: no findings in ${#files[@]} files of $*"
