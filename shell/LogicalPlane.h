#pragma once

#include "shell/Point3.h"

// The plane everything is drawn and hit-tested on, whatever the window's size: logical
// units, origin at the window's centre, x right and y up. The window keeps its shape.
constexpr int kPlaneWidth = 800;
constexpr int kPlaneHeight = 600;

// A GLUT mouse position (pixels from the top left, y down) on the logical plane, z 0.
// Reads the active view's size.
Point3 windowToLogical(int x, int y);
