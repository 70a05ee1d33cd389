#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-elsewhere.sh BASE LOCALE CHECK ARGS...: the examples' check CHECK as a user runs it on a
# machine of their own: its work folder (the argument @WORK@ of ARGS) under BASE, at a path of 200
# characters and more that holds a space, UTF-8 letters, $, ' and &; in the locale LOCALE (its
# language and its collation) and under umask 077. Skipped (77) where LOCALE is not installed.
set -euo pipefail
base=$1 locale=$2 check=$3
shift 3
# The whole list first: grep -q would stop reading it, and pipefail make that a missing locale.
installed=$(locale -a)
if ! grep -qix "${locale/UTF-8/utf8}" <<<"$installed"; then
    echo "skipped: the locale $locale is not installed (Debian's locales-all has every one)"
    exit 77
fi
folder="$base/Mes données \$HOME 'à moi' & $(printf 'un-dossier-au-nom-long-%.0s' 1 2 3 4 5 6)"
rm -rf "$base"
mkdir -p "$folder"
arguments=()
for argument in "$@"; do arguments+=("${argument//@WORK@/$folder/work}"); done
echo "in $folder, LC_ALL=$locale, umask 077: $check ${arguments[*]}"
(umask 077 && LC_ALL=$locale "$check" "${arguments[@]}")
