# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# Made-up sysfs trees for kxcommon-pcilist, sourced by its checks. add_function writes the files
# the example reads (config) and those lspci's sysfs access also wants.

# add_function DEVICES NAME VENDOR DEVICE CLASS REVISION: a function folder DEVICES/NAME whose
# 256-byte config holds the ids, the revision and the 24-bit class code, little-endian.
add_function() {
    local dir=$1/$2 vendor=$3 device=$4 class=$5 revision=$6
    mkdir -p "$dir"
    # The formats are the bytes themselves, as hex escapes.
    # shellcheck disable=SC2059
    {
        printf "\\x${vendor:2:2}\\x${vendor:0:2}\\x${device:2:2}\\x${device:0:2}"
        printf '\x06\x04\x10\x00'
        printf "\\x$revision\\x${class:4:2}\\x${class:2:2}\\x${class:0:2}"
        head -c 244 /dev/zero
    } >"$dir/config"
    echo "0x$vendor" >"$dir/vendor"
    echo "0x$device" >"$dir/device"
    echo "0x$class" >"$dir/class"
    echo 0 >"$dir/irq"
    : >"$dir/resource"
}

# good_tree DEVICES: functions that both the example and lspci list, created out of order: a
# non-zero domain, bus ff, function 7, revision 0.
good_tree() {
    add_function "$1" 0000:ff:1f.7 8086 a0ed 0c0330 21
    add_function "$1" 0001:00:00.0 1022 1480 060000 00
    add_function "$1" 0000:00:1f.3 8086 a348 040300 10
    add_function "$1" 0000:00:02.0 1af4 1050 030000 01
    add_function "$1" 0000:00:00.0 8086 1237 060000 02
    add_function "$1" 0000:03:00.1 10de 10f1 040300 a1
}

# What the example prints for good_tree.
good_tree_listing() {
    cat <<'LISTING'
0000:00:00.0 0600: 8086:1237 (rev 02)
0000:00:02.0 0300: 1af4:1050 (rev 01)
0000:00:1f.3 0403: 8086:a348 (rev 10)
0000:03:00.1 0403: 10de:10f1 (rev a1)
0000:ff:1f.7 0c03: 8086:a0ed (rev 21)
0001:00:00.0 0600: 1022:1480
LISTING
}

# broken_entries DEVICES: entries the example reports and leaves out: names that do not parse
# (a letter that is no hex digit, a device number above 1f), a domain above ffff, a config
# shorter than its header, a function without a config, a config that is a FIFO and one whose
# read fails with EIO (/proc/self/mem at address 0); and a name that begins with a dot, which it
# skips as lspci does.
broken_entries() {
    add_function "$1" 0000:00:1g.0 8086 1234 060000 00
    add_function "$1" 0000:00:20.0 8086 1234 060000 00
    add_function "$1" 10000:e0:06.0 8086 1234 060000 00
    add_function "$1" 0000:00:05.0 8086 1234 060000 00
    head -c 20 /dev/zero >"$1/0000:00:05.0/config"
    add_function "$1" 0000:00:06.0 8086 1234 060000 00
    rm "$1/0000:00:06.0/config"
    add_function "$1" 0000:00:07.0 8086 1234 060000 00
    rm "$1/0000:00:07.0/config"
    mkfifo "$1/0000:00:07.0/config"
    add_function "$1" 0000:00:08.0 8086 1234 060000 00
    ln -sfn /proc/self/mem "$1/0000:00:08.0/config"
    add_function "$1" .0000:00:09.0 8086 1234 060000 00
}

# fixture_trees WORK: the trees the checks list, each in WORK/NAME/devices: good (good_tree),
# mixed (good_tree and broken_entries) and domain0 (functions of domain 0 only, listed without it).
fixture_trees() {
    mkdir -p "$1/good/devices" "$1/mixed/devices" "$1/domain0/devices"
    good_tree "$1/good/devices"
    good_tree "$1/mixed/devices"
    broken_entries "$1/mixed/devices"
    add_function "$1/domain0/devices" 0000:00:1f.3 8086 a348 040300 10
    add_function "$1/domain0/devices" 0000:00:00.0 8086 1237 060000 00
    add_function "$1/domain0/devices" 0000:03:00.0 10de 2204 030000 a1
}
