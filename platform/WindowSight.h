#pragma once

// Whether the player can see the game's window at all. One file per platform gives it:
//  - Linux: the window unmapped (minimised, by most window managers) or in the window
//    manager's hidden state (_NET_WM_STATE_HIDDEN, minimised by one that keeps it mapped);
//  - Windows: the window minimised, or the session locked;
//  - a browser: the page hidden (another tab in front, the browser minimised, a phone's
//    screen locked) or frozen by the browser.
// A window only covered by another, or only without the focus, is still seen.

// From now on, calls `changed` with false each time the window goes out of the player's
// sight, and with true each time it comes back; never twice in a row with the same
// answer. The window is taken for seen until the first call. Calls come from the main
// loop's own event handling, between ticks. To be called once, when the window exists
// with its context current.
void followWindowSight(void (*changed)(bool seen));
