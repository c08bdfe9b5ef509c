#include "shell/FramePacing.h"

#include <GL/glx.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>

#include <cstdint>
#include <ctime>

#include "shell/FramePacer.h"
#include "shell/RenderState.h"

namespace {

constexpr std::int64_t kNanosPerSecond = 1000000000;
// Refresh rates outside this range are taken for a display that does not know its own.
constexpr int kSlowestRate = 24;
constexpr int kFastestRate = 360;

int rate = kDefaultFrameRate;
FramePacer pacer(kNanosPerSecond / kDefaultFrameRate);

std::int64_t monotonicNanos() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * kNanosPerSecond + now.tv_nsec;
}

// The refresh rate XRandR reports for the screen the window is on; 0 when it can't say.
int refreshRate(Display* display) {
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) return 0;
    XRRScreenConfiguration* config = XRRGetScreenInfo(display, DefaultRootWindow(display));
    if (!config) return 0;
    const int hz = XRRConfigCurrentRate(config);
    XRRFreeScreenConfigInfo(config);
    return hz;
}

}  // namespace

void startFramePacing() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    requestVsync();
    const int hz = refreshRate(display);
    rate = hz >= kSlowestRate && hz <= kFastestRate ? hz : kDefaultFrameRate;
    pacer.setPeriod(kNanosPerSecond / rate);
}

bool waitForFrameTick() {
    std::int64_t now = monotonicNanos();
    if (pacer.tickDue(now)) return true;
    Display* display = glXGetCurrentDisplay();
    // Events already read off the connection (a round trip while drawing reads them)
    // would not wake the poll below.
    if (display && XEventsQueued(display, QueuedAfterFlush) > 0) return false;
    const std::int64_t wait = pacer.timeToDeadline(now);
    const timespec timeout{static_cast<time_t>(wait / kNanosPerSecond),
                           static_cast<long>(wait % kNanosPerSecond)};
    pollfd connection{display ? ConnectionNumber(display) : -1, POLLIN, 0};
    // Returns early for events and for signals; SignalExit's check then runs next idle.
    ppoll(&connection, display ? 1 : 0, &timeout, nullptr);
    now = monotonicNanos();
    return pacer.tickDue(now);
}

int frameRate() { return rate; }
