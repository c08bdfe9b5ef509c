# CMake toolchain for 64-bit Windows, cross-built on Debian with MinGW-w64 (the posix
# threads variant, g++-mingw-w64-x86-64-posix: std::thread and std::mutex need it) and
# run under Wine. scripts/build-windows-libs.sh builds the static libraries with it, and
# the game's Windows build uses it too:
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake \
#     -DTATTLEWICK_WINDOWS_PREFIX="$(scripts/build-windows-libs.sh)"
# Libraries, headers, CMake packages and pkg-config modules are looked for only in
# MinGW-w64's own folder and in that prefix, never on the Linux host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TATTLEWICK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TATTLEWICK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TATTLEWICK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TATTLEWICK_MINGW_TRIPLE}-windres)

# The libraries' prefix: a cache variable, else the environment variable of that name.
# CMake reads this file again for each try_compile project, where only the variables
# named in CMAKE_TRY_COMPILE_PLATFORM_VARIABLES are passed on.
if(NOT TATTLEWICK_WINDOWS_PREFIX AND DEFINED ENV{TATTLEWICK_WINDOWS_PREFIX})
  set(TATTLEWICK_WINDOWS_PREFIX "$ENV{TATTLEWICK_WINDOWS_PREFIX}")
endif()
if(TATTLEWICK_WINDOWS_PREFIX)
  set(TATTLEWICK_WINDOWS_PREFIX "${TATTLEWICK_WINDOWS_PREFIX}" CACHE PATH
    "Prefix of the static Windows libraries (scripts/build-windows-libs.sh prints it)")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TATTLEWICK_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${TATTLEWICK_MINGW_TRIPLE})
# pkg-config reads only Windows modules: with PKG_CONFIG_PATH alone it would go on to
# the host's and hand Linux flags to the Windows link.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/${TATTLEWICK_MINGW_TRIPLE}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
if(TATTLEWICK_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${TATTLEWICK_WINDOWS_PREFIX}")
  # Config-mode packages (SDL2Config.cmake, GTestConfig.cmake) are searched for below
  # the prefixes in CMAKE_PREFIX_PATH; this one is already inside a root, so it is
  # searched as it is.
  list(APPEND CMAKE_PREFIX_PATH "${TATTLEWICK_WINDOWS_PREFIX}")
  set(ENV{PKG_CONFIG_LIBDIR} "${TATTLEWICK_WINDOWS_PREFIX}/lib/pkgconfig:$ENV{PKG_CONFIG_LIBDIR}")
endif()
# Programs (nasm, wine, pkg-config) are the host's; everything linked is Windows'.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest and add_test run each test program through Wine.
find_program(TATTLEWICK_WINE wine)
if(TATTLEWICK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TATTLEWICK_WINE})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()

# libgcc, libstdc++ and winpthread go into each program, so that it imports only
# Windows' own DLLs and runs from a folder with nothing beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
