#include "platform/MonotonicClock.h"

#include <emscripten.h>

namespace {
constexpr std::int64_t kNanosPerSecond = 1000000000;
constexpr double kNanosPerMilli = 1e6;
}  // namespace

// The page's performance.now(): milliseconds since the page opened, never going back,
// with the browser's own coarsening (a few microseconds to a millisecond).
bool monotonicFrequency(std::int64_t* ticksPerSecond) {
    *ticksPerSecond = kNanosPerSecond;
    return true;
}

bool monotonicCounter(std::int64_t* ticks) {
    *ticks = monotonicNanos();
    return true;
}

std::int64_t monotonicNanos() {
    return static_cast<std::int64_t>(emscripten_get_now() * kNanosPerMilli);
}
