// A library preloaded (LD_PRELOAD) into the game that watches the GL calls which make,
// use or delete GL objects, and says on standard error each one made while no GL context
// is current: before the window opens, or after it closed. GL's dispatch on Linux drops
// such a call quietly; other systems' GL need not, so the game must make none.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#define EXPORT __attribute__((visibility("default")))

typedef void* (*CurrentContextFunction)(void);

static void checkContext(const char* call) {
    CurrentContextFunction current =
        (CurrentContextFunction)dlsym(RTLD_DEFAULT, "glXGetCurrentContext");
    if (current && current()) return;
    char line[128];
    const int length = snprintf(line, sizeof line, "GL call without a current context: %s\n", call);
    if (length > 0 && write(STDERR_FILENO, line, (size_t)length) < 0) return;
}

// Defines `name` with the given parameters to check the context and then call GL's own.
#define WATCH(result, name, parameters, arguments)                       \
    EXPORT result name parameters {                                      \
        typedef result(*Function) parameters;                           \
        checkContext(#name);                                             \
        Function real = (Function)dlsym(RTLD_NEXT, #name);               \
        return real arguments;                                           \
    }

WATCH(unsigned, glGenLists, (int range), (range))
WATCH(void, glNewList, (unsigned list, unsigned mode), (list, mode))
WATCH(void, glCallList, (unsigned list), (list))
WATCH(void, glDeleteLists, (unsigned list, int range), (list, range))
WATCH(void, glGenTextures, (int count, unsigned* names), (count, names))
WATCH(void, glDeleteTextures, (int count, const unsigned* names), (count, names))
WATCH(void, glBindTexture, (unsigned target, unsigned name), (target, name))
WATCH(void, glGetIntegerv, (unsigned what, int* values), (what, values))
