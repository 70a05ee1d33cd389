#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# exported-symbols.sh NM LIBRARY: the library's exported symbols, as type letter and mangled
# name, one a line, sorted. A weak definition exports the same symbol as a strong one, and
# compilers differ in which they emit for the defaulted inline members: W counts as T, V as D.
set -euo pipefail
"$1" -D --defined-only "$2" | awk '{t = $2; if (t == "W") t = "T"; if (t == "V") t = "D"; print t, $3}' \
    | LC_ALL=C sort -k2
