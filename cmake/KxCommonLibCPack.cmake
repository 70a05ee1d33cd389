# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT

# Debian packages of the runtime and development components: ./dev package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kxcommonlib)
set(CPACK_PACKAGE_VENDOR "KxCommonLib developers")
set(CPACK_PACKAGE_CONTACT "KxCommonLib developers <kxcommonlib@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libkxcommonlib${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "${PROJECT_DESCRIPTION}
 Status, completion and progress records, typed read results, a PCI function
 address and a version number, built on Qt 6 Core. This package holds the
 shared library.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libkxcommonlib-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "libkxcommonlib${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION}-1), qt6-base-dev (>= 6.4)")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "${PROJECT_DESCRIPTION} (development files)
 Headers, CMake package and pkg-config file for building against KxCommonLib.")
include(CPack)
