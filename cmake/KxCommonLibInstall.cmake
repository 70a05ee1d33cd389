# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT

# Install rules: the runtime component holds the shared library, the development component the
# headers, the archive or link name, the CMake package and the pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KXCOMMONLIB_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/KxCommonLib")

# The shared and the static library install their CMake package and pkg-config file under the same
# names: an install over the other kind in one prefix says so, before it replaces it.
get_target_property(kxcommon_kind KxCommonLib TYPE)
string(REGEX REPLACE "_LIBRARY$" "" kxcommon_kind "${kxcommon_kind}")
install(CODE "set(kxcommon_kind ${kxcommon_kind})\nset(kxcommon_cmake_dir \"${KXCOMMONLIB_CMAKE_DIR}\")"
        COMPONENT development)
install(CODE [[
    set(kxcommon_targets "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${kxcommon_cmake_dir}/KxCommonLibTargets.cmake")
    if(EXISTS "${kxcommon_targets}")
        file(READ "${kxcommon_targets}" kxcommon_installed)
        if(NOT kxcommon_installed MATCHES "KxCommon::KxCommonLib ${kxcommon_kind} IMPORTED")
            message(WARNING "KxCommonLib: ${CMAKE_INSTALL_PREFIX} holds the other kind of the library, "
                            "whose CMake package and pkg-config file this ${kxcommon_kind} install replaces: "
                            "install the shared and the static library each into a prefix of its own")
        endif()
    endif()
]] COMPONENT development)

install(TARGETS KxCommonLib EXPORT KxCommonLibTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT runtime NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development
    # The plain include path too, for tools that read INTERFACE_INCLUDE_DIRECTORIES only (Meson).
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT KxCommonLibTargets
    NAMESPACE KxCommon::
    FILE KxCommonLibTargets.cmake
    DESTINATION ${KXCOMMONLIB_CMAKE_DIR} COMPONENT development)
# The QML module's folder, a folder of Qt's QML import path; the package names it to programs.
set(KXCOMMONLIB_INSTALL_QMLDIR "${CMAKE_INSTALL_LIBDIR}/qt6/qml" CACHE STRING
    "Where the qml component installs the QML module KxCommon (a folder of Qt's QML import path)")
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KxCommonLibConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KxCommonLibConfig.cmake
    INSTALL_DESTINATION ${KXCOMMONLIB_CMAKE_DIR}
    PATH_VARS KXCOMMONLIB_INSTALL_QMLDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KxCommonLibConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES
        ${PROJECT_BINARY_DIR}/KxCommonLibConfig.cmake
        ${PROJECT_BINARY_DIR}/KxCommonLibConfigVersion.cmake
    DESTINATION ${KXCOMMONLIB_CMAKE_DIR} COMPONENT development)

# pkg-config: in the system prefix plain paths, which pkg-config drops as the compiler's own;
# elsewhere paths relative to the file itself, so that the installed tree can move. A static
# archive needs its consumers to define the static export macro.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(KXCOMMONLIB_PC_PREFIX "/usr")
else()
    file(RELATIVE_PATH KXCOMMONLIB_PC_TO_PREFIX
        "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
    string(REGEX REPLACE "/$" "" KXCOMMONLIB_PC_TO_PREFIX "${KXCOMMONLIB_PC_TO_PREFIX}")
    set(KXCOMMONLIB_PC_PREFIX "\${pcfiledir}/${KXCOMMONLIB_PC_TO_PREFIX}")
endif()
get_target_property(KXCOMMONLIB_TYPE KxCommonLib TYPE)
if(KXCOMMONLIB_TYPE STREQUAL "STATIC_LIBRARY")
    set(KXCOMMONLIB_PC_CFLAGS " -DKXCOMMONLIB_STATIC_DEFINE")
else()
    set(KXCOMMONLIB_PC_CFLAGS "")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/KxCommonLib.pc.in ${PROJECT_BINARY_DIR}/KxCommonLib.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/KxCommonLib.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
