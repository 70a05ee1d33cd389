# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# The Debian packages, built and checked by Debian's own tools, each in a root of its own made
# from a cached minbase tarball: mmdebstrap makes the tarballs, sbuild builds (lintian of the
# release on the result, blhc on the log), autopkgtest and piuparts test the installed packages,
# reprotest builds twice. Nothing of the project is installed on this machine. Sourced by ./dev,
# which provides fail, logged, say, copy_tree, scratch_commit, in_scratch, MATRIX_CACHE, SCRATCH,
# SCRATCH_TMPDIR, BUILD, ROOT, RELEASE, ARCH_RELEASE and JOBS, and reads STEP_LOG, the log that fail
# names, which the steps here set.
# shellcheck disable=SC2034,SC2153

host_mirror() {
    local mirror
    mirror=$(awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $0 !~ /security/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
    echo "${mirror:-http://deb.debian.org/debian}"
}

tool_version() {
    dpkg-query -W -f='${Version}' "$1"
}

# ensure_subordinate_ids: the unshare mode of mmdebstrap and sbuild maps root's files to a
# subordinate id range. Without one for root, usermod adds one after the ranges already there; no
# line is changed or removed.
ensure_subordinate_ids() {
    local kind file start
    for kind in uid gid; do
        file=/etc/sub$kind
        grep -q '^root:' "$file" 2>/dev/null && continue
        start=$(awk -F: '{end = $2 + $3; if (end > max) max = end} END {print (max > 100000 ? max : 100000)}' \
            "$file" 2>/dev/null || echo 100000)
        # usermod adds to the file but does not make it.
        [ -e "$file" ] || install -m 644 /dev/null "$file"
        usermod "--add-sub${kind}s" "$start-$((start + 65535))" root
        echo "added 'root:$start:65536' to $file: sbuild and mmdebstrap map a root file system's ids into it"
    done
}

# The throwaway roots do not rebuild man-db's index after each install: nothing reads it there.
NO_MAN_DB_INDEX="echo 'man-db man-db/auto-update boolean false' | debconf-set-selections"

# tarball NAME: the cached minbase root of NAME (RELEASE or RELEASE-ARCH).
tarball() {
    echo "$MATRIX_CACHE/$1.tar.gz"
}

# make_tarball RELEASE ARCH: the minbase root of RELEASE for ARCH, made anew when missing or older
# than a week. mmdebstrap leaves its apt lists out; the users of the tarball update them.
make_tarball() {
    local release=$1 arch=$2 name file log options=()
    name=$release-$arch
    [ "$arch" != "$(dpkg --print-architecture)" ] || name=$release
    file=$(tarball "$name")
    log=$MATRIX_CACHE/$name.log
    if [ -f "$file" ] && [ -z "$(find "$file" -mtime +7)" ]; then
        return 0
    fi
    mkdir -p "$MATRIX_CACHE"
    # The mirror serves unstable as a dated snapshot whose Release file has expired.
    [ "$release" != sid ] || options+=(--aptopt='Acquire::Check-Valid-Until "false"')
    if ! in_scratch mmdebstrap --mode=unshare --variant=minbase --architectures="$arch" "${options[@]}" \
        "$release" "$file.tmp.tar.gz" "$(host_mirror)" >"$log" 2>&1; then
        tail -n 20 "$log"
        echo "$name: mmdebstrap failed (log: $log)"
        rm -f "$file.tmp.tar.gz"
        return 1
    fi
    mv "$file.tmp.tar.gz" "$file"
    echo "$name: minbase root made and cached in $file"
}

# ensure_tarballs NAME...: the tarballs of NAMEs (RELEASE or RELEASE-ARCH), made side by side:
# making one barely uses a core.
ensure_tarballs() {
    local name pids=() failed=() i=0
    for name in "$@"; do
        case $name in
            *-*) make_tarball "${name%-*}" "${name#*-}" & ;;
            *) make_tarball "$name" "$(dpkg --print-architecture)" & ;;
        esac
        pids+=($!)
    done
    for name in "$@"; do
        wait "${pids[$i]}" || failed+=("$name")
        i=$((i + 1))
    done
    [ ${#failed[@]} -eq 0 ] || fail "no root file system for: ${failed[*]} (logs: $MATRIX_CACHE/NAME.log)"
}

# make_source_package DIR: the source package of the work tree in DIR (.dsc, an upstream tarball
# made reproducibly from the tree, the packaging); prints the .dsc. What its commands say, and why
# one failed, goes to DIR.log, the log its step names.
make_source_package() {
    local dir=$1 version name commit
    version=$(upstream_version)
    name=kxcommonlib-$version
    mkdir -p "$(dirname "$dir")"
    exec 2>"$dir.log"
    rm -rf "$dir"
    mkdir -p "$dir/$name"
    commit=$(scratch_commit)
    # git archive writes the same tar for the same commit: names sorted, owner root, the commit's date.
    git -C "$ROOT" -c tar.umask=0022 archive --prefix="$name/" "$commit" ':(exclude)debian' | xz -9 >"$dir/kxcommonlib_$version.orig.tar.xz"
    git -C "$ROOT" archive "$commit" | tar -C "$dir/$name" -xf -
    env -C "$dir" dpkg-source -b "$name" >&2
    rm -rf "${dir:?}/$name"
    echo "$dir/kxcommonlib_$(dpkg-parsechangelog -S Version).dsc"
}

# run_sbuild DIR DSC TARBALL SBUILD_OPTIONS...: sbuild in a fresh root made from TARBALL, with
# only the declared build dependencies; the results and sbuild.log land in DIR. Each build ends
# with the abi checks of the library in the package's build tree.
run_sbuild() {
    local dir=$1 dsc=$2 root=$3 helpers status=0
    shift 3
    mkdir -p "$dir"
    # The build root's own root is a subordinate id, which may not enter the tree (a clone in /root,
    # say): it reads the helpers from a copy that anyone may read.
    helpers=$(mktemp -d)
    cp "$ROOT/tests/matrix/abi-in-build-tree.sh" "$ROOT/tests/matrix/qemu.cmake" "$helpers/"
    chmod -R a+rX "$helpers"
    cat >"$dir/sbuild.conf" <<CONF
\$lintian_require_success = 1;
# Qt's tag file comes from the first alternative where the release has it (Debian 13 on), the
# second stands in where it has none; sbuild takes only first alternatives unless told.
\$resolve_alternatives = 1;
\$build_environment = { ${SBUILD_ENVIRONMENT:-} };
\$unshare_bind_mounts = [ { directory => '$helpers', mountpoint => '/kxcommonlib-matrix' } ];
CONF
    # sbuild unpacks its root where this setting says, whatever TMPDIR says.
    [ -z "$SCRATCH_TMPDIR" ] || echo "\$unshare_tmpdir_template = '$SCRATCH_TMPDIR/tmp.sbuild.XXXXXXXXXX';" >>"$dir/sbuild.conf"
    echo "1;" >>"$dir/sbuild.conf"
    STEP_LOG=$dir/sbuild.log
    # The release's own profiles come from the options: this machine's (DEB_BUILD_PROFILES) are its.
    SBUILD_CONFIG=$dir/sbuild.conf env -u DEB_BUILD_PROFILES sbuild --chroot-mode=unshare --chroot="$root" --build-dir="$dir" \
        --nolog --jobs="$JOBS" --no-run-piuparts --no-run-autopkgtest --chroot-setup-commands="$NO_MAN_DB_INDEX" \
        --finished-build-commands='/kxcommonlib-matrix/abi-in-build-tree.sh %SBUILD_PKGBUILD_DIR' \
        "$@" "$dsc" >"$dir/sbuild.log" 2>&1 || status=$?
    rm -rf "$helpers"
    if [ "$status" -ne 0 ]; then
        grep -E '^(E|W): |^Status: |^Lintian: |error:|failed' "$dir/sbuild.log" | tail -n 30 || true
        fail "sbuild failed"
    fi
}

# abi_verdict DIR: ABI_VERDICT, what the abi checks that sbuild ran in the package's build tree
# (abi-in-build-tree.sh) found. They skip a build that failed on its own; after one that succeeded
# they must have run and passed.
abi_verdict() {
    ABI_VERDICT=$(grep -m1 '^abi-in-build-tree: ' "$1/sbuild.log" || true)
    case "$ABI_VERDICT" in
        "abi-in-build-tree: abi.exports and abi.load_time_code passed "*) ABI_VERDICT=${ABI_VERDICT#abi-in-build-tree: } ;;
        *) fail "the package built, but the abi checks of its build tree did not pass: ${ABI_VERDICT:-no verdict in $1/sbuild.log}" ;;
    esac
}

