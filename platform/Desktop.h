#pragma once

#include "shell/PixelSize.h"

// What the game asks of the desktop about its window, through the conventions that
// desktops and window managers share (freedesktop's window-manager hints on X).

// The part of the screen that the game window's picture may cover, in pixels: the screen
// less the desktop's panels (the whole screen where the window manager doesn't say), and
// less the frame the window manager puts around the window, once it has one. Works
// before the window exists.
PixelSize desktopWorkArea();

// How many of the screen's pixels the desktop gives one of a 96 dpi screen's: 1 on an
// ordinary screen, 2 where the desktop is set to 192 dpi (200 %). Read from the desktop's
// own setting (Xft.dpi in the X resources; the monitor's DPI on Windows; the page's
// devicePixelRatio in a browser); 1 where it says nothing. Works before the window exists.
double desktopScale();

// Whether the window manager holds the game window's size: maximised or fullscreen.
// Such a window is letterboxed as it is, never asked for another size.
bool windowSizeHeld();

// Puts the game window into the desktop's fullscreen state, or back to the size it had.
void toggleFullscreen();
