#pragma once

// The main loop's pace: one tick per frame of the display, at its refresh rate, with
// vsync asked of the driver where it offers it. Without vsync (a virtual display, a
// driver that ignores the request) the wait between ticks keeps the pace alone.

// Frames per second where the display does not tell its refresh rate.
constexpr int kDefaultFrameRate = 60;

// Asks for vsync and reads the display's refresh rate; main calls it once the window
// exists. Until then the loop ticks at kDefaultFrameRate.
void startFramePacing();

// Called first by the idle callback. Waits until the next tick's deadline, or until the
// window system has events for the game, whichever comes first. True when the tick is
// due: run it. False when events came first: the main loop handles them and then calls
// idle again, so input is answered at once and drawn at the next tick.
bool waitForFrameTick();

// Ticks per second now.
int frameRate();
