#pragma once

#include "shell/Settings.h"

// The game window's part of the player's settings (shell/Settings.h). One file per
// platform gives it: on a desktop the window's size, place and fullscreen; in a browser,
// whose canvas the page sizes, only whether the page is fullscreen, which is kept but
// never restored, as a browser goes fullscreen only in answer to the player's gesture.

// Before glutCreateWindow: the first window's size, and its place, from `settings` where
// the window fits the work area of a monitor that is there now; else the size of
// firstWindowSize (shell/WindowSizing.h) where the system puts it.
void initFirstWindow(const Settings& settings);

// Notes in `settings` what the window is now: fullscreen or not, and on a desktop its
// place, unless the window manager holds its size (maximised or fullscreen), where the
// place it had before stays.
void readWindowSettings(Settings* settings);
