#pragma once

// The frame time that screens read in their idle. The frame clock (FrameClock.h) sets
// both once per idle tick, before the screen's idle runs.

// Seconds between the previous idle tick and this one, at most kFrameDeltaCap.
extern float frameDelta;
// Whole seconds on the clock source's own time base; only differences mean anything.
extern int elapsedSeconds;

// Longest step, in seconds, that one frame may hand to the animations: a frame that
// comes late (a dragged window, a busy machine) moves the game on by this much only.
constexpr float kFrameDeltaCap = 0.03f;
