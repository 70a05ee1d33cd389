#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-mutants.sh SOURCE_DIR: the original text of every planted fault in tests/mutants.txt
# occurs exactly once in the file its row names, so that a change to the code cannot strand a
# row until the next ./dev mutate. The rows are read as ./dev mutate reads them.
set -euo pipefail
exec perl "$1/tests/support/mutants.pl" "$1/tests/mutants.txt" "$1" check
