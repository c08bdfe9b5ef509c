#include "platform/MonotonicClock.h"

#include <windows.h>

namespace {
constexpr std::int64_t kNanosPerSecond = 1000000000;
}  // namespace

// The performance counter: never goes back, and its frequency is fixed at boot.
bool monotonicFrequency(std::int64_t* ticksPerSecond) {
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0) return false;
    *ticksPerSecond = frequency.QuadPart;
    return true;
}

bool monotonicCounter(std::int64_t* ticks) {
    LARGE_INTEGER counter;
    if (!QueryPerformanceCounter(&counter)) return false;
    *ticks = counter.QuadPart;
    return true;
}

std::int64_t monotonicNanos() {
    static std::int64_t frequency = 0;
    if (frequency == 0 && !monotonicFrequency(&frequency)) return 0;
    std::int64_t ticks = 0;
    monotonicCounter(&ticks);
    // Whole seconds first: ticks times 10^9 would overflow after some weeks of uptime.
    return ticks / frequency * kNanosPerSecond + ticks % frequency * kNanosPerSecond / frequency;
}
