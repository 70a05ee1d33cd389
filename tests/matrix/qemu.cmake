# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT

# A cross build's toolchain file, given through the environment variable CMAKE_TOOLCHAIN_FILE:
# the tests run under the qemu-user emulator that KXCOMMONLIB_QEMU names.
set(CMAKE_CROSSCOMPILING_EMULATOR $ENV{KXCOMMONLIB_QEMU})
