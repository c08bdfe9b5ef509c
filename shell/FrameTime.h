#pragma once

// The frame time that screens read in their idle. The frame clock (FrameClock.h) sets
// it once per idle tick, before the screen's idle runs.

// Seconds of one step of the game, at most kFrameDeltaCap. A tick moves the game on by
// frameSteps steps of frameDelta each.
extern float frameDelta;
// Steps of frameDelta that this tick makes: 1, unless the display is so slow that one
// of its frames is longer than kFrameDeltaCap, so that the game keeps real time there
// too while no step is longer than any at 60 frames a second.
extern int frameSteps;
// Whole seconds on the clock source's own time base; only differences mean anything.
extern int elapsedSeconds;

// Longest step, in seconds, that the animations are moved on by at once. A tick that
// comes late (a dragged window, a busy machine, a picture loading) moves the game on by
// this much only.
constexpr float kFrameDeltaCap = 0.03f;
