# Installed layout: the game itself, its data tree, and a `tattlewick` launcher on the
# PATH that starts it inside that tree (the game reads everything relative to its
# working directory). The launcher finds both relative to itself, so the tree can be
# installed under any prefix or DESTDIR, and `cmake --install --prefix` may move it.
#
#                    default layout                Debian games layout
#   launcher         bin/tattlewick                games/tattlewick
#   game binary      libexec/tattlewick/           libexec/tattlewick/
#   data             share/tattlewick/             share/games/tattlewick/
#   documents        share/doc/tattlewick/         share/doc/tattlewick/
#                    LICENSE, CHANGELOG.md         copyright (DEP-5), changelog.gz
#
# The Debian layout (TATTLEWICK_GAMES_LAYOUT) follows Debian's policy for games; the
# binary stays in libexec in both, where FHS 3.0 puts a program run only by another
# (lintian flags an executable under lib/, lib/games/ included). The layout is on by
# default when the build is configured with the prefix /usr, as distribution
# packages are, and off for any other prefix (/usr/local by default); the choice is made
# at the first configure and kept in the cache. scripts/make-package.sh turns it on.

include(GNUInstallDirs)

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(tattlewick_games_layout_default ON)
else()
  set(tattlewick_games_layout_default OFF)
endif()
option(TATTLEWICK_GAMES_LAYOUT
  "Install as Debian lays out games: the command in /usr/games, the data in /usr/share/games"
  ${tattlewick_games_layout_default})

if(TATTLEWICK_GAMES_LAYOUT)
  # GNUInstallDirs knows no games folders; these are the ones Debian's policy names.
  set(TATTLEWICK_INSTALL_LAUNCHERDIR games)
  set(TATTLEWICK_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/tattlewick)
else()
  set(TATTLEWICK_INSTALL_LAUNCHERDIR ${CMAKE_INSTALL_BINDIR})
  set(TATTLEWICK_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tattlewick)
endif()
set(TATTLEWICK_INSTALL_GAMEDIR ${CMAKE_INSTALL_LIBEXECDIR}/tattlewick)
# Named after the package, where GNUInstallDirs' DOCDIR takes project()'s capitalised name.
set(TATTLEWICK_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tattlewick)

# What the package's texts carry besides the version, which project() sets.
set(TATTLEWICK_ID io.github.tattlewick.Tattlewick)
set(TATTLEWICK_HOMEPAGE https://github.com/tattlewick/tattlewick)
set(TATTLEWICK_SCREENSHOTS
  https://raw.githubusercontent.com/tattlewick/tattlewick/v${PROJECT_VERSION}/docs/screenshots)
# The day this version was released (YYYY-MM-DD): the metainfo's release, the manual's
# date and the Debian changelog's entry. Changes with the version.
set(TATTLEWICK_RELEASE_DATE 2026-12-16)
set(TATTLEWICK_MAINTAINER "The Tattlewick developers <tattlewick@users.noreply.github.com>"
  CACHE STRING "The Debian package's maintainer, as Name <address>")

# The top entry of CHANGELOG.md must be this version, so a new version is not released
# without its notes. An author warning, which make-package.sh turns into an error.
file(STRINGS ${CMAKE_SOURCE_DIR}/CHANGELOG.md tattlewick_changelog_entries ENCODING UTF-8
  REGEX "^## ")
list(APPEND tattlewick_changelog_entries "(no entry)")
list(GET tattlewick_changelog_entries 0 tattlewick_changelog_top)
if(NOT tattlewick_changelog_top MATCHES "^## ${PROJECT_VERSION} ")
  message(AUTHOR_WARNING "CHANGELOG.md starts with \"${tattlewick_changelog_top}\", "
    "not with an entry for ${PROJECT_VERSION}, the version project() sets")
endif()

# The Debian changelog's date, in RFC 5322 form, at noon UTC of the release day.
execute_process(
  COMMAND date -u -R -d "${TATTLEWICK_RELEASE_DATE} 12:00:00 UTC"
  OUTPUT_VARIABLE TATTLEWICK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE tattlewick_date_status)
if(NOT tattlewick_date_status EQUAL 0)
  message(FATAL_ERROR "GNU date could not read the release date ${TATTLEWICK_RELEASE_DATE}")
endif()

file(RELATIVE_PATH TATTLEWICK_DATA_FROM_BIN
  "${CMAKE_INSTALL_PREFIX}/${TATTLEWICK_INSTALL_LAUNCHERDIR}"
  "${CMAKE_INSTALL_PREFIX}/${TATTLEWICK_INSTALL_DATADIR}")
file(RELATIVE_PATH TATTLEWICK_GAME_FROM_BIN
  "${CMAKE_INSTALL_PREFIX}/${TATTLEWICK_INSTALL_LAUNCHERDIR}"
  "${CMAKE_INSTALL_PREFIX}/${TATTLEWICK_INSTALL_GAMEDIR}/tattlewick")
# The manual names the installed places as the configured prefix has them.
set(TATTLEWICK_DATA_DIR_FOR_MAN "${CMAKE_INSTALL_PREFIX}/${TATTLEWICK_INSTALL_DATADIR}")
set(TATTLEWICK_GAME_FOR_MAN "${CMAKE_INSTALL_PREFIX}/${TATTLEWICK_INSTALL_GAMEDIR}/tattlewick")

configure_file(dist/tattlewick.in launcher/tattlewick @ONLY)
configure_file(dist/${TATTLEWICK_ID}.metainfo.xml.in dist/${TATTLEWICK_ID}.metainfo.xml @ONLY)
configure_file(dist/tattlewick.6.in dist/tattlewick.6 @ONLY)
configure_file(dist/changelog.in dist/changelog @ONLY)

# Manuals and the Debian changelog go compressed, as man and Debian's policy expect;
# -n leaves the name and time out of the header, so the bytes depend on the text alone.
foreach(text tattlewick.6 changelog)
  add_custom_command(OUTPUT dist/${text}.gz
    COMMAND gzip -9nkf ${text}
    DEPENDS ${CMAKE_BINARY_DIR}/dist/${text}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/dist
    COMMENT "Compressing ${text}")
endforeach()
add_custom_target(tattlewick_compressed_texts ALL
  DEPENDS ${CMAKE_BINARY_DIR}/dist/tattlewick.6.gz ${CMAKE_BINARY_DIR}/dist/changelog.gz)

# Folders made by the install are readable by everyone, whatever the installer's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tattlewick RUNTIME DESTINATION ${TATTLEWICK_INSTALL_GAMEDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/tattlewick DESTINATION ${TATTLEWICK_INSTALL_LAUNCHERDIR})
install(DIRECTORY data/ DESTINATION ${TATTLEWICK_INSTALL_DATADIR})
install(FILES dist/${TATTLEWICK_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TATTLEWICK_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon under the desktop entry's name: the SVG source, and the PNGs that
# assets/make-assets.sh renders from it.
install(FILES assets/art/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TATTLEWICK_ID}.svg)
foreach(size 48 64 128 256)
  install(FILES dist/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${TATTLEWICK_ID}.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/dist/tattlewick.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(TATTLEWICK_GAMES_LAYOUT)
  # A native package's changelog is changelog.gz; the copyright file holds every licence.
  install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz dist/copyright
    DESTINATION ${TATTLEWICK_INSTALL_DOCDIR})
else()
  install(FILES LICENSE CHANGELOG.md DESTINATION ${TATTLEWICK_INSTALL_DOCDIR})
endif()
