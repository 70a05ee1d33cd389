#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-doc-layout.sh CHROMIUM HTML_DIR WORKDIR: every page of the API reference fits a screen
# 1280 pixels wide, as headless Chromium lays it out: no page is wider than its window, so none
# scrolls sideways. Skipped (77) where Chromium is not installed.
set -euo pipefail
chromium=$1 html=$2 work=$3
width=1280
if [ -z "$chromium" ] || ! command -v "$chromium" >/dev/null; then
    echo "chromium is not installed: the layout check of the API reference is skipped"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
cp -r "$html" "$work/html"
# A page of its own beside the reference loads each page in a frame as wide as the screen and
# writes what overflows into its own text, which --dump-dom prints.
mapfile -t pages < <(cd "$work/html" && ls -- *.html)
[ ${#pages[@]} -gt 0 ] || { echo "FAIL: $html holds no pages"; exit 1; }
{
    printf '<!DOCTYPE html><html><body><pre id="report"></pre><script>\n'
    printf 'const pages = [%s];\n' "$(printf '"%s",' "${pages[@]}")"
    cat <<SCRIPT
const lines = [];
let loaded = 0;
for (const page of pages) {
    const frame = document.createElement('iframe');
    frame.style.cssText = 'width: ${width}px; height: 800px; border: 0';
    frame.onload = () => {
        const root = frame.contentDocument.documentElement;
        lines.push(page + ' ' + root.scrollWidth + ' ' + root.clientWidth);
        if (++loaded === pages.length)
            document.getElementById('report').textContent = 'measured\n' + lines.join('\n') + '\nend';
    };
    frame.src = page;
    document.body.appendChild(frame);
}
</script></body></html>
SCRIPT
} >"$work/html/layout-check.html"
flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
    --disable-component-update --disable-sync --disable-dev-shm-usage --user-data-dir="$work/profile"
    --allow-file-access-from-files --virtual-time-budget=30000)
# Chromium refuses to run as root with its sandbox.
[ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
"$chromium" "${flags[@]}" --dump-dom "file://$work/html/layout-check.html" >"$work/dom.html" 2>"$work/chromium.log" || {
    tail -n 20 "$work/chromium.log"
    echo "FAIL: chromium did not lay out the pages"
    exit 1
}
report=$(awk '/<pre id="report">measured$/ { inside = 1; next } /^end<\/pre>/ { inside = 0 } inside' "$work/dom.html")
measured=$(grep -c . <<<"$report" || true)
if [ "$measured" -ne ${#pages[@]} ]; then
    echo "FAIL: chromium measured $measured of the ${#pages[@]} pages (see $work/dom.html)"
    exit 1
fi
wide=$(awk '$2 > $3 { print $1 ": " $2 " pixels wide in a window of " $3 }' <<<"$report")
if [ -n "$wide" ]; then
    echo "$wide"
    echo "FAIL: these pages scroll sideways on a screen $width pixels wide"
    exit 1
fi
echo "ok: the ${#pages[@]} pages of the reference fit a screen $width pixels wide"
