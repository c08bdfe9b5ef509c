# The Debian package, made by CPack's DEB generator (`cpack -G DEB` in a build
# configured as scripts/make-package.sh does: Release, prefix /usr, the Debian games
# layout and Debian's hardening flags). Everything it carries comes from the install
# rules in cmake/Install.cmake; the version from project().
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tattlewick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tattlewick developers")
set(CPACK_PACKAGE_CONTACT "${TATTLEWICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gossip puzzle game: guess who secretly likes whom")
# The long description: paragraphs apart by a blank line, which CPack writes as " .".
set(CPACK_PACKAGE_DESCRIPTION [=[
Tattlewick is a small game about gossip. Eight classmates each have a secret
crush, and at least one of them is liked by nobody. They trade rumors in pairs
on paper sheets that slide in: a question or a piece of news, and the
listener's answer. What a listener answers depends on what they know, and
every answer spreads what they know.

The player watches the notes, works out who likes whom, then presses the guess
button, picks who likes (or no one) and whom, and hears the verdict.]=])
set(CPACK_PACKAGE_INSTALL_DIRECTORY tattlewick)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# The binary goes in stripped; the build keeps Debian's -g for anyone debugging it.
set(CPACK_STRIP_FILES ON)
# CPack strips with no arguments, which keeps the compilers' .comment and .note
# sections; Debian's dh_strip drops them too (lintian: binary-has-unneeded-section).
# This runs on the staged files, after CPack's strip and before they are packed.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/cpack-strip-sections.cmake @ONLY CONTENT [=[
file(GLOB_RECURSE binaries "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/@TATTLEWICK_INSTALL_GAMEDIR@/tattlewick")
if(NOT binaries)
  message(FATAL_ERROR "No game binary under ${CPACK_TEMPORARY_INSTALL_DIRECTORY} to strip")
endif()
foreach(binary ${binaries})
  execute_process(
    COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note "${binary}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
]=])
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/cpack-strip-sections.cmake)

set(CPACK_DEBIAN_PACKAGE_NAME tattlewick)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TATTLEWICK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TATTLEWICK_HOMEPAGE})
# Depends from the libraries the binary links, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Control files at the modes Debian's policy gives them (0644; 0755 for scripts).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
