#pragma once

#include <cstdint>

#include "shell/FrameTime.h"

// Called by the idle callback once per tick, before the screen's idle: sets frameDelta
// and elapsedSeconds.
void updateFrameClock();

// The clock's sources. By default the high-resolution counter is the system's monotonic
// clock in nanoseconds and the fallback is GLUT's elapsed milliseconds. They are plain
// function pointers so that another source can stand in for either. A frequency query
// answering false means there is no counter: the fallback is used.
extern bool (*queryCounterFrequency)(std::int64_t* ticksPerSecond);
extern bool (*queryCounter)(std::int64_t* ticks);
extern int (*elapsedMillis)();
