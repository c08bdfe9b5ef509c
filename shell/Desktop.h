#pragma once

#include "shell/PixelSize.h"

// What the game asks of the desktop about its window, through the conventions that
// desktops and window managers share (freedesktop's window-manager hints on X).

// The part of the screen that the game window's picture may cover, in pixels: the screen
// less the desktop's panels (the whole screen where the window manager doesn't say), and
// less the frame the window manager puts around the window, once it has one. Works
// before the window exists.
PixelSize desktopWorkArea();

// Whether the window manager holds the game window's size: maximised or fullscreen.
// Such a window is letterboxed as it is, never asked for another size.
bool windowSizeHeld();

// Puts the game window into the desktop's fullscreen state, or back to the size it had.
void toggleFullscreen();
