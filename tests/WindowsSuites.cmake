# The suites of the Windows build (cross-built on Linux with MinGW-w64), run by CTest
# through Wine. Each test case runs in a process of its own, as on Linux.
#   anim, game                 open no window, and run with no display at all
#   shell, media, app, live    draw with GL on an Xvfb of the run's own: Wine's opengl32
#                              hands GL to the same Mesa software renderer as on Linux
find_package(GTest CONFIG REQUIRED)
include(GoogleTest)

add_library(test_paths INTERFACE)
target_compile_definitions(test_paths INTERFACE
  TATTLEWICK_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  TATTLEWICK_FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")

# Wine's prefix for the suites: the build's own, made on first use by on-wine.sh.
set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
# No display: these suites open no window, and none may open on the desktop ctest was
# started from.
set(on_wine env -u DISPLAY -u WAYLAND_DISPLAY
  ${CMAKE_CURRENT_SOURCE_DIR}/support/wine/on-wine.sh ${wine_prefix})

# The display of the GL suites below: an Xvfb of the run's own, started before the first
# of their tests and stopped after the last (the fixture wine-display).
set(wine_display_file ${CMAKE_CURRENT_BINARY_DIR}/wine-display)
add_test(NAME WineDisplayStart COMMAND
  ${CMAKE_CURRENT_SOURCE_DIR}/support/wine/wine-display.sh start ${wine_display_file})
add_test(NAME WineDisplayStop COMMAND
  ${CMAKE_CURRENT_SOURCE_DIR}/support/wine/wine-display.sh stop ${wine_display_file})
set_tests_properties(WineDisplayStart PROPERTIES FIXTURES_SETUP wine-display TIMEOUT 60)
set_tests_properties(WineDisplayStop PROPERTIES FIXTURES_CLEANUP wine-display TIMEOUT 30)

# The server starts Wine's desktop on that display, so the windows of the GL suites have
# a screen, as on Windows; the windowless suites, run with no display, need it only here.
add_test(NAME WineServerStart COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/wine/wine-server.sh
  start ${wine_prefix} ${wine_display_file})
add_test(NAME WineServerStop
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/wine/wine-server.sh stop ${wine_prefix})
set_tests_properties(WineServerStart PROPERTIES
  FIXTURES_SETUP wine-server FIXTURES_REQUIRED wine-display TIMEOUT 300)
set_tests_properties(WineServerStop PROPERTIES FIXTURES_CLEANUP wine-server TIMEOUT 60)

set(anim_links tattlewick_anim test_paths)
set(game_links tattlewick_game test_paths)
foreach(suite anim game)
  file(GLOB suite_sources CONFIGURE_DEPENDS ${suite}/*.cpp)
  add_executable(${suite}_tests ${suite_sources})
  target_include_directories(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${suite}_tests PRIVATE ${${suite}_links} GTest::gtest_main)
  set_property(TARGET ${suite}_tests PROPERTY CROSSCOMPILING_EMULATOR ${on_wine})
  gtest_discover_tests(${suite}_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES LABELS ${suite} TIMEOUT 120 FIXTURES_REQUIRED wine-server
    DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)
endforeach()

# ---------------------------------------------------------------- the GL suites

# Their display, the fixture wine-display's, is handed to each of their programs by
# on-shared-display.sh in front of on-wine.sh, both to list and to run their tests;
# without the fixture's file, as when CTest lists them, they get none.
# As the game runs headless on Linux: Mesa's software GL, and sound written by SDL's disk
# driver to Windows' null device (the tests that listen name a file of their own).
set(on_wine_display env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=NUL
  ${CMAKE_CURRENT_SOURCE_DIR}/support/display/on-shared-display.sh ${wine_display_file}
  ${CMAKE_CURRENT_SOURCE_DIR}/support/wine/on-wine.sh ${wine_prefix})

# The test support that is portable, and Windows' own StdoutCapture (io.h's _dup2).
add_library(test_support STATIC
  support/DamagedData.cpp
  support/GlContext.cpp
  support/ImageFile.cpp
  support/RgbaImage.cpp
  support/windows/StdoutCapture.cpp)
target_link_libraries(test_support PUBLIC tattlewick_shell GTest::gtest test_paths)
target_include_directories(test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# The suites share their sources with Linux, and call a few POSIX functions that
# MinGW-w64's runtime lacks (setenv, mkdtemp): support/windows/Posix.h supplies them.
target_compile_options(test_support PUBLIC
  -include ${CMAKE_CURRENT_SOURCE_DIR}/support/windows/Posix.h)

# What of the Linux build's GL suites can't run on Windows, and why. The tests in their
# linux/ folders are Linux's own and not built here: GLX's swap control (WGL's is
# shell/windows/), and a glyph FreeType can't render, which stands in front of the
# shared FreeType (the Windows build links it statically).
set(shell_left_out
  # Ends a forked copy of the test by a POSIX signal.
  shell/SignalExitTest.cpp
  # Xlib's error handler, on an X request.
  shell/WindowSystemErrorsTest.cpp
  # Checks that ALSA's own error lines stay unwritten; Windows' SDL has no ALSA.
  shell/PlatformTest.cpp)
set(media_left_out)
set(app_left_out)
set(live_left_out)
# Single cases, as a gtest filter's negative patterns.
set(shell_cases_left_out)
set(media_cases_left_out
  # Makes a named pipe in the file system, which Windows has not.
  DamagedPictureTest.APathThatIsNoFileIsSaidToBeNone)
set(app_cases_left_out)
set(live_cases_left_out)

# The test support first: it brings GLUT, whose static library must come before the
# opengl32 that GLUT and the media library call, as a Windows link takes libraries in
# order; media's tests reach the media library through the support's shell.
set(shell_links test_support tattlewick_shell)
set(media_links test_support)
set(app_links test_support tattlewick_app)
set(live_links test_support tattlewick_app)
foreach(suite shell media app live)
  file(GLOB suite_sources CONFIGURE_DEPENDS ${suite}/*.cpp ${suite}/windows/*.cpp)
  foreach(file IN LISTS ${suite}_left_out)
    list(REMOVE_ITEM suite_sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  add_executable(${suite}_tests ${suite_sources})
  target_include_directories(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${suite}_tests PRIVATE ${${suite}_links} GTest::gtest_main)
  set_property(TARGET ${suite}_tests PROPERTY CROSSCOMPILING_EMULATOR ${on_wine_display})
  set(filter "*")
  if(${suite}_cases_left_out)
    list(JOIN ${suite}_cases_left_out ":" negative)
    set(filter "*-${negative}")
  endif()
  # One test at a time on the display, as on Linux. Two at a time took some 100 s against
  # 280 s, but a program now and then passed its test and then never ended (Wine's X11
  # driver had failed to make its first display context), and CTest cut it off.
  gtest_discover_tests(${suite}_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    TEST_FILTER ${filter}
    PROPERTIES LABELS ${suite} TIMEOUT 120 RESOURCE_LOCK wine-display
    DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)
  # Both fixtures, the Wine server's and the display's: gtest_discover_tests would pass a
  # list-valued property on as separate words, so a file that CTest reads after the
  # suite's tests are listed (their names in ${suite}_tests_TESTS) sets it.
  set(fixtures_file ${CMAKE_CURRENT_BINARY_DIR}/${suite}_fixtures.cmake)
  file(WRITE ${fixtures_file} "if(${suite}_tests_TESTS)\n"
    "  set_tests_properties(\${${suite}_tests_TESTS} PROPERTIES\n"
    "    FIXTURES_REQUIRED \"wine-server;wine-display\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${fixtures_file})
endforeach()

# Windows programs that the Linux build's tests of the Windows game run under Wine beside
# it (tests/wine/): the session's end, and its lock and unlock.
add_executable(session_end_probe windows/SessionEndProbe.cpp)
add_executable(session_lock_probe windows/SessionLockProbe.cpp)

# The baseline of the Windows bench (make bench-windows).
include(${CMAKE_CURRENT_SOURCE_DIR}/bench/WindowsBench.cmake)
