#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-doc-matrix.sh SOURCE_DIR: the contributors' guide's tables of the releases and
# architectures checked name exactly those ./dev checks (MATRIX_RELEASES and MATRIX_ARCHES, their
# one home; amd64 is the machine the others are built on).
set -euo pipefail
# The letters of [a-z] are the ASCII ones only in the C locale's collation (in tr_TR, i is not).
export LC_ALL=C
cd "$1"
guide=docs/contributing.md
listed() { sed -n "s/^$1=\${KXCOMMONLIB_$1:-\"\\(.*\\)\"}\$/\\1/p" dev | tr ' ' '\n' | sort; }
releases=$(listed MATRIX_RELEASES)
arches=$(listed MATRIX_ARCHES)
# The backticks are the guide's Markdown, not commands.
# shellcheck disable=SC2016
guide_releases=$(sed -n 's/^| Debian [^|]*`\([a-z]*\)` |.*/\1/p' "$guide" | sort)
# shellcheck disable=SC2016
guide_arches=$(sed -n '/^### Architectures checked/,/^## /p' "$guide" \
    | sed -n 's/^| \(`[a-z0-9]*`\(, `[a-z0-9]*`\)*\) |.*/\1/p' | tr -d '`' | tr ',' '\n' | tr -d ' ' \
    | grep -vx amd64 | sort)
words() { paste -sd ' ' <<<"$1"; }
status=0
if [ -z "$releases" ] || [ "$releases" != "$guide_releases" ]; then
    echo "$guide lists the releases $(words "$guide_releases"), ./dev checks $(words "$releases")"
    status=1
fi
if [ -z "$arches" ] || [ "$arches" != "$guide_arches" ]; then
    echo "$guide lists the architectures $(words "$guide_arches"), ./dev checks $(words "$arches")"
    status=1
fi
[ "$status" -ne 0 ] || echo "$guide names the releases ($(words "$releases")) and architectures ($(words "$arches")) ./dev checks"
exit "$status"
