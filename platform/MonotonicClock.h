#pragma once

#include <cstdint>

// The system's high-resolution clock that never goes back: the frame clock's counter and
// the frame pacer's deadlines. One file per platform gives it.

// Counter ticks per second; false where the system has no such counter.
bool monotonicFrequency(std::int64_t* ticksPerSecond);
// The counter now, in ticks of monotonicFrequency; false where there is none.
bool monotonicCounter(std::int64_t* ticks);
// The counter now in nanoseconds.
std::int64_t monotonicNanos();
