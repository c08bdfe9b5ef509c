#pragma once

#include "shell/LogicalPlane.h"
#include "shell/Point3.h"

// The window's size and projection: reshape maps the logical plane (LogicalPlane.h)
// onto the window, whose height it keeps at kPlaneHeight / kPlaneWidth of its width.
struct View {
    // Sizes in window pixels, as GLUT reports them. Ignores sizes below 1; a width below
    // kMinimumWidth is taken as kMinimumWidth.
    void reshape(int width, int height);

    // The narrowest window, in pixels: a fifth of the plane, 160 by 120.
    static constexpr int kMinimumWidth = kPlaneWidth / 5;

    // Only z takes part, as the modelview matrix's depth offset.
    Point3 position = {0, 0, 0};
    int width = kPlaneWidth;
    int height = kPlaneHeight;
    double aspect = 0;
    // Degrees, vertical; used in perspective mode only.
    double fieldOfView = 55;
    // 1: perspective; 0: orthographic, which is what the game uses.
    int perspective = 1;
};

// The view in use; null until main points it at the game's one View. Not owned.
extern View* activeView;
