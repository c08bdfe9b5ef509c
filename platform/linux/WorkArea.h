#pragma once

#include <X11/Xlib.h>

#include "platform/linux/Monitors.h"

// The desktop's work area on one monitor, for the first window and for a remembered
// place (platform/linux/Desktop.cpp gives them).

// The work area of the monitor that shows most of `window`, the primary one for an empty
// rectangle: _NET_WORKAREA, which spans every monitor, within that monitor.
ScreenRect workAreaAround(Display* display, ScreenRect window);

// `window`'s picture on the screen, the window manager's frame left out; empty when it
// can't be read.
ScreenRect placeOf(Display* display, Window window);

// Where glutInitWindowPosition would put `window` again: the top left corner of the frame
// the window manager put around it (of its picture where it has none), and its picture's
// size. Empty when it can't be read.
ScreenRect framedPlaceOf(Display* display, Window window);
