# The libraries of the Windows build: static ones that scripts/build-windows-libs.sh
# cross-builds from Debian's sources into a prefix outside the clone, found there through
# the toolchain file (cmake/MinGW-w64.cmake), plus Windows' own. They get the targets the
# Linux build links, so that the libraries of CMakeLists.txt link them the same way.

# A static library named any of NAMES in the prefix, or a line in the missing list.
function(tattlewick_windows_library variable what)
  find_library(${variable} NAMES ${ARGN})
  if(NOT ${variable})
    set(TATTLEWICK_MISSING "${TATTLEWICK_MISSING}\n  ${what}: lib${ARGV2}.a" PARENT_SCOPE)
  endif()
endfunction()

# Each path found is cached. A new prefix (a new key: another source version, compiler,
# or scripts/build-windows-libs.sh) has them all looked for again, GoogleTest's
# package too, rather than the build going on linking the old prefix's.
set(tattlewick_windows_found
  TATTLEWICK_ZLIB TATTLEWICK_PNG TATTLEWICK_JPEG TATTLEWICK_FREETYPE TATTLEWICK_GLUT
  TATTLEWICK_MPG123 TATTLEWICK_SDL2 TATTLEWICK_SDL2_MIXER TATTLEWICK_WINDOWS_INCLUDE
  TATTLEWICK_FREETYPE_INCLUDE GTest_DIR)
if(NOT "${TATTLEWICK_WINDOWS_PREFIX}" STREQUAL "${TATTLEWICK_WINDOWS_FOUND_IN}")
  foreach(variable IN LISTS tattlewick_windows_found)
    unset(${variable} CACHE)
  endforeach()
  set(TATTLEWICK_WINDOWS_FOUND_IN "${TATTLEWICK_WINDOWS_PREFIX}" CACHE INTERNAL
    "The prefix the cached paths of the Windows libraries were found in")
endif()

set(TATTLEWICK_MISSING "")
tattlewick_windows_library(TATTLEWICK_ZLIB zlib z zlibstatic)
tattlewick_windows_library(TATTLEWICK_PNG libpng png16 png)
tattlewick_windows_library(TATTLEWICK_JPEG libjpeg jpeg)
tattlewick_windows_library(TATTLEWICK_FREETYPE FreeType freetype)
tattlewick_windows_library(TATTLEWICK_GLUT freeglut glut freeglut_static)
tattlewick_windows_library(TATTLEWICK_MPG123 mpg123 mpg123)
tattlewick_windows_library(TATTLEWICK_SDL2 SDL2 SDL2)
tattlewick_windows_library(TATTLEWICK_SDL2_MIXER SDL2_mixer SDL2_mixer)
find_path(TATTLEWICK_WINDOWS_INCLUDE GL/glut.h)
find_path(TATTLEWICK_FREETYPE_INCLUDE ft2build.h PATH_SUFFIXES freetype2)
if(NOT TATTLEWICK_WINDOWS_INCLUDE OR NOT TATTLEWICK_FREETYPE_INCLUDE)
  set(TATTLEWICK_MISSING "${TATTLEWICK_MISSING}\n  headers: GL/glut.h and ft2build.h")
endif()
if(TATTLEWICK_MISSING)
  message(FATAL_ERROR
    "The Windows build can't find these libraries in TATTLEWICK_WINDOWS_PREFIX "
    "(${TATTLEWICK_WINDOWS_PREFIX}):${TATTLEWICK_MISSING}\n"
    "`make windows` builds them (scripts/build-windows-libs.sh).")
endif()

function(tattlewick_windows_target name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${TATTLEWICK_WINDOWS_INCLUDE}"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

tattlewick_windows_target(OpenGL::GL opengl32)
# zlib by its path after each library that needs it, so a static link finds it later.
tattlewick_windows_target(PNG::PNG ${TATTLEWICK_PNG} ${TATTLEWICK_ZLIB})
tattlewick_windows_target(JPEG::JPEG ${TATTLEWICK_JPEG})
tattlewick_windows_target(Freetype::Freetype ${TATTLEWICK_FREETYPE} ${TATTLEWICK_ZLIB})
set_property(TARGET Freetype::Freetype APPEND PROPERTY
  INTERFACE_INCLUDE_DIRECTORIES "${TATTLEWICK_FREETYPE_INCLUDE}")
# freeglut's header declares its functions for a DLL unless told it is linked statically.
tattlewick_windows_target(GLUT::GLUT ${TATTLEWICK_GLUT} OpenGL::GL glu32 winmm gdi32)
set_property(TARGET GLUT::GLUT PROPERTY INTERFACE_COMPILE_DEFINITIONS FREEGLUT_STATIC)
# SDL renames main to its own unless the program says it starts SDL itself; the game
# uses SDL only for sound, started by the sound bank.
tattlewick_windows_target(PkgConfig::SDL2_MIXER
  ${TATTLEWICK_SDL2_MIXER} ${TATTLEWICK_MPG123} ${TATTLEWICK_SDL2} shlwapi
  setupapi winmm imm32 version ole32 oleaut32 uuid advapi32)
set_property(TARGET PkgConfig::SDL2_MIXER PROPERTY INTERFACE_COMPILE_DEFINITIONS SDL_MAIN_HANDLED)
# What the platform layer (platform/windows) calls besides GLUT: the multimedia timer, and
# the session's lock notices.
set(TATTLEWICK_PLATFORM_LIBS winmm wtsapi32)
