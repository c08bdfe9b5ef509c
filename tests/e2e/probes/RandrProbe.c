// A library preloaded (LD_PRELOAD) into the game that watches how it asks RandR for the
// monitors, and says on standard error what a player would wait for: a request that makes
// the X server probe every output again (slow on some monitors and docks), and any RandR
// request made before the first frame is shown. It also says the first request made
// after, so a test knows the probe was there to see.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#define EXPORT __attribute__((visibility("default")))

static int frameShown;
static int askedAfterFrame;

static void say(const char* what, const char* call) {
    char line[160];
    const int length = snprintf(line, sizeof line, "RandR probe: %s: %s\n", what, call);
    if (length > 0 && write(STDERR_FILENO, line, (size_t)length) < 0) return;
}

static void watch(const char* call, int probesOutputs) {
    if (probesOutputs) say("every output probed", call);
    if (!frameShown)
        say("asked before the first frame", call);
    else if (!askedAfterFrame) {
        askedAfterFrame = 1;
        say("asked after the first frame", call);
    }
}

// Defines `name` with the given parameters to note the call and then make RandR's own.
#define WATCH(name, probesOutputs, parameters, arguments)  \
    EXPORT void* name parameters {                         \
        typedef void* (*Function) parameters;              \
        watch(#name, probesOutputs);                       \
        Function real = (Function)dlsym(RTLD_NEXT, #name); \
        return real arguments;                             \
    }

// Display* and Window are a pointer and an XID; RandR's headers are not needed for them.
WATCH(XRRGetScreenInfo, 1, (void* display, unsigned long window), (display, window))
WATCH(XRRGetScreenResources, 1, (void* display, unsigned long window), (display, window))
WATCH(XRRGetScreenResourcesCurrent, 0, (void* display, unsigned long window), (display, window))

// The real glXSwapBuffers(Display*, GLXDrawable): the first frame is shown once it returns.
EXPORT void glXSwapBuffers(void* display, unsigned long drawable) {
    typedef void (*Function)(void*, unsigned long);
    Function real = (Function)dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (real) real(display, drawable);
    frameShown = 1;
}
