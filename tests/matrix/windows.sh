# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# The library for 64-bit Windows, as a MinGW user builds it: cross-built in a fresh root of the
# first release with Debian's MinGW-w64, against Qt Core and Qt Test cross-built from Debian's own
# qt6-base source package, and tested under wine (the workflows windows and windows-static of
# CMakePresets.json). The host gets neither wine nor the cross compilers. Sourced by ./dev, which
# provides fail, logged, fresh_root, in_root, tarball, MATRIX_CACHE, ARCH_RELEASE, BUILD and JOBS,
# and reads STEP_LOG, the log that fail names, which the steps here set.
# shellcheck disable=SC2016,SC2034

WINDOWS_TARGET=x86_64-w64-mingw32
# Qt's tools (moc, rcc) run on the build machine, from Debian's own Qt of the same version.
WINDOWS_PACKAGES=(dpkg-dev git cmake ninja-build pkgconf g++-mingw-w64-x86-64-posix wine wine64
    qt6-base-dev qt6-base-dev-tools)
# Where the root keeps Qt for Windows, and the wine prefix that runs the tests.
WINDOWS_QT=/opt/qt6-$WINDOWS_TARGET
WINDOWS_CLONE=/root/kxcommonlib

# windows_qt ROOT LOG: Qt Core and Qt Test for Windows in ROOT/WINDOWS_QT, from the cache, where
# a build of the same qt6-base source version is; else built from the source package, which the
# root's own apt sources get a deb-src line for (the host's stay as they are), and then cached.
# What is tested is the library against Qt's headers and DLLs, not Qt's own code: Qt is built
# without optimisation and without the parts of Qt Core that the library, its tests and its
# examples never use (item models, MIME types, time zones, ...), which takes a third less time.
windows_qt() {
    local root=$1 log=$2 version recipe cached
    version=$(in_root "$root" -- dpkg-query -W -f='${source:Version}' qt6-base-dev)
    # A build made by another recipe is not taken for one of this.
    recipe=$(declare -f windows_qt | sha256sum | cut -c1-12)
    cached=$MATRIX_CACHE/qt6-base-$version-$WINDOWS_TARGET-$recipe.tar.gz
    if [ -f "$cached" ]; then
        mkdir -p "$root$WINDOWS_QT"
        tar -C "$root$WINDOWS_QT" -xzf "$cached"
        echo "Qt $version for Windows from the cache: $cached"
        return 0
    fi
    STEP_LOG=$log
    in_root "$root" --setenv JOBS "$JOBS" --setenv VERSION "$version" --setenv QT "$WINDOWS_QT" \
        --setenv TOOLCHAIN "$WINDOWS_CLONE/tests/matrix/mingw-w64.cmake" -- bash -euo pipefail -c '
        sed -n "s/^deb /deb-src /p" /etc/apt/sources.list >/etc/apt/sources.list.d/kxcommonlib-src.list
        apt-get update
        mkdir -p /src && cd /src
        apt-get source --only-source "qt6-base=$VERSION"
        source=$(find /src -mindepth 1 -maxdepth 1 -type d -name "qt6-base-*")
        cmake -S "$source" -B /src/build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$QT" -DQT_HOST_PATH=/usr \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DBUILD_SHARED_LIBS=ON \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
            -DFEATURE_gui=OFF -DFEATURE_widgets=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF \
            -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF \
            -DFEATURE_opengl=OFF -DFEATURE_testlib=ON -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
            -DFEATURE_zstd=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
            -DFEATURE_system_doubleconversion=OFF -DFEATURE_androiddeployqt=OFF \
            -DFEATURE_mimetype=OFF -DFEATURE_itemmodel=OFF -DFEATURE_animation=OFF \
            -DFEATURE_filesystemwatcher=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF \
            -DFEATURE_timezone=OFF -DFEATURE_xmlstream=OFF -DFEATURE_jalalicalendar=OFF \
            -DFEATURE_hijricalendar=OFF -DFEATURE_islamiccivilcalendar=OFF \
            -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON -DCMAKE_C_FLAGS_RELEASE=-O0 \
            -DCMAKE_CXX_FLAGS_RELEASE=-O0 \
            -DQT_QMAKE_DEVICE_OPTIONS=CROSS_COMPILE=x86_64-w64-mingw32-
        cmake --build /src/build --parallel "$JOBS"
        cmake --install /src/build
        # Qt 6.4 writes the generator expression of its Windows defines into Qt6Platform.pc
        # half evaluated ("-D_UNICODE>"): its pkg-config consumers need both defines.
        sed -i "s/-D_UNICODE>/-DUNICODE -D_UNICODE/" "$QT/lib/pkgconfig/Qt6Platform.pc"
        rm -rf /src' >"$log" 2>&1 || { tail -n 30 "$log"; fail "Qt $version for Windows did not build"; }
    mkdir -p "$MATRIX_CACHE"
    tar -C "$root$WINDOWS_QT" -czf "$cached.tmp" .
    mv "$cached.tmp" "$cached"
    echo "Qt $version for Windows built from Debian's qt6-base source and cached in $cached"
}

