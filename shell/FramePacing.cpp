#include "shell/FramePacing.h"

#include <GL/glx.h>
#include <poll.h>

#include <cstdint>
#include <ctime>

#include "shell/FramePacer.h"
#include "shell/MonitorWatch.h"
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

MonitorWatch monitor;

// Paces the loop at `hz`, or at kDefaultFrameRate where that is no rate a display has.
void setRate(int hz) {
    const int accepted = hz >= kSlowestRate && hz <= kFastestRate ? hz : kDefaultFrameRate;
    if (accepted == rate) return;
    rate = accepted;
    pacer.setPeriod(kNanosPerSecond / rate);
}

}  // namespace

void startFramePacing() {
    if (glXGetCurrentDisplay()) requestVsync();
}

void followRefreshRate() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window || !monitor.start(DisplayString(display), window)) return;
    setRate(monitor.refreshRate());
}

bool waitForFrameTick() {
    // A new rate starts its schedule at once: the tick below is due.
    if (monitor.takeNotices()) setRate(monitor.refreshRate());
    std::int64_t now = monotonicNanos();
    if (pacer.tickDue(now)) return true;
    Display* display = glXGetCurrentDisplay();
    // Events already read off the connection (a round trip while drawing reads them)
    // would not wake the poll below.
    if (display && XEventsQueued(display, QueuedAfterFlush) > 0) return false;
    const std::int64_t wait = pacer.timeToDeadline(now);
    const timespec timeout{static_cast<time_t>(wait / kNanosPerSecond),
                           static_cast<long>(wait % kNanosPerSecond)};
    // GLUT's connection, then the monitor watch's; a missing one is skipped by poll.
    pollfd connections[] = {{display ? ConnectionNumber(display) : -1, POLLIN, 0},
                            {monitor.fileDescriptor(), POLLIN, 0}};
    // Returns early for events and for signals; SignalExit's check then runs next idle.
    ppoll(connections, 2, &timeout, nullptr);
    if (connections[1].revents & POLLIN) return false;
    now = monotonicNanos();
    return pacer.tickDue(now);
}

int frameRate() { return rate; }
