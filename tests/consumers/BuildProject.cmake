# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# Configures, builds and tests a project from scratch, and optionally installs it, the way a
# user of the library would:
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DGENERATOR=... [-DINSTALL_PREFIX=...]
#         [-DEXPECT_INSTALLED=a,b,...] [-DRUN_CTEST=OFF] -P BuildProject.cmake -- CONFIGURE_ARGS...
# EXPECT_INSTALLED lists every file the install must create, relative to INSTALL_PREFIX.
cmake_minimum_required(VERSION 3.25)

foreach(required SOURCE_DIR BINARY_DIR GENERATOR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "BuildProject.cmake needs -D${required}=...")
    endif()
endforeach()

set(configure_args)
set(in_args FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(in_args)
        list(APPEND configure_args "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(in_args TRUE)
    endif()
endforeach()

function(run)
    string(JOIN " " shown ${ARGN})
    message(STATUS "${shown}")
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${shown}")
    endif()
endfunction()

file(REMOVE_RECURSE "${BINARY_DIR}")
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -G "${GENERATOR}" ${configure_args})
run(${CMAKE_COMMAND} --build "${BINARY_DIR}")
if(NOT DEFINED RUN_CTEST OR RUN_CTEST)
    run(${CMAKE_CTEST_COMMAND} --test-dir "${BINARY_DIR}" --output-on-failure --no-tests=error)
endif()

if(DEFINED INSTALL_PREFIX)
    include(${CMAKE_CURRENT_LIST_DIR}/InstallAndCheck.cmake)
    kxcommon_install_and_check("${BINARY_DIR}" "${INSTALL_PREFIX}" "" "${EXPECT_INSTALLED}")
endif()
