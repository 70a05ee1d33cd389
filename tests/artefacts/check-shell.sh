#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-shell.sh SHELLCHECK SOURCE_DIR: every shell script git tracks (./dev, .ci/run, the
# helpers it sources, the checks and the autopkgtests) is clean at shellcheck's default
# severity, with the files each sources followed. Skipped (77) where shellcheck or the git
# checkout is missing.
set -euo pipefail
shellcheck=$1 source=$2
if [ -z "$shellcheck" ] || ! command -v "$shellcheck" >/dev/null; then
    echo "shellcheck is not installed: the check of the shell scripts is skipped"
    exit 77
fi
cd "$source"
if ! tracked=$(git ls-files 2>/dev/null) || [ -z "$tracked" ]; then
    echo "$source is not a git checkout: the check of the shell scripts is skipped"
    exit 77
fi
scripts=()
while IFS= read -r file; do
    case "$file" in
        *.sh | dev | .ci/run) scripts+=("$file") ;;
        debian/tests/*) head -n 1 "$file" | grep -q '^#!.*sh' && scripts+=("$file") ;;
    esac
done <<<"$tracked"
[ ${#scripts[@]} -gt 0 ] || { echo "FAIL: no shell script found in $source"; exit 1; }
"$shellcheck" --external-sources --format=gcc "${scripts[@]}" || {
    echo "shellcheck found the problems above in the shell scripts" >&2
    exit 1
}
echo "the ${#scripts[@]} shell scripts are clean at the default severity ($("$shellcheck" --version | sed -n 's/^version: //p'))"
