#pragma once

#include "shell/Point3.h"

// The plane everything is drawn and hit-tested on, whatever the window's size: logical
// units, origin at the plane's centre, x right and y up. The plane keeps its 4:3 shape
// and sits letterboxed in the window (Letterbox.h).
constexpr int kPlaneWidth = 800;
constexpr int kPlaneHeight = 600;

// A GLUT mouse position (pixels from the top left of the window, y down) on the logical
// plane, z 0, through the active view's letterbox: the one mapping for clicks and
// motion alike. A point on a bar maps outside the plane's -400..400 by -300..300.
Point3 windowToLogical(int x, int y);

// Whether a GLUT mouse position lies on the plane rather than on a bar around it.
bool onPlane(int x, int y);
