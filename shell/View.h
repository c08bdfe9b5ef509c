#pragma once

#include "shell/Letterbox.h"
#include "shell/LogicalPlane.h"
#include "shell/Point3.h"

// The window's size and projection: reshape maps the logical plane (LogicalPlane.h)
// onto the largest 4:3 rectangle centred in the window, whatever the window's shape.
// The window itself is left as it is: asking for another size is the shell's
// (ResizeAsker.h), and a window manager may refuse.
struct View {
    // Sizes in window pixels, as GLUT reports them. Ignores sizes below 1. Tells the
    // pictures and letters the plane's pixels per logical unit (media/PixelScale.h).
    void reshape(int width, int height);

    // Only z takes part, as the modelview matrix's depth offset.
    Point3 position = {0, 0, 0};
    // The window, in pixels, as last reshaped.
    int width = kPlaneWidth;
    int height = kPlaneHeight;
    // Where the plane is drawn in the window, and so where clicks are read.
    Letterbox plane = {0, 0, kPlaneWidth, kPlaneHeight};
    // The plane's width over its height, in pixels.
    double aspect = 0;
    // Degrees, vertical; used in perspective mode only.
    double fieldOfView = 55;
    // 1: perspective; 0: orthographic, which is what the game uses.
    int perspective = 1;
};

// The view in use; null until main points it at the game's one View. Not owned.
extern View* activeView;