# check_blhc DIR ARCH: no compiler or linker call of the build log lacks a hardening flag.
check_blhc() {
    local log=$1/blhc.log
    STEP_LOG=$log
    # shiboken6 (the Python module) logs the command line of its parser, which compiles nothing.
    blhc --debian --all --arch="$2" --ignore-line '\(kxcommon\) clang_parseTranslationUnit2\(.*' "$1/sbuild.log" >"$log" 2>&1 \
        || { tail -n 20 "$log"; fail "blhc found build commands without the hardening flags"; }
    echo "blhc $(tool_version blhc): every compiler and linker call is hardened"
}

# release_profiles RELEASE: the build profiles RELEASE's packages build with: Debian 12 ships
# neither PySide6 nor shiboken6, so its packages leave the Python module out.
release_profiles() {
    case $1 in
        bookworm) echo nopython ;;
    esac
}

# profile_options RELEASE [PROFILE...]: sbuild's option for the profiles of RELEASE and PROFILEs.
profile_options() {
    local profiles
    profiles=$(echo "$(release_profiles "$1")" "${@:2}" | xargs | tr ' ' ',')
    [ -z "$profiles" ] || echo "--profiles=$profiles"
}

# build_release RELEASE DSC: the source package and every binary package of RELEASE, built from
# DSC by sbuild in a clean root of RELEASE, checked by its lintian and by blhc, in
# build/package/RELEASE.
build_release() {
    local release=$1 dsc=$2 dir=$BUILD/package/$1
    rm -rf "$dir"
    # shellcheck disable=SC2046
    run_sbuild "$dir" "$dsc" "$(tarball "$release")" --dist="$(dpkg-parsechangelog -S Distribution)" $(profile_options "$release") \
        --source --arch-all --arch-any --run-lintian --lintian-opts="--fail-on error,warning -I -E -L +pedantic"
    cp "$(dirname "$dsc")"/*.orig.tar.xz "$dir/"
    abi_verdict "$dir"
    sed -n '/^| Summary/,$p' "$dir/sbuild.log" | grep -E '^(Build-Time|Lintian|Status):' | paste -sd ' '
    LC_ALL=C grep -E '^[EWIPX]: [^ ]+( [a-z]+)?: ' "$dir/sbuild.log" | sed 's/^/    /' || true
    echo "summary: $release: sbuild $(tool_version sbuild): built in a clean root;" \
        "lintian $(grep -m1 -oE ' lintian all [^ ]+' "$dir/sbuild.log" | awk '{print $3}'): no error or warning;" \
        "$ABI_VERDICT"
    check_blhc "$dir" "$(dpkg --print-architecture)"
}

# check_autopkgtest RELEASE: the tests of debian/tests against the installed packages, in a root
# of RELEASE of their own.
check_autopkgtest() {
    local release=$1 dir=$BUILD/package/$1 log=$BUILD/package/$1/autopkgtest.log status=0 results skip=()
    STEP_LOG=$log
    # The Python module's test where the release builds its package; where it does not, the others.
    case " $(release_profiles "$release") " in
        *" nopython "*) skip=(--skip-test python-module) ;;
    esac
    in_scratch autopkgtest -U "${skip[@]}" --setup-commands="$NO_MAN_DB_INDEX" "$dir"/*.changes -- unshare -t "$(tarball "$release")" >"$log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || { tail -n 60 "$log"; fail "autopkgtest failed (exit status $status)"; }
    results=$(awk '/@@@@@@ summary/ {on = 1; next} on && /^autopkgtest \[/ {exit} on' "$log")
    [ ${#skip[@]} -gt 0 ] || grep -Eq '^python-module +PASS' <<<"$results" \
        || { tail -n 60 "$log"; fail "$release: the Python module's autopkgtest did not run"; }
    printf '    %s\n' "${results//$'\n'/$'\n'    }"
    echo "summary: $release: autopkgtest $(tool_version autopkgtest):" \
        "$(awk '{printf "%s%s %s", sep, $1, $2; sep = ", "}' <<<"$results")"
}

# check_piuparts RELEASE: the packages install, remove and purge cleanly in a minbase root of
# RELEASE; its mounts stay in a mount namespace of its own.
check_piuparts() {
    local release=$1 dir=$BUILD/package/$1 log=$BUILD/package/$1/piuparts.log scratch=$SCRATCH/piuparts
    STEP_LOG=$log
    # piuparts makes device nodes in its scratch root, which the machine's /tmp may forbid.
    mkdir -p "$scratch"
    # Newer debconf leaves its own temporary folder behind, whichever package was purged.
    if ! unshare --mount --propagation private piuparts -t "$scratch" -b "$(tarball "$release")" \
        -d "$release" -m "$(host_mirror)" --ignore=/var/cache/debconf/tmp.ci/ \
        "$dir"/*.changes >"$log" 2>&1; then
        grep -E 'ERROR|FAIL' "$log" | tail -n 30 || true
        fail "piuparts failed"
    fi
    echo "summary: $release: piuparts $(tool_version piuparts): $(grep -m1 -o 'PASS: .*' "$log")"
}

# check_reproducible DSC: reprotest builds the packages of DSC for this release twice, varying
# what its build may not depend on, and finds the results identical. File ordering needs FUSE.
check_reproducible() {
    local dsc=$1 dir=$BUILD/package/reprotest vary=-user_group log
    log=$dir/reprotest.log
    rm -rf "$dir"
    mkdir -p "$dir"
    if [ ! -c /dev/fuse ]; then
        vary+=,-fileordering
        echo "file ordering not varied: this machine has no /dev/fuse for disorderfs"
    fi
    STEP_LOG=$log
    # user_group needs sudo -h, which bookworm's sudo refuses.
    if ! in_scratch reprotest --vary="$vary" --store-dir="$dir/out" "$dsc" -- null >"$log" 2>&1; then
        tail -n 40 "$log"
        fail "reprotest found the packages not reproducible (diffoscope's report: $dir/out)"
    fi
    echo "summary: $RELEASE: reprotest $(tool_version reprotest): reproducible," \
        "varying everything but: ${vary//-/}"
}

# --- architectures: the packages of ARCH_RELEASE built for each, their unit tests run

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

# build_arch ARCH DSC: the architecture's packages of ARCH_RELEASE, as its buildd builds them: natively
# for i386 (in an i386 root), cross-built for the others, whose unit tests run under qemu-user
# (CMake's emulator, through the toolchain file). The symbols file holds at level 4 either way.
# lintian checks the packages in the releases' own builds, at pedantic level; here it would only
# install itself into each root again and report to nobody.
build_arch() {
    local arch=$1 dsc=$2 dir=$BUILD/package/$ARCH_RELEASE-$1 start=$SECONDS qemu tests how
    rm -rf "$dir"
    if runs_natively "$arch"; then
        # shellcheck disable=SC2046
        SBUILD_ENVIRONMENT="" run_sbuild "$dir" "$dsc" "$(tarball "$ARCH_RELEASE-$arch")" --arch="$arch" $(profile_options "$ARCH_RELEASE") \
            --no-arch-all --arch-any --no-source --no-run-lintian --dist="$ARCH_RELEASE"
        how="built natively"
    else
        qemu=/usr/bin/qemu-$(qemu_name "$arch")-static
        SBUILD_ENVIRONMENT="'CMAKE_TOOLCHAIN_FILE' => '/kxcommonlib-matrix/qemu.cmake', \
'KXCOMMONLIB_QEMU' => '$qemu', 'DEB_BUILD_OPTIONS' => 'crossbuildcanrunhostbinaries parallel=$JOBS'" \
            run_sbuild "$dir" "$dsc" "$(tarball "$ARCH_RELEASE")" --host="$arch" "$(profile_options "$ARCH_RELEASE" cross)" \
            --add-depends=qemu-user-static --no-arch-all --arch-any --no-source --no-run-lintian \
            --dist="$ARCH_RELEASE"
        how="cross-built"
    fi
    tests=$(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$dir/sbuild.log" | tail -n 1 || true)
    [ -n "$tests" ] || fail "$arch: the package build ran no unit test (log: $dir/sbuild.log)"
    abi_verdict "$dir"
    echo "$arch: $how, ${tests##* } unit tests run$(runs_natively "$arch" || echo ' under qemu') with" \
        "$(awk '{print $4}' <<<"$tests") failures, the symbols file held;" \
        "$ABI_VERDICT; $((SECONDS - start)) s"
}
