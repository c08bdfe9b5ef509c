#pragma once

// The POSIX calls that the GL suites share with their Linux build and that MinGW-w64's C
// runtime lacks: the Windows build puts this header in front of each of their sources
// (WindowsSuites.cmake), so the suites stay one source for both systems. Paths such as
// /tmp/... name the folder on the current drive, which under Wine is the Linux one.
// M_PI and the other constants of POSIX's <math.h>, which MinGW-w64 gives strict C++ only
// when asked before the header's first inclusion.
#define _USE_MATH_DEFINES

#include <direct.h>
#include <errno.h>
#include <io.h>
#include <stdlib.h>
#include <string.h>

#include <string>

// Sets the variable in the C runtime's copy and in the process's own block, which SDL
// reads (msvcrt's _putenv writes both).
inline int setenv(const char* name, const char* value, int overwrite) {
    if (!overwrite && getenv(name)) return 0;
    const std::string entry = std::string(name) + "=" + value;
    return _putenv(entry.c_str()) == 0 ? 0 : -1;
}

// Makes a folder of a new name from a pattern ending in XXXXXX; null when it can't.
inline char* mkdtemp(char* pattern) {
    if (_mktemp_s(pattern, strlen(pattern) + 1) != 0) return nullptr;
    return _mkdir(pattern) == 0 ? pattern : nullptr;
}

// Windows has no named pipes in the file system: the tests that make one are left out
// of the Windows suites, and this fails as the call would on a system without them.
inline int mkfifo(const char*, int) {
    errno = ENOSYS;
    return -1;
}
