#pragma once

#include "shell/Point3.h"

// The window's size and projection. Everything is drawn and hit-tested on a logical
// 800 by 600 plane, origin at the window's centre, x right and y up; reshape maps that
// plane onto the window, whose height it keeps at three quarters of its width.
struct View {
    // Sizes in window pixels, as GLUT reports them. Ignores sizes below 1.
    void reshape(int width, int height);

    // Only z takes part, as the modelview matrix's depth offset.
    Point3 position = {0, 0, 0};
    int width = 800;
    int height = 600;
    double aspect = 0;
    // Degrees, vertical; used in perspective mode only.
    double fieldOfView = 55;
    // 1: perspective; 0: orthographic, which is what the game uses.
    int perspective = 1;
};

// The view in use; null until main points it at the game's one View.
extern View* activeView;

// A GLUT mouse position (pixels from the top left, y down) on the logical plane, z 0.
Point3 windowToLogical(int x, int y);

// Swap control (vsync) through GLX. Recorded for completeness; nothing sets an interval.
extern bool swapControlSupported;
using SwapIntervalFn = void (*)(void* display, unsigned long drawable, int interval);
extern SwapIntervalFn glxSwapIntervalEXT;
void probeSwapControl();

void setFaceCulling(bool enabled);
void setDepthTest(bool enabled, bool alphaTest);
// The render state main sets once before the main loop: grey clear colour, no
// culling, no depth test, a cleared frame.
void setFixedRenderState();
