# The Debian package: `cpack -G DEB` in the build folder makes rumbalis_VERSION_ARCH.deb.

# The documentation every Debian package carries: its copyright and its change log, whose
# newest entry must be this version.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CMAKE_CURRENT_SOURCE_DIR}/changelog -S Version
                OUTPUT_VARIABLE changelog_version OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is version ${changelog_version}, "
                      "the project is ${PROJECT_VERSION}: add an entry for this version.")
endif()
add_custom_command(
  OUTPUT changelog.gz
  COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/changelog > changelog.gz
  DEPENDS changelog)
add_custom_target(debian_changelog ALL DEPENDS changelog.gz)
install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian must not hold against the package, each with its reason.
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME rumbalis)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rumbalis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Rumbalis developers <rumbalis@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "intermediate markers between equidistant points of a line")
set(CPACK_PACKAGE_DESCRIPTION [=[
Rumbalis lays out a straight route segment as equidistant markers. From the
longitude and latitude of a start point and of an arrival point it computes
the straight distance, the marker count (four per whole kilometre), the
compass direction and one line per intermediate marker, ready to paste into
other software.

This package holds the window program rumbalis, in Spanish, and the
command-line program rumbalis-cli.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the binaries, by dpkg-shlibdeps. The window's font is no library:
# the window draws in FreeSans, which nothing links, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-freefont-ttf)
include(CPack)
