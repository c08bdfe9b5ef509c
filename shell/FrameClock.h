#pragma once

#include <cstdint>

#include "shell/FrameTime.h"

// Called by the idle callback once per tick, before the screen's idle: sets frameDelta,
// frameSteps and elapsedSeconds. longestFrame: seconds, the longest tick that is still an
// ordinary frame at the loop's pace (FramePacing.h's longestOrdinaryFrame). An ordinary
// frame moves the game on by all of its time, in steps of at most kFrameDeltaCap; a
// longer tick is a stall and moves it on by kFrameDeltaCap.
void updateFrameClock(float longestFrame);
// A rate would be taken for seconds: longestFrameAt(rate) turns it into them.
void updateFrameClock(int) = delete;

// The game's time stands still from holdFrameClock to releaseFrameClock: the tick after the
// release measures the time from the last tick before the hold to the hold, plus the time
// since the release, and nothing of the time between. Called when the game stops for a
// pause and when it goes on; a release without a hold does nothing.
void holdFrameClock();
void releaseFrameClock();

// Seconds: the longest ordinary frame of a loop paced at frameRate ticks per second, a
// tick at most half a period late.
float longestFrameAt(int frameRate);

// The clock's sources. By default the high-resolution counter is the system's monotonic
// clock (platform/MonotonicClock.h) and the fallback is GLUT's elapsed milliseconds. They
// are plain function pointers so that another source can stand in for either. A
// frequency query answering false means there is no counter: the fallback is used.
extern bool (*queryCounterFrequency)(std::int64_t* ticksPerSecond);
extern bool (*queryCounter)(std::int64_t* ticks);
extern int (*elapsedMillis)();
