#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-format.sh CLANG_FORMAT SOURCE_DIR: every C++ file git tracks is formatted as .clang-format
# says. Skipped (77) where clang-format or the git checkout is missing.
set -euo pipefail
clang_format=$1 source=$2
if [ -z "$clang_format" ] || ! command -v "$clang_format" >/dev/null; then
    echo "clang-format is not installed: the formatting check is skipped"
    exit 77
fi
if ! files=$(git -C "$source" ls-files '*.h' '*.cpp' 2>/dev/null) || [ -z "$files" ]; then
    echo "$source is not a git checkout: the formatting check is skipped"
    exit 77
fi
cd "$source"
# shellcheck disable=SC2086
"$clang_format" --dry-run -Werror $files || {
    echo "some files are not formatted: run $clang_format -i on them" >&2
    exit 1
}
echo "$(wc -w <<<"$files") files are formatted ($("$clang_format" --version))"
