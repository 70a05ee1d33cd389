# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# The README's promise, kept on each release: a fresh root made from the release's cached minbase
# tarball (tests/matrix/debian.sh), a clean clone of the tree where a user working as root clones
# it (see clone_of), and the README's two commands run there as a new user would. Sourced by
# ./dev, which provides fail, copy_tree, tarball, NO_MAN_DB_INDEX, MATRIX_RELEASES and BUILD, and
# reads STEP_LOG, the log that fail names, which the steps here set.
# shellcheck disable=SC2034

# clone_of RELEASE: where the fresh root of RELEASE has its clone, as users put one: in /root,
# which only root may enter, for the first release, and then by turns in /tmp, which everyone may,
# and /root again.
clone_of() {
    local index
    index=$(tr ' ' '\n' <<<"$MATRIX_RELEASES" | grep -n -x -F "$1" | cut -d: -f1)
    if [ $((${index:-1} % 2)) -eq 0 ]; then
        echo /tmp/kxcommonlib
    else
        echo /root/kxcommonlib
    fi
}

# in_root ROOT [bwrap options...] -- COMMAND...: runs COMMAND as root with ROOT as its file
# system. ROOT is bound with its device nodes (debootstrap and dpkg make some), with its own /tmp
# (where a clone may be), but only bwrap's own /proc and /dev and a read-only /sys (the example
# lists its PCI functions) are mounted, inside its namespace: nothing stays on the host.
in_root() {
    local root=$1 options=()
    shift
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    # The root's release has build profiles of its own (release_profiles): not this machine's.
    bwrap --dev-bind "$root" / --proc /proc --dev /dev --ro-bind-try /sys /sys \
        --unshare-pid --die-with-parent --cap-add ALL --setenv HOME /root --setenv LC_ALL C.UTF-8 \
        --unsetenv DEB_BUILD_PROFILES \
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

# fresh_root RELEASE ROOT CLONE: ROOT made anew from the minbase tarball of RELEASE, with a clean
# clone of the tree (committed as it is now, so that FetchContent fetches exactly it) in
# ROOT/CLONE.
fresh_root() {
    local release=$1 root=$2 clone=$3
    [ ! -e "$root" ] || remove_root "$root"
    mkdir -p "$root"
    tar -C "$root" --numeric-owner -xzf "$(tarball "$release")"
    # A root that is thrown away need not wait for dpkg's syncs to the disk, nor rebuild man-db's
    # index; what it installs is the same.
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/kxcommonlib-unsafe-io"
    in_root "$root" -- sh -c "$NO_MAN_DB_INDEX"
    copy_tree "$root/work.src"
    git -C "$root/work.src" init -q
    git -C "$root/work.src" add -A
    git -C "$root/work.src" -c user.name=matrix -c user.email=matrix@localhost commit -qm "tree under test"
    git clone -q "$root/work.src" "$root$clone"
    rm -rf "$root/work.src"
}

# check_fresh_root RELEASE: ./dev demo and then ./dev test in the clone of a fresh root of RELEASE,
# as a new user runs them. There ./dev test runs the workflows of a root; the package checks of
# RELEASE, which need roots of their own, are this machine's. The root stays in
# build/matrix/RELEASE for a look afterwards.
check_fresh_root() {
    local release=$1 root=$BUILD/matrix/$1 log=$BUILD/matrix/$1.log start=$SECONDS status=0 clone
    local newest=${MATRIX_RELEASES##* } analysis=()
    STEP_LOG=$log
    clone=$(clone_of "$release")
    # The static analysis gives its verdict once, with the newest release's cppcheck and clang-tidy.
    [ "$release" = "$newest" ] || analysis=(--setenv KXCOMMONLIB_NO_ANALYSIS "runs in the fresh root of $newest")
    mkdir -p "$BUILD/matrix"
    fresh_root "$release" "$root" "$clone"
    in_root "$root" --unsetenv TMPDIR --setenv KXCOMMONLIB_MATRIX_ROOT "$release" "${analysis[@]}" --chdir "$clone" -- \
        bash -c './dev demo && ./dev test' >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        fail "$release: failed after $((SECONDS - start)) s: $(grep -m1 '^dev: step' "$log" || echo "see the log")"
    fi
    sed -n 's/^summary: /    /p' "$log"
    echo "$release: a fresh root passed ./dev demo and ./dev test in $clone in $((SECONDS - start)) s"
}
