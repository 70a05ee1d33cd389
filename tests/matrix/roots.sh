# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# Root file systems of Debian releases, sourced by ./dev. Each run gets a fresh root made from a
# cached bare minbase root (debootstrap and nothing else), a clean clone of the tree in /work, and
# runs the README's commands there as a new user would. Expects fail, say and copy_tree from ./dev.

MATRIX_CACHE=${KXCOMMONLIB_MATRIX_CACHE:-/var/cache/kxcommonlib-matrix}

host_mirror() {
    local mirror
    mirror=$(awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $0 !~ /security/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
    echo "${mirror:-http://deb.debian.org/debian}"
}

# in_root ROOT [bwrap options...] -- COMMAND...: runs COMMAND as root with ROOT as its file
# system. ROOT is bound with its device nodes (debootstrap and dpkg make some), but only bwrap's
# own /proc, /dev and /tmp and a read-only /sys (the example lists its PCI functions) are mounted,
# inside its namespace: nothing stays on the host.
in_root() {
    local root=$1 options=()
    shift
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    bwrap --dev-bind "$root" / --proc /proc --dev /dev --perms 1777 --tmpfs /tmp --ro-bind-try /sys /sys \
        --unshare-pid --die-with-parent --cap-add ALL --setenv HOME /root --setenv LC_ALL C.UTF-8 \
        --setenv PATH /usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        --setenv DEBIAN_FRONTEND noninteractive "${options[@]}" "$@"
}

remove_root() {
    local root=$1
    if findmnt -rn -o TARGET | grep -E "^$root(/|\$)" >/dev/null; then
        fail "$root has file systems mounted under it; unmount them before it can be removed"
    fi
    rm -rf --one-file-system "$root"
}

# make_bare_root NAME SUITE ARCH: $MATRIX_CACHE/NAME.tar, a minbase root of SUITE for ARCH with
# no package added, made anew when it is missing or older than a week. An architecture this
# machine cannot run natively gets debootstrap's second stage inside the root, under qemu.
make_bare_root() {
    local name=$1 suite=$2 arch=$3 tarball=$MATRIX_CACHE/$1.tar work=$MATRIX_CACHE/$1.new
    local log=$MATRIX_CACHE/$1.log foreign=()
    if [ -f "$tarball" ] && [ -z "$(find "$tarball" -mtime +7)" ]; then
        return 0
    fi
    mkdir -p "$MATRIX_CACHE"
    [ ! -e "$work" ] || remove_root "$work"
    runs_natively "$arch" || foreign=(--foreign)
    if ! debootstrap "${foreign[@]}" --variant=minbase --arch="$arch" "$suite" "$work" "$(host_mirror)" \
        >"$log" 2>&1; then
        tail -n 20 "$log"
        echo "$name: debootstrap failed (log: $log)"
        return 1
    fi
    # In a container debootstrap may leave /proc a symlink to the host's, which bwrap refuses.
    if [ -L "$work/proc" ]; then
        rm "$work/proc"
        mkdir "$work/proc"
    fi
    if [ ${#foreign[@]} -ne 0 ] && ! in_arch_root "$arch" "$work" --setenv container lxc -- \
        /debootstrap/debootstrap --second-stage >>"$log" 2>&1; then
        tail -n 20 "$log"
        echo "$name: debootstrap's second stage failed (log: $log)"
        return 1
    fi
    tar -C "$work" --numeric-owner -cf "$tarball.tmp" .
    mv "$tarball.tmp" "$tarball"
    remove_root "$work"
    echo "$name: bare root made and cached in $tarball"
}

# ensure_bare_root SUITE: the bare root of SUITE for this machine's architecture.
ensure_bare_root() {
    make_bare_root "$1" "$1" "$(dpkg --print-architecture)"
}

# side_by_side FUNCTION ITEM...: FUNCTION ITEM for every ITEM at once (making a root barely
# uses a core); SIDE_BY_SIDE_FAILED names the items it failed for.
side_by_side() {
    local function=$1 item pids=() i=0
    shift
    SIDE_BY_SIDE_FAILED=()
    for item in "$@"; do
        "$function" "$item" &
        pids+=($!)
    done
    for item in "$@"; do
        wait "${pids[$i]}" || SIDE_BY_SIDE_FAILED+=("$item")
        i=$((i + 1))
    done
}

# ensure_bare_roots SUITE...: the bare roots, made side by side.
ensure_bare_roots() {
    side_by_side ensure_bare_root "$@"
    [ ${#SIDE_BY_SIDE_FAILED[@]} -eq 0 ] \
        || fail "no bare root for: ${SIDE_BY_SIDE_FAILED[*]} (logs: $MATRIX_CACHE/SUITE.log)"
}

# fresh_root SUITE ROOT: ROOT made anew from the bare root of SUITE, with a clean clone of the
# tree (committed as it is now, so that FetchContent fetches exactly it) in ROOT/work.
fresh_root() {
    local suite=$1 root=$2
    [ ! -e "$root" ] || remove_root "$root"
    mkdir -p "$root"
    tar -C "$root" --numeric-owner -xf "$MATRIX_CACHE/$suite.tar"
    if [ "$suite" = sid ]; then
        # The mirror serves unstable as a dated snapshot whose Release file has expired.
        echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99kxcommonlib-snapshot"
    fi
    copy_tree "$root/work.src"
    git -C "$root/work.src" init -q
    git -C "$root/work.src" add -A
    git -C "$root/work.src" -c user.name=matrix -c user.email=matrix@localhost commit -qm "tree under test"
    git clone -q "$root/work.src" "$root/work"
    rm -rf "$root/work.src"
}

# run_in_release SUITE LOG COMMAND: COMMAND (a shell line) run in /work of a fresh root of SUITE,
# its output in LOG. The root stays in build/matrix/SUITE for a look afterwards.
run_in_release() {
    local suite=$1 log=$2 command=$3 root=$BUILD/matrix/$1
    mkdir -p "$BUILD/matrix"
    fresh_root "$suite" "$root"
    in_root "$root" --setenv KXCOMMONLIB_MATRIX_ROOT "$suite" --chdir /work -- \
        bash -c "$command" >"$log" 2>&1
}

# copy_packages_out SUITE: the packages the last run in the root of SUITE built, to
# build/package/SUITE.
copy_packages_out() {
    rm -rf "$BUILD/package/$1"
    mkdir -p "$BUILD/package"
    cp -r "$BUILD/matrix/$1/work/build/package/$1" "$BUILD/package/$1"
}

# run_release SUITE: ./dev demo and ./dev test (which skips the matrix inside a root) in a fresh
# root of SUITE; its packages are copied to build/package/SUITE.
run_release() {
    local suite=$1 log=$BUILD/matrix/$1.log start=$SECONDS status=0
    run_in_release "$suite" "$log" './dev demo && ./dev test' || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        echo "$suite: failed after $((SECONDS - start)) s: $(grep -m1 '^dev: step' "$log" || echo "see the log") (log: $log)"
        return 1
    fi
    copy_packages_out "$suite"
    sed -n 's/^summary: /    /p' "$log"
    echo "$suite: passed ./dev demo and ./dev test in $((SECONDS - start)) s (log: $log)"
}

run_matrix() {
    local suite failed=()
    ensure_bare_roots "$@"
    for suite in "$@"; do
        run_release "$suite" || failed+=("$suite")
    done
    [ ${#failed[@]} -eq 0 ] || fail "the release matrix failed on: ${failed[*]}"
}

# --- architectures: bookworm roots of other architectures, built from source as a buildd does

# The Debian architecture's name for qemu, for those this machine cannot run natively.
qemu_name() {
    case $1 in
        arm64) echo aarch64 ;;
        armhf) echo arm ;;
        s390x) echo s390x ;;
        *) return 1 ;;
    esac
}

runs_natively() {
    [ "$1" = "$(dpkg --print-architecture)" ] || [ "$1" = i386 ]
}

# arch_unavailable ARCH: why ARCH cannot run on this machine, or nothing when it can. A foreign
# architecture needs qemu-user-static and a binfmt_misc instance of our own, which a user
# namespace has from Linux 6.7 on.
arch_unavailable() {
    local arch=$1 qemu kernel
    runs_natively "$arch" && return 0
    qemu=$(qemu_name "$arch") || { echo "no emulator is known for $arch"; return 0; }
    kernel=$(uname -r | cut -d- -f1)
    if [ "$(printf '%s\n' 6.7 "$kernel" | sort -V | head -n 1)" != 6.7 ]; then
        echo "Linux $kernel is older than 6.7, which gives a user namespace a binfmt_misc of its own"
    elif [ ! -f "/usr/lib/binfmt.d/qemu-$qemu.conf" ]; then
        echo "qemu-user-static has no /usr/lib/binfmt.d/qemu-$qemu.conf"
    fi
}

# in_userns COMMAND...: COMMAND as root of a new user namespace with a mount namespace of its
# own, whose identity uid and gid maps this shell writes once the namespace exists.
in_userns() {
    local fifo pid status=0
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    unshare --user --mount -- bash -c 'read -r _ <"$0" && exec "$@"' "$fifo" "$@" &
    pid=$!
    while [ -e "/proc/$pid" ] && [ "$(readlink "/proc/$pid/ns/user")" = "$(readlink /proc/self/ns/user)" ]; do
        sleep 0.02
    done
    echo '0 0 4294967295' >"/proc/$pid/uid_map"
    echo '0 0 4294967295' >"/proc/$pid/gid_map"
    echo go >"$fifo"
    wait "$pid" || status=$?
    rm -f "$fifo"
    return "$status"
}

# in_arch_root ARCH ROOT [bwrap options...] -- COMMAND...: in_root, with qemu registered for a
# foreign ARCH in the binfmt_misc of a user namespace of its own. Nothing is registered or
# mounted on the host, and both go away with the namespace, however the command ends.
in_arch_root() {
    local arch=$1 handler
    shift
    if runs_natively "$arch"; then
        in_root "$@"
        return
    fi
    handler=$(grep -v '^#' "/usr/lib/binfmt.d/qemu-$(qemu_name "$arch").conf" | head -n 1)
    # F: the kernel opens the emulator now, so that it need not exist inside the root.
    [[ ${handler##*:} == *F* ]] || handler=${handler}F
    export -f in_root
    # shellcheck disable=SC2016
    in_userns bash -c 'mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc \
        && printf "%s" "$0" >/proc/sys/fs/binfmt_misc/register && in_root "$@"' \
        "$handler" "$@"
}

# ensure_arch_root ARCH: the bare bookworm root of ARCH.
ensure_arch_root() {
    make_bare_root "bookworm-$1" bookworm "$1"
}

# run_arch ARCH: in a fresh bookworm root of ARCH, what a buildd does (dpkg-buildpackage -B: the
# build with the package's flags, the unit tests and the symbols file), then the abi checks in
# the package's build tree.
run_arch() {
    local arch=$1 root=$BUILD/matrix/bookworm-$1 log=$BUILD/matrix/bookworm-$1.log start=$SECONDS
    fresh_root "bookworm-$arch" "$root"
    if ! in_arch_root "$arch" "$root" --chdir /work -- tests/matrix/buildd-checks.sh "$arch" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$arch: failed after $((SECONDS - start)) s: $(grep -m1 '^buildd-checks: ' "$log" || echo "see the log") (log: $log)"
        return 1
    fi
    echo "$(sed -n 's/^summary: //p' "$log") in $((SECONDS - start)) s"
}

# run_arches ARCH...: each architecture this machine can run; the others are reported skipped.
run_arches() {
    local arch reason runnable=() failed=()
    for arch in "$@"; do
        reason=$(arch_unavailable "$arch")
        if [ -n "$reason" ]; then
            echo "$arch: skipped: $reason"
        else
            runnable+=("$arch")
        fi
    done
    [ ${#runnable[@]} -ne 0 ] || return 0
    side_by_side ensure_arch_root "${runnable[@]}"
    [ ${#SIDE_BY_SIDE_FAILED[@]} -eq 0 ] \
        || fail "no bare root for: ${SIDE_BY_SIDE_FAILED[*]} (logs: $MATRIX_CACHE/bookworm-ARCH.log)"
    for arch in "${runnable[@]}"; do
        run_arch "$arch" || failed+=("$arch")
    done
    [ ${#failed[@]} -eq 0 ] || fail "the architecture matrix failed on: ${failed[*]}"
}
