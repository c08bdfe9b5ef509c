#pragma once

// The main loop's pace: one tick per frame of the display, at its refresh rate, with
// vsync asked of the driver where it offers it. Without vsync (a virtual display, a
// driver that ignores the request) the wait between ticks keeps the pace alone.

// Frames per second where the display does not tell its refresh rate.
constexpr int kDefaultFrameRate = 60;

// Asks for vsync where the window system offers it; main calls it once the window
// exists, with its context current. The loop ticks at kDefaultFrameRate until
// followRefreshRate has read the display's rate.
void startFramePacing();

// From now on, ticks at the refresh rate of the monitor that shows most of the window,
// and follows it when the window moves to another monitor or a monitor's mode changes;
// kDefaultFrameRate where the window system does not tell a rate. Called once the first
// frame is shown: asking the window system takes time the first frame need not wait for.
void followRefreshRate();

// Called first by the idle callback. Waits until the next tick's deadline, or until the
// window system has events for the game, whichever comes first. True when the tick is
// due: run it. False when events came first: the main loop handles them and then calls
// idle again, so input is answered at once and drawn at the next tick.
bool waitForFrameTick();

// Seconds: the longest tick that is still an ordinary frame at the loop's pace now; the
// frame clock takes a longer one for a stall (FrameClock.h). Where the loop is paced at
// a rate, longestFrameAt that rate.
float longestOrdinaryFrame();

// Where the browser paces the loop on its animation frames (platform/web/), the longest of
// them that is an ordinary frame, in seconds: a longer one is a hidden tab or a stopped
// debugger.
constexpr float kLongestAnimationFrame = 0.25f;
