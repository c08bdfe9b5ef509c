# The libraries of the web build: static WebAssembly ones that scripts/build-web-libs.sh
# builds from Debian's sources into a prefix outside the clone, plus GLUT and OpenGL
# from Emscripten itself. They get the targets the Linux build links, so that the
# libraries of CMakeLists.txt link them the same way.
#
# TATTLEWICK_WEB_PREFIX names the prefix. Left empty, the script runs at each
# configuration and its prefix is taken: a finished prefix costs a second, a new key
# (another source version, Emscripten, or a change to the scripts) builds its own.

set(TATTLEWICK_WEB_PREFIX "" CACHE PATH
  "Prefix of the static WebAssembly libraries (scripts/build-web-libs.sh prints it); empty: run that script")

if(TATTLEWICK_WEB_PREFIX)
  set(tattlewick_web_prefix "${TATTLEWICK_WEB_PREFIX}")
else()
  message(STATUS "Web libraries: scripts/build-web-libs.sh (the first time, about 10 minutes)")
  # Its progress goes to CMake's stderr; its stdout is the prefix alone.
  execute_process(
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/build-web-libs.sh"
    OUTPUT_VARIABLE tattlewick_web_prefix
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE tattlewick_web_result)
  if(NOT tattlewick_web_result EQUAL 0 OR NOT IS_DIRECTORY "${tattlewick_web_prefix}")
    message(FATAL_ERROR
      "scripts/build-web-libs.sh failed (${tattlewick_web_result}); its messages above "
      "name the library. Or set TATTLEWICK_WEB_PREFIX to a prefix it built.")
  endif()
  message(STATUS "Web libraries: ${tattlewick_web_prefix}")
endif()

set(tattlewick_web_include "${tattlewick_web_prefix}/include")
set(tattlewick_web_lib "${tattlewick_web_prefix}/lib")

# Each library by its path, so that nothing of the Linux host or of Emscripten's ports
# can stand in for it; everything missing is named at once.
set(TATTLEWICK_MISSING "")
function(tattlewick_web_library variable)
  foreach(name IN LISTS ARGN)
    if(EXISTS "${tattlewick_web_lib}/lib${name}.a")
      set(${variable} "${tattlewick_web_lib}/lib${name}.a" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(TATTLEWICK_MISSING "${TATTLEWICK_MISSING}\n  lib${ARGV1}.a" PARENT_SCOPE)
endfunction()
tattlewick_web_library(tattlewick_web_zlib z)
tattlewick_web_library(tattlewick_web_png png16 png)
tattlewick_web_library(tattlewick_web_jpeg jpeg)
tattlewick_web_library(tattlewick_web_freetype freetype)
tattlewick_web_library(tattlewick_web_mpg123 mpg123)
tattlewick_web_library(tattlewick_web_sdl2 SDL2)
tattlewick_web_library(tattlewick_web_sdl2_mixer SDL2_mixer)
foreach(header zlib.h png.h jpeglib.h freetype2/ft2build.h mpg123.h SDL2/SDL.h SDL2/SDL_mixer.h)
  if(NOT EXISTS "${tattlewick_web_include}/${header}")
    set(TATTLEWICK_MISSING "${TATTLEWICK_MISSING}\n  include/${header}")
  endif()
endforeach()
if(TATTLEWICK_MISSING)
  message(FATAL_ERROR
    "The web build can't find these in its libraries' prefix "
    "(${tattlewick_web_prefix}):${TATTLEWICK_MISSING}\n"
    "scripts/build-web-libs.sh builds them.")
endif()

# A static library by its path, with its headers, linked before each of DEPENDENCIES
# (the libraries it calls), so that a static link finds them later.
function(tattlewick_web_target name path)
  add_library(${name} STATIC IMPORTED)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION "${path}"
    INTERFACE_INCLUDE_DIRECTORIES "${tattlewick_web_include}"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

tattlewick_web_target(ZLIB::ZLIB ${tattlewick_web_zlib})
tattlewick_web_target(PNG::PNG ${tattlewick_web_png} ZLIB::ZLIB)
tattlewick_web_target(JPEG::JPEG ${tattlewick_web_jpeg})
tattlewick_web_target(Freetype::Freetype ${tattlewick_web_freetype} ZLIB::ZLIB)
set_property(TARGET Freetype::Freetype APPEND PROPERTY
  INTERFACE_INCLUDE_DIRECTORIES "${tattlewick_web_include}/freetype2")
tattlewick_web_target(MPG123::mpg123 ${tattlewick_web_mpg123})
# SDL_mixer.h includes SDL's headers by their bare names.
tattlewick_web_target(SDL2::SDL2 ${tattlewick_web_sdl2})
set_property(TARGET SDL2::SDL2 APPEND PROPERTY
  INTERFACE_INCLUDE_DIRECTORIES "${tattlewick_web_include}/SDL2")
# SDL's Web Audio driver calls two of Emscripten's JavaScript functions from its inline
# JavaScript, where the linker can't see them: Emscripten's own SDL port asks for them
# the same way. A file holds the list, as a '$' on the command line would be the shell's
# or make's.
set(tattlewick_web_sdl2_js "${CMAKE_BINARY_DIR}/sdl2-js-functions.json")
file(WRITE "${tattlewick_web_sdl2_js}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_property(TARGET SDL2::SDL2 PROPERTY INTERFACE_LINK_OPTIONS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${tattlewick_web_sdl2_js}")
tattlewick_web_target(PkgConfig::SDL2_MIXER ${tattlewick_web_sdl2_mixer}
  MPG123::mpg123 SDL2::SDL2)
set_property(TARGET PkgConfig::SDL2_MIXER APPEND PROPERTY
  INTERFACE_INCLUDE_DIRECTORIES "${tattlewick_web_include}/SDL2")

# Emscripten's OpenGL is WebGL; the game's fixed-function GL 1 calls run on its
# emulation of legacy GL. Its GLUT is JavaScript that the link takes in by itself.
add_library(OpenGL::GL INTERFACE IMPORTED)
set_property(TARGET OpenGL::GL PROPERTY INTERFACE_LINK_OPTIONS "-sLEGACY_GL_EMULATION=1")
add_library(GLUT::GLUT INTERFACE IMPORTED)
set_property(TARGET GLUT::GLUT PROPERTY INTERFACE_LINK_LIBRARIES OpenGL::GL)

# What the platform layer calls besides GLUT: nothing on the web.
set(TATTLEWICK_PLATFORM_LIBS "")
