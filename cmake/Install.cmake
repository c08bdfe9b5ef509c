# Installed layout: the game itself in libexec, its data tree in share, and a
# `tattlewick` launcher on the PATH that starts it inside that tree (the game reads
# everything relative to its working directory). The launcher finds both relative to
# itself, so the tree can be installed under any prefix or DESTDIR.
include(GNUInstallDirs)
file(RELATIVE_PATH TATTLEWICK_DATA_FROM_BIN
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/tattlewick")
file(RELATIVE_PATH TATTLEWICK_GAME_FROM_BIN
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBEXECDIR}/tattlewick/tattlewick")
configure_file(dist/tattlewick.in launcher/tattlewick @ONLY)
install(TARGETS tattlewick RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tattlewick)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/tattlewick DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tattlewick)
install(FILES dist/tattlewick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/tattlewick.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
