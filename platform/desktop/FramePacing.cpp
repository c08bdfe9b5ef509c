#include "platform/FramePacing.h"

#include <cstdint>

#include "platform/MonotonicClock.h"
#include "platform/desktop/DisplayPacing.h"
#include "platform/desktop/DisplayWatch.h"
#include "platform/desktop/SwapControl.h"
#include "shell/FrameClock.h"
#include "shell/FramePacer.h"

namespace {

constexpr std::int64_t kNanosPerSecond = 1000000000;
// Refresh rates outside this range are taken for a display that does not know its own.
constexpr int kSlowestRate = 24;
constexpr int kFastestRate = 360;

int rate = kDefaultFrameRate;
FramePacer pacer(kNanosPerSecond / kDefaultFrameRate);

// Paces the loop at `hz`, or at kDefaultFrameRate where that is no rate a display has.
void setRate(int hz) {
    const int accepted = hz >= kSlowestRate && hz <= kFastestRate ? hz : kDefaultFrameRate;
    if (accepted == rate) return;
    rate = accepted;
    pacer.setPeriod(kNanosPerSecond / rate);
}

}  // namespace

void startFramePacing() {
    probeSwapControl();
    requestVsync();
}

void followRefreshRate() {
    if (watchDisplay()) setRate(displayRefreshRate());
}

bool waitForFrameTick() {
    // A new rate starts its schedule at once: the tick below is due.
    if (displayChanged()) setRate(displayRefreshRate());
    const std::int64_t now = monotonicNanos();
    if (pacer.tickDue(now)) return true;
    if (waitForWindowEvents(pacer.timeToDeadline(now))) return false;
    return pacer.tickDue(monotonicNanos());
}

float longestOrdinaryFrame() { return longestFrameAt(rate); }
