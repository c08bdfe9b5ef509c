#pragma once

// The main loop's pace. On a desktop, one tick per frame of the display, at its refresh
// rate, with vsync asked of the driver where it offers it (platform/desktop/DisplayPacing.h);
// without vsync (a virtual display, a driver that ignores the request) the wait between
// ticks keeps the pace alone. In a browser, the page's animation frames.

// Frames per second where the display does not tell its refresh rate.
constexpr int kDefaultFrameRate = 60;

// Seconds: the longest tick that is still an ordinary frame at the loop's pace now; the
// frame clock takes a longer one for a stall (FrameClock.h). Where the loop is paced at
// a rate, longestFrameAt that rate.
float longestOrdinaryFrame();

// Where the browser paces the loop on its animation frames (platform/web/), the longest of
// them that is an ordinary frame, in seconds: a longer one is a hidden tab or a stopped
// debugger.
constexpr float kLongestAnimationFrame = 0.25f;
