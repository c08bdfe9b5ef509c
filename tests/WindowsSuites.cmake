# The suites of the Windows build (cross-built on Linux with MinGW-w64), run by CTest
# through Wine: the ones that open no window. Each test case runs in a process of its
# own, as on Linux.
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

add_test(NAME WineServerStart
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/wine/wine-server.sh start ${wine_prefix})
add_test(NAME WineServerStop
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/wine/wine-server.sh stop ${wine_prefix})
set_tests_properties(WineServerStart PROPERTIES FIXTURES_SETUP wine-server TIMEOUT 300)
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

# A Windows program that the Linux build's tests of the Windows game run under Wine beside
# it (tests/wine/): the session's end.
add_executable(session_end_probe windows/SessionEndProbe.cpp)

# The baseline of the Windows bench (make bench-windows).
include(${CMAKE_CURRENT_SOURCE_DIR}/bench/WindowsBench.cmake)
