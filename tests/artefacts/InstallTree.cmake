# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# Installs a build tree into an empty prefix and checks that exactly the expected files arrive:
#   cmake -DBINARY_DIR=... -DINSTALL_PREFIX=... -DCONFIG=... -DEXPECT_INSTALLED=a,b,...
#         -P InstallTree.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../consumers/InstallAndCheck.cmake)
kxcommon_install_and_check("${BINARY_DIR}" "${INSTALL_PREFIX}" "${CONFIG}" "${EXPECT_INSTALLED}")
