#pragma once

#include <cstdint>

// The window system's side of the frame pacing (platform/FramePacing.h): the refresh rate of
// the monitor that shows most of the game's window, and a wait that ends early when the
// window system has something for the game. One file per platform gives it.

// Starts following the window's monitor and its mode; needs the window's context
// current. False where the window system tells no rates: nothing is followed then.
bool watchDisplay();
// Hz of the monitor that shows most of the window; 0 where its mode does not tell.
int displayRefreshRate();
// Takes what the window system said since the last call. True when the rate may have
// changed: the window moved to another monitor, or a monitor's mode changed.
bool displayChanged();
// Waits at most `nanos`, or less when input for the game or news of the display comes
// first. True when the main loop should handle what came before anything else: input
// that was already waiting, or news of the display. False otherwise, input that came
// during the wait included: whether the tick is due then decides.
bool waitForWindowEvents(std::int64_t nanos);
