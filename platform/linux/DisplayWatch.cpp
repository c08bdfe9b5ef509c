#include "platform/desktop/DisplayWatch.h"

#include <GL/glx.h>
#include <poll.h>

#include <ctime>

#include "platform/linux/MonitorWatch.h"

namespace {
constexpr std::int64_t kNanosPerSecond = 1000000000;
MonitorWatch monitor;
}  // namespace

bool watchDisplay() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    return display && window && monitor.start(DisplayString(display), window);
}

int displayRefreshRate() { return monitor.refreshRate(); }

bool displayChanged() { return monitor.takeNotices(); }

bool waitForWindowEvents(std::int64_t nanos) {
    Display* display = glXGetCurrentDisplay();
    // Events already read off the connection (a round trip while drawing reads them)
    // would not wake the poll below.
    if (display && XEventsQueued(display, QueuedAfterFlush) > 0) return true;
    const timespec timeout{static_cast<time_t>(nanos / kNanosPerSecond),
                           static_cast<long>(nanos % kNanosPerSecond)};
    // GLUT's connection, then the monitor watch's; a missing one is skipped by poll.
    pollfd connections[] = {{display ? ConnectionNumber(display) : -1, POLLIN, 0},
                            {monitor.fileDescriptor(), POLLIN, 0}};
    // Returns early for events and for signals; SignalExit's check then runs next idle.
    ppoll(connections, 2, &timeout, nullptr);
    // GLUT's events are GLUT's to read; only the monitor's news stops the wait here.
    return connections[1].revents & POLLIN;
}
