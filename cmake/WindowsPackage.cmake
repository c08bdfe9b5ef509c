# The Windows program and what a player downloads: Tattlewick.exe with its icon, version
# and manifest built in, and the install rules that lay out the portable folder, which
# scripts/make-windows.sh zips and hands to the installer (dist/windows/installer.nsi).

# A windowed program: a double-click opens no console; the platform layer attaches to
# the console it was started from, if any, for its output lines.
set_target_properties(tattlewick PROPERTIES WIN32_EXECUTABLE ON OUTPUT_NAME Tattlewick)

# The icon (named as freeglut looks it up, so the window shows it too), the version
# resource and the manifest, all with the version of project(). The manifest goes beside
# the .rc, which names it without a folder.
enable_language(RC)
set(TATTLEWICK_WINDOWS_DIST ${CMAKE_SOURCE_DIR}/dist/windows)
configure_file(dist/windows/Tattlewick.rc.in ${CMAKE_BINARY_DIR}/windows/Tattlewick.rc @ONLY)
configure_file(dist/windows/Tattlewick.manifest.in ${CMAKE_BINARY_DIR}/windows/Tattlewick.manifest
  @ONLY)
target_sources(tattlewick PRIVATE ${CMAKE_BINARY_DIR}/windows/Tattlewick.rc)
set_property(SOURCE ${CMAKE_BINARY_DIR}/windows/Tattlewick.rc APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_BINARY_DIR}/windows/Tattlewick.manifest ${TATTLEWICK_WINDOWS_DIST}/tattlewick.ico)
# Read in Notepad: CRLF lines.
configure_file(dist/windows/README.txt.in ${CMAKE_BINARY_DIR}/windows/README.txt @ONLY
  NEWLINE_STYLE CRLF)

# The portable folder: the program with its data beside it, which it finds from where it
# is, the licence and a short README.
install(TARGETS tattlewick RUNTIME DESTINATION .)
install(DIRECTORY data/ DESTINATION .)
install(FILES LICENSE ${CMAKE_BINARY_DIR}/windows/README.txt DESTINATION .)
