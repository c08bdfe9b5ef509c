/*
 * Reads the system's monotonic clock in nanoseconds, so one counter tick is one nanosecond and
 * setting the wall clock doesn't move it.
 */
#include "platform/MonotonicClock.h"

#include <ctime>

namespace {
constexpr std::int64_t kNanosPerSecond = 1000000000;
}  // namespace

bool monotonicFrequency(std::int64_t* ticksPerSecond) {
    *ticksPerSecond = kNanosPerSecond;
    return true;
}

bool monotonicCounter(std::int64_t* ticks) {
    *ticks = monotonicNanos();
    return true;
}

std::int64_t monotonicNanos() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 3 s and 5 ns give 3000000005.
    return static_cast<std::int64_t>(now.tv_sec) * kNanosPerSecond + now.tv_nsec;
}
