# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# Installs a build tree into an empty prefix and checks that exactly the expected files arrive;
# with RUN_CTEST, the tree's own tests run first:
#   cmake -DBINARY_DIR=... -DINSTALL_PREFIX=... -DCONFIG=... -DEXPECT_INSTALLED=a,b,...
#         [-DRUN_CTEST=ON] -P InstallTree.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../consumers/InstallAndCheck.cmake)
if(RUN_CTEST)
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${BINARY_DIR}" --output-on-failure --no-tests=error
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the tests of ${BINARY_DIR} failed")
    endif()
endif()
kxcommon_install_and_check("${BINARY_DIR}" "${INSTALL_PREFIX}" "${CONFIG}" "${EXPECT_INSTALLED}")
