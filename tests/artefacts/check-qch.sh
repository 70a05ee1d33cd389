#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-qch.sh SQLITE3 QCH HTML_DIR QCH_HTML_DIR NAMESPACE QT_NAMESPACE: the Qt Help file, opened as
# the SQLite file it is, registers NAMESPACE and holds the main page, every guide and a page for
# every class of the HTML reference. Where Qt's tag file was found (QT_NAMESPACE not empty), the HTML pages
# link Qt's types to Qt's reference and the help file's pages to Qt's help files; where it was
# not, neither does. Skipped (77) where sqlite3 is not installed.
set -euo pipefail
sqlite3=$1 qch=$2 html=$3 qch_html=$4 namespace=$5 qt_namespace=${6:-}
if [ -z "$sqlite3" ] || ! command -v "$sqlite3" >/dev/null; then
    echo "sqlite3 is not installed: the check of the Qt Help file is skipped"
    exit 77
fi
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ -s "$qch" ] || { echo "FAIL: there is no Qt Help file $qch"; exit 1; }
registered=$("$sqlite3" "$qch" 'SELECT Name FROM NamespaceTable')
[ "$registered" = "$namespace" ] || fail "$qch registers the namespace '$registered', not '$namespace'"
files=$("$sqlite3" "$qch" 'SELECT Name FROM FileNameTable')
classes=()
for page in "$html"/class*.html "$html"/struct*.html; do
    page=${page##*/}
    case "$page" in 'class*.html' | 'struct*.html' | *-members.html | classes.html) ;; *) classes+=("$page") ;; esac
done
[ ${#classes[@]} -gt 0 ] || fail "$html holds no class pages"
guides=()
for page in "$html"/guide_*.html; do
    [ -e "$page" ] && guides+=("${page##*/}")
done
[ ${#guides[@]} -gt 0 ] || fail "$html holds no guides"
for page in index.html "${guides[@]}" "${classes[@]}"; do
    grep -q -x -F "$page" <<<"$files" || fail "$qch has no page $page"
done
# Qt Creator and Assistant show the file by its table of contents.
"$sqlite3" "$qch" 'SELECT COUNT(*) FROM ContentsTable' | grep -q -v '^0$' || fail "$qch has no table of contents"

if [ -n "$qt_namespace" ]; then
    grep -q -F 'href="https://doc.qt.io/' "$html/classKxCommon_1_1KxVersion.html" \
        || fail "the HTML pages do not link QString to Qt's reference"
    grep -q -F "href=\"qthelp://$qt_namespace/qtcore/" "$qch_html/classKxCommon_1_1KxVersion.html" \
        || fail "the help file's pages do not link QString to Qt's help file $qt_namespace"
    qt_links="Qt's types linked to Qt's reference and to $qt_namespace"
else
    ! grep -q -r -F -e 'doc.qt.io' -e 'qthelp://org.qt-project' "$html" "$qch_html" \
        || fail "the pages link to Qt's reference, though no tag file was found"
    qt_links="no Qt tag file, so Qt's types are plain text"
fi
[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
echo "ok: $qch registers $namespace and holds the main page, the ${#guides[@]} guides and the ${#classes[@]} class pages; $qt_links"
