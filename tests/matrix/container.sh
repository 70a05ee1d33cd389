#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# container.sh COMMAND...: run by ./dev in a mount namespace of its own (unshare --mount): where
# ./dev runs in a container that withholds what the roots need, it fits the namespace out with it,
# then runs COMMAND. Whatever it mounts stays in that namespace; the container itself does not
# change. container.sh --why: what this machine withholds, or nothing where it withholds nothing.
# - The kernel lets a PID namespace mount a /proc of its own only where no other mount covers a
#   part of /proc; bwrap mounts /proc/irq and /proc/bus read-only over it. They are lifted.
# - autopkgtest's unshare testbed binds /dev/console, which bwrap's /dev lacks: a /dev of this
#   namespace's own holds the same entries, and /dev/null stands in for the console.
set -euo pipefail
proc_covers() {
    awk '$2 ~ "^/proc/" && $3 != "binfmt_misc" {print $2}' /proc/self/mounts
}
if [ "${1:-}" = --why ]; then
    covers=$(proc_covers | paste -sd ' ')
    why=${covers:+/proc covered at $covers}
    [ -e /dev/console ] || why=${why:+$why; }"no /dev/console"
    echo "$why"
    exit 0
fi
for cover in $(proc_covers | sort -r); do
    umount "$cover"
done
if [ ! -e /dev/console ]; then
    old=$(mktemp -d)
    mount --rbind /dev "$old"
    mount -t tmpfs -o mode=755,nosuid tmpfs /dev
    for entry in "$old"/* "$old"/.[!.]*; do
        [ -e "$entry" ] || [ -L "$entry" ] || continue
        name=/dev/${entry##*/}
        if [ -L "$entry" ]; then
            cp -P "$entry" "$name"
        elif [ -d "$entry" ]; then
            mkdir "$name"
            mount --rbind "$entry" "$name"
        else
            touch "$name"
            mount --bind "$entry" "$name"
        fi
    done
    touch /dev/console
    mount --bind "$old/null" /dev/console
    umount -l "$old"
    rmdir "$old"
fi
exec "$@"
