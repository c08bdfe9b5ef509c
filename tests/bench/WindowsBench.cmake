# `make bench-windows` (scripts/run-windows-bench.sh) reads the Windows game under Wine
# beside this program, the cheapest Windows program that does the game's first job: a
# GLUT window showing the splash picture (bench/windows/SplashBaseline.cpp), built with
# the same toolchain, libraries and subsystem as the game. Not a test: CTest runs nothing
# of it. Included from WindowsSuites.cmake, in the tests' folder.
add_executable(splash_baseline WIN32 ${CMAKE_CURRENT_LIST_DIR}/windows/SplashBaseline.cpp)
set_target_properties(splash_baseline PROPERTIES OUTPUT_NAME SplashBaseline)
# winmm: the 1 ms timer period the redraw mode asks for, as the game does.
target_link_libraries(splash_baseline PRIVATE GLUT::GLUT JPEG::JPEG winmm)
# Stripped, as the game's exe is in the zip.
target_link_options(splash_baseline PRIVATE -s)
