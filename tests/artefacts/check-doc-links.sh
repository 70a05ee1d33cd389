#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-doc-links.sh LINKCHECKER HTML_DIR: every link and every anchor of the API reference
# resolves (linkchecker with its AnchorCheck plugin). Skipped (77) where linkchecker is missing.
set -euo pipefail
linkchecker=$1 html=$2
if [ -z "$linkchecker" ] || ! command -v "$linkchecker" >/dev/null; then
    echo "linkchecker is not installed: the link check of the API reference is skipped"
    exit 77
fi
# linkchecker run as root reads the pages as nobody: the config must be readable by anyone.
config=$html/../linkcheckerrc
printf '[AnchorCheck]\n' >"$config"
chmod 644 "$config"
"$linkchecker" --no-status --config="$config" "$html/index.html"
