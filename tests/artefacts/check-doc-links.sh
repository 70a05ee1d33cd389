#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-doc-links.sh LINKCHECKER HTML_DIR [QCH_HTML_DIR]: every link and every anchor of the API
# reference resolves (linkchecker with its AnchorCheck plugin), in the HTML pages and in the pages
# that the Qt Help file packs. Skipped (77) where linkchecker is missing.
set -euo pipefail
linkchecker=$1 html=$2 qch_html=${3:-}
if [ -z "$linkchecker" ] || ! command -v "$linkchecker" >/dev/null; then
    echo "linkchecker is not installed: the link check of the API reference is skipped"
    exit 77
fi
# linkchecker run as root reads the pages as nobody, who may not reach the build tree (a clone in
# /root): it checks a copy of the pages, with its config, in a folder that anyone may read.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
chmod 755 "$copy"
cp -r "$html" "$copy/html"
[ -z "$qch_html" ] || cp -r "$qch_html" "$copy/qch"
chmod -R a+rX "$copy"
config=$copy/linkcheckerrc
printf '[AnchorCheck]\n' >"$config"
chmod 644 "$config"
# Doxygen 1.9.8 and later name the search box's icons in custom properties of doxygen.css that
# search/search.css uses, so a browser looks for them in search/, where they are; linkchecker
# resolves them against doxygen.css instead; the help file's pages have no search box, and no icons.
# Doxygen 1.17 puts a row of letters over each index of members but no anchors for them on a page
# that it does not divide by letter (a short one); the page itself is whole.
ignored=(--ignore-url='/(html|qch)/mag(_sel|_d|_seld)?\.svg$' --ignore-url='/(html|qch)/(functions|globals)[a-z_]*\.html#index_.$')
"$linkchecker" --no-status --config="$config" "${ignored[@]}" "$copy/html/index.html"
# The help file's links to Qt's own help files resolve only inside Qt Creator or Assistant, and
# linkchecker takes their scheme for bad syntax: they become outside links, which it leaves alone
# (check-qch.sh holds them to Qt's namespace).
if [ -n "$qch_html" ]; then
    find "$copy/qch" -name '*.html' -exec sed -i 's|href="qthelp://|href="https://qthelp.invalid/|g' {} +
    "$linkchecker" --no-status --config="$config" "${ignored[@]}" "$copy/qch/index.html"
fi