# windows_guide_commands GUIDE: the block of commands that GUIDE marks as the Windows job's.
windows_guide_commands() {
    awk '/<!-- the Windows job runs the next block/ { marked = 1; next }
         marked && /^```/ { if (inside) exit; inside = 1; next }
         inside { print }' "$1"
}

# windows_prepare: the fresh root of ARCH_RELEASE with its packages and Qt for Windows, made in
# the background beside the workflows and the other jobs of the matrix (by start_windows_prepare).
windows_prepare() {
    local root=$BUILD/matrix/windows dir=$BUILD/matrix/windows-logs
    STEP_LOG=$dir/root.log
    fresh_root "$ARCH_RELEASE" "$root" "$WINDOWS_CLONE"
    in_root "$root" -- bash -euo pipefail -c "apt-get update && apt-get install -y --no-install-recommends ${WINDOWS_PACKAGES[*]}" \
        >"$dir/root.log" 2>&1 || { tail -n 30 "$dir/root.log"; fail "the Windows root's packages did not install"; }
    windows_qt "$root" "$dir/qt.log"
}

# start_windows_prepare TARBALL_PID: windows_prepare in the background, once the process
# TARBALL_PID has made the root file system it starts from, at the lowest priority, so that it
# takes what the workflows and the other jobs leave of the cores (their downloads and package
# installs leave much). Its output goes to WINDOWS_DIR/prepare.log, its exit status to
# WINDOWS_PREPARED, which check_windows waits for.
WINDOWS_DIR=$BUILD/matrix/windows-logs
WINDOWS_PREPARED=$WINDOWS_DIR/prepared
start_windows_prepare() {
    local tarball_pid=$1
    rm -rf "$WINDOWS_DIR"
    mkdir -p "$WINDOWS_DIR"
    (
        renice -n 19 -p "$BASHPID" >"$WINDOWS_DIR/renice.log" 2>&1 || true
        while [ ! -f "$(tarball "$ARCH_RELEASE")" ] && kill -0 "$tarball_pid" 2>/dev/null; do sleep 2; done
        if (LANE_PID=$BASHPID STEP=start && windows_prepare) >"$WINDOWS_DIR/prepare.log" 2>&1; then
            echo 0 >"$WINDOWS_PREPARED"
        else
            echo "$?" >"$WINDOWS_PREPARED"
        fi
    ) &
}

# check_windows: the windows and windows-static workflows in the root that windows_prepare made,
# their tests under wine; one line says what ran.
check_windows() {
    local root=$BUILD/matrix/windows dir=$WINDOWS_DIR start=$SECONDS tests unit failed
    STEP_LOG=$dir/prepare.log
    while [ ! -s "$WINDOWS_PREPARED" ]; do sleep 2; done
    if [ "$(cat "$WINDOWS_PREPARED")" != 0 ]; then
        tail -n 30 "$dir/prepare.log"
        fail "the Windows root or Qt for Windows could not be made"
    fi
    cat "$dir/prepare.log"
    echo "waited $((SECONDS - start)) s for the root and Qt for Windows, made in the background"
    # The commands of docs/windows.md, as they stand there, in an environment that holds nothing
    # beyond them but a shell's PATH and HOME: the presets set what wine and the tests need.
    STEP_LOG=$dir/workflows.log
    local commands
    commands=$(windows_guide_commands "$root$WINDOWS_CLONE/docs/windows.md")
    [ -n "$commands" ] || fail "docs/windows.md has no block of commands for the Windows job"
    in_root "$root" --chdir "$WINDOWS_CLONE" -- env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        QT="$WINDOWS_QT" bash -uo pipefail -c '
        status=0
        bash -euo pipefail -c "$1" || status=$?
        wineserver --kill || true
        exit "$status"' commands "$commands" >"$dir/workflows.log" 2>&1 || {
        grep -E 'FAIL|Failed|Error|error:' "$dir/workflows.log" | tail -n 30
        fail "the Windows build or its tests under wine failed"
    }
    tests=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' "$dir/workflows.log" || true)
    unit=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: tst_.* Passed' "$dir/workflows.log" || true)
    failed=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* \*\*\*' "$dir/workflows.log" || true)
    echo "summary: windows: cross-built for $WINDOWS_TARGET (MinGW-w64 g++" \
        "$(in_root "$root" -- "$WINDOWS_TARGET-g++-posix" -dumpfullversion), Qt" \
        "$(sed -n 's/^Version: //p' "$root$WINDOWS_QT/lib/pkgconfig/Qt6Core.pc")), shared and static:" \
        "$unit unit test programs run under wine with $failed failures, $tests tests passed in all" \
        "(shared: unit, examples, abi, headers, install, consumers; static: unit, examples);" \
        "the README's first program built and run under wine; the Meson and qmake consumers" \
        "build with the host's own tools and the PCI listing reads Linux's sysfs: not run; in $((SECONDS - start)) s"
}
