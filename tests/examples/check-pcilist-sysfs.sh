#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# check-pcilist-sysfs.sh PROGRAM LSPCI: on this machine's own PCI functions, kxcommon-pcilist prints
# exactly what `lspci -n` prints. Exits 77 (skipped) where there are none or lspci is missing.
set -euo pipefail
program=$1 lspci=$2
devices=/sys/bus/pci/devices
if [ -z "$(ls -A "$devices" 2>/dev/null)" ]; then
    echo "skipped: $devices holds no PCI functions here"
    exit 77
fi
if [ -z "$lspci" ] || ! command -v "$lspci" >/dev/null; then
    echo "skipped: lspci (Debian's pciutils) is not installed"
    exit 77
fi
expected=$("$lspci" -n)
listing=$("$program")
if [ "$listing" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$listing") || true
    echo "FAIL: kxcommon-pcilist differs from lspci -n (< lspci, > kxcommon-pcilist)"
    exit 1
fi
echo "$listing"
echo "ok: kxcommon-pcilist lists the $(wc -l <<<"$listing") functions of $devices as lspci -n does"
