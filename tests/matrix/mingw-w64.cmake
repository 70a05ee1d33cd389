# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT

# A cross build for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread model, which Qt
# needs), its tests run under wine:
#   cmake -DCMAKE_TOOLCHAIN_FILE=tests/matrix/mingw-w64.cmake -DCMAKE_PREFIX_PATH=QT_FOR_WINDOWS ...
# Qt's tools (moc) run on the build machine: QT_HOST_PATH names a Qt 6 of the same version for
# it, Debian's own by default.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
endif()
