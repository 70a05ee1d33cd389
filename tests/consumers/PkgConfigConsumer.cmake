# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# Builds a program against an installed tree with nothing but pkg-config and the compiler, and
# runs it with --version:
#   cmake -DPKG_CONFIG=... -DCXX=... -DPREFIX=... -DLIBDIR=... -DVERSION=... -DSOURCE=...
#         -DOUTPUT=... [-DSTATIC=ON] [-DEMULATOR=...] [-DWINDOWS=ON] -P PkgConfigConsumer.cmake
# The tree is not in the loader's search path, so the program runs with LD_LIBRARY_PATH, as a
# consumer of a non-system prefix must (or link with an rpath). A Windows program finds the DLL
# beside it, where its user puts it; it runs under EMULATOR where one is given.
cmake_minimum_required(VERSION 3.25)

set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
if(PREFIX MATCHES "'")
    execute_process(COMMAND "${PKG_CONFIG}" --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
    message(STATUS "skipped: pkg-config ${version} drops the Cflags and Libs of a package whose folder's path holds a '")
    return()
endif()
set(pkg_config_args)
if(STATIC)
    set(pkg_config_args --static)
endif()

function(pkg_config output)
    execute_process(COMMAND "${PKG_CONFIG}" --print-errors ${ARGN} KxCommonLib
                    RESULT_VARIABLE status OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "pkg-config ${ARGN} KxCommonLib failed")
    endif()
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

pkg_config(found_version --modversion)
if(NOT found_version STREQUAL VERSION)
    message(FATAL_ERROR "pkg-config reports version ${found_version}, not ${VERSION}")
endif()
pkg_config(cflags ${pkg_config_args} --cflags)
pkg_config(libs ${pkg_config_args} --libs)
message(STATUS "pkg-config --cflags: ${cflags}")
message(STATUS "pkg-config --libs: ${libs}")
if(STATIC AND NOT cflags MATCHES "-DKXCOMMONLIB_STATIC_DEFINE")
    message(FATAL_ERROR "the static package does not define KXCOMMONLIB_STATIC_DEFINE for its consumers")
endif()
separate_arguments(cflags UNIX_COMMAND "${cflags}")
separate_arguments(libs UNIX_COMMAND "${libs}")

get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_dir}")
execute_process(COMMAND "${CXX}" -std=c++17 -fPIC ${cflags} "${SOURCE}" -o "${OUTPUT}" ${libs}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the pkg-config consumer does not build")
endif()
if(WINDOWS)
    file(GLOB dlls "${PREFIX}/bin/*.dll")
    file(COPY ${dlls} DESTINATION "${output_dir}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${PREFIX}/${LIBDIR}" ${EMULATOR}
                        "${OUTPUT}" --version
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the pkg-config consumer fails (${status})")
endif()
message(STATUS "built with pkg-config and ran: ${OUTPUT}")
