#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-pciview.sh PCIVIEW PCILIST WORKDIR: the Qt Quick view, offscreen, shows for made-up sysfs
# trees the lines that kxcommon-pcilist lists for them (good ones, broken entries left out, no
# domain column where every domain is 0), ends with the same exit status, and saves its picture.
set -euo pipefail
view=$1 pcilist=$2 work=$3
# shellcheck source=tests/examples/pcilist-fixtures.sh
. "$(dirname "$0")/pcilist-fixtures.sh"
# shellcheck source=tests/examples/checks.sh
. "$(dirname "$0")/checks.sh"
export QT_QPA_PLATFORM=offscreen
# No disk cache of compiled QML, which could outlive a change of the program's QML.
export QML_DISABLE_DISK_CACHE=1

rm -rf "$work"
fixture_trees "$work"

for tree in good mixed domain0; do
    expected_status=0 status=0
    expected=$(timeout 60 "$pcilist" --sysfs "$work/$tree/devices" 2>/dev/null) || expected_status=$?
    shown=$(timeout 60 "$view" --sysfs "$work/$tree/devices" --listing 2>"$work/$tree.err") || status=$?
    check "$tree: the view shows what kxcommon-pcilist lists" "$expected" "$shown"
    check "$tree: the same exit status" "$expected_status" "$status"
done

timeout 60 "$view" --sysfs "$work/good/devices" --screenshot "$work/view.png" 2>"$work/view.err"
signature=$(head -c 8 "$work/view.png" | od -An -tx1 | tr -d ' \n')
check "the picture is a PNG file" 89504e470d0a1a0a "$signature"
checks_done
