# The libraries the game links, found by what the build sees rather than by any package
# manager. Everything missing is named at once, with the package that gives it on the
# common distributions, so a player on any of them knows what to install.

set(TATTLEWICK_MISSING "")
# Adds a line for one library unless every value after the package names is true (a
# found flag, a library's or a header's path): what it is, then its development package
# on Debian and Ubuntu, Fedora, and Arch.
function(tattlewick_need what debian fedora arch)
  set(found TRUE)
  # By index, not over ARGN: an empty value would vanish from a list.
  math(EXPR last "${ARGC} - 1")
  foreach(index RANGE 4 ${last})
    if(NOT ARGV${index})
      set(found FALSE)
    endif()
  endforeach()
  if(NOT found)
    set(TATTLEWICK_MISSING
      "${TATTLEWICK_MISSING}\n  ${what}: ${debian} (Debian, Ubuntu), ${fedora} (Fedora), ${arch} (Arch)"
      PARENT_SCOPE)
  endif()
endfunction()

# Stops the configuration, naming every library found missing so far.
function(tattlewick_stop_if_missing)
  if(TATTLEWICK_MISSING)
    message(FATAL_ERROR
      "Tattlewick can't be built: these libraries or their headers are missing. "
      "Install the package named for your system, then run the build again."
      "${TATTLEWICK_MISSING}\n"
      "On Debian and Ubuntu, scripts/setup.sh installs them all.")
  endif()
endfunction()

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebLibraries.cmake)
  return()
endif()
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsLibraries.cmake)
  return()
endif()

set(OpenGL_GL_PREFERENCE LEGACY)
find_package(OpenGL)
tattlewick_need("OpenGL" libgl1-mesa-dev mesa-libGL-devel mesa
  "${OPENGL_FOUND}")
find_package(GLUT)
tattlewick_need("GLUT" freeglut3-dev freeglut-devel freeglut
  "${GLUT_FOUND}")
find_package(Freetype)
tattlewick_need("FreeType" libfreetype-dev freetype-devel freetype2
  "${FREETYPE_FOUND}")
find_package(PNG)
tattlewick_need("libpng" libpng-dev libpng-devel libpng
  "${PNG_FOUND}")
find_package(JPEG)
tattlewick_need("libjpeg" libjpeg-dev libjpeg-turbo-devel libjpeg-turbo
  "${JPEG_FOUND}")
find_library(X11_LIB X11)
find_path(X11_INCLUDE X11/Xlib.h)
tattlewick_need("Xlib" libx11-dev libX11-devel libx11
  "${X11_LIB}" "${X11_INCLUDE}")
find_library(XRANDR_LIB Xrandr)
find_path(XRANDR_INCLUDE X11/extensions/Xrandr.h)
tattlewick_need("XRandR" libxrandr-dev libXrandr-devel libxrandr
  "${XRANDR_LIB}" "${XRANDR_INCLUDE}")
find_package(PkgConfig)
tattlewick_need("pkg-config" pkg-config pkgconf-pkg-config pkgconf
  "${PKG_CONFIG_FOUND}")
if(PKG_CONFIG_FOUND)
  pkg_check_modules(SDL2_MIXER IMPORTED_TARGET SDL2_mixer)
endif()
tattlewick_need("SDL2_mixer" libsdl2-mixer-dev SDL2_mixer-devel sdl2_mixer
  "${SDL2_MIXER_FOUND}")
tattlewick_stop_if_missing()
# What the platform layer (platform/linux) calls besides GLUT: Xlib, XRandR, and dlopen for
# the sound library it quiets.
set(TATTLEWICK_PLATFORM_LIBS ${X11_LIB} ${XRANDR_LIB} ${CMAKE_DL_LIBS})
