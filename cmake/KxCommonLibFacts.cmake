# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT

# The version and the oldest Qt live in CMakeLists.txt. Files that cannot take them from there
# hold copies: the configure step fails when a build file disagrees (Debian's control and
# changelog, the example a user copies); the README's copy is the test docs.readme_facts's, since
# a documentation edit breaks no build:
#   cmake -DPROJECT_SOURCE_DIR=SOURCE -DPROJECT_VERSION_MAJOR=MAJOR -P cmake/KxCommonLibFacts.cmake

# kxcommonlib_expect_copy(FILE REGEX EXPECTED WHAT): the first match of REGEX in FILE (its first
# group) must be EXPECTED.
function(kxcommonlib_expect_copy file regex expected what)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${file})
    endif()
    file(READ ${PROJECT_SOURCE_DIR}/${file} text)
    if(NOT text MATCHES "${regex}")
        message(FATAL_ERROR "${file} does not name ${what} (nothing matches '${regex}')")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL expected)
        message(FATAL_ERROR "${file} names ${what} '${CMAKE_MATCH_1}', CMakeLists.txt '${expected}': "
                            "make ${file} say ${expected}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    kxcommonlib_expect_copy(README.md "find_package\\(KxCommonLib ([0-9]+)" ${PROJECT_VERSION_MAJOR}
                            "the major version")
    return()
endif()
kxcommonlib_expect_copy(examples/CMakeLists.txt "find_package\\(KxCommonLib ([0-9]+)"
                        ${PROJECT_VERSION_MAJOR} "the major version")
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/control)
    kxcommonlib_expect_copy(debian/changelog "^[a-z0-9.+-]+ \\(([^)-]+)" ${PROJECT_VERSION}
                            "the version")
    kxcommonlib_expect_copy(debian/control "qt6-base-dev \\(>= ([0-9.]+)\\)"
                            ${KXCOMMONLIB_QT_MIN_VERSION} "the oldest Qt")
    kxcommonlib_expect_copy(debian/control "\nPackage: libkxcommonlib([0-9]+)\n"
                            ${PROJECT_VERSION_MAJOR} "the library package's major version")
endif()
