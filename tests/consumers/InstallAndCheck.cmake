# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT

# kxcommon_install_and_check(BINARY_DIR PREFIX CONFIG EXPECTED): installs a build tree into an
# empty PREFIX; when EXPECTED (a comma-separated list of paths relative to PREFIX) is not empty,
# exactly those files must arrive.
function(kxcommon_install_and_check binary_dir prefix config expected)
    file(REMOVE_RECURSE "${prefix}")
    set(config_args)
    if(config)
        set(config_args --config "${config}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${binary_dir}" --prefix "${prefix}" ${config_args}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cmake --install ${binary_dir} failed")
    endif()
    if(expected STREQUAL "")
        return()
    endif()
    string(REPLACE "," ";" expected "${expected}")
    list(SORT expected)
    file(GLOB_RECURSE installed LIST_DIRECTORIES FALSE RELATIVE "${prefix}" "${prefix}/*")
    list(SORT installed)
    if(NOT installed STREQUAL expected)
        string(REPLACE ";" "\n  " installed "${installed}")
        string(REPLACE ";" "\n  " expected "${expected}")
        message(FATAL_ERROR "the install wrote\n  ${installed}\ninstead of\n  ${expected}")
    endif()
    list(LENGTH installed count)
    message(STATUS "installed exactly the ${count} expected files into ${prefix}")
endfunction()
