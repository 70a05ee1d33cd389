# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# cmake -DFIRST=BUILD -DSECOND=BUILD -DPREFIX=DIR -P InstallBothKinds.cmake: the second build,
# installed over the first one of the other kind (shared, static) in one prefix, warns that each
# wants a prefix of its own; installed again over itself, it does not.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
foreach(step first second again)
    if(step STREQUAL "first")
        set(tree "${FIRST}")
    else()
        set(tree "${SECOND}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${tree}" --prefix "${PREFIX}" --component development
                    OUTPUT_QUIET ERROR_VARIABLE said RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cmake --install ${tree} failed: ${said}")
    endif()
    # CMake wraps a warning's lines.
    string(REGEX REPLACE "[ \n]+" " " said "${said}")
    string(FIND "${said}" "install the shared and the static library each into a prefix of its own" warned)
    if(step STREQUAL "second" AND warned EQUAL -1)
        message(FATAL_ERROR "installed over the other kind in ${PREFIX} without a warning")
    elseif(NOT step STREQUAL "second" AND NOT warned EQUAL -1)
        message(FATAL_ERROR "the ${step} install warned of the other kind: ${said}")
    endif()
endforeach()
message(STATUS "ok: an install over the other kind in one prefix warns, one over its own kind does not")
