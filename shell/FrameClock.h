#pragma once

#include <cstdint>

// Seconds between the previous idle tick and this one, at most kFrameDeltaCap.
extern float frameDelta;
// Whole seconds on the clock source's own time base; only differences mean anything.
extern int elapsedSeconds;

// Longest step, in seconds, that one frame may hand to the animations.
constexpr float kFrameDeltaCap = 0.03f;

// Called by the idle callback once per tick, before the screen's idle.
void updateFrameClock();

// The clock's sources. By default the high-resolution counter is the system's monotonic
// clock in nanoseconds and the fallback is GLUT's elapsed milliseconds; tests replace them.
// A frequency query answering false means there is no counter: the fallback is used.
extern bool (*queryCounterFrequency)(std::int64_t* ticksPerSecond);
extern bool (*queryCounter)(std::int64_t* ticks);
extern int (*elapsedMillis)();
