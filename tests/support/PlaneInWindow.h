#pragma once

#include "support/PlanePoint.h"
#include "support/Screenshot.h"

// Where the game draws its 800 by 600 plane in a window of any size: the largest 4:3
// rectangle centred in it, in window pixels from the top left. Worked out here on its
// own, not taken from the game, so that clicks aimed through it test the game's mapping.
struct PlaneInWindow {
    PlaneInWindow(int windowWidth, int windowHeight);

    // The window pixel where logical point (x, y) is drawn.
    WindowPoint at(float x, float y) const;
    WindowPoint at(const Placement& placement) const { return at(placement.x, placement.y); }
    // A point well inside the guess panel's row `row` of the column at columnX.
    WindowPoint row(float columnX, int row) const;
    // The plane's part of a screenshot of the window, scaled to 800 by 600 (nearest
    // pixel), so that regions of the plane are read as in a window of the plane's size.
    Screenshot planeOf(const Screenshot& window) const;

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
