#pragma once

#include "game/Layout.h"
#include "shell/LogicalPlane.h"

// Window pixels (from the top left, y down) of logical points, in a window of the
// plane's size, as the game opens it. Clicks aim where the layout puts things.
inline int windowX(float x) { return static_cast<int>(x + kPlaneWidth / 2); }
inline int windowY(float y) { return static_cast<int>(kPlaneHeight / 2 - y); }

struct WindowPoint {
    int x, y;
};

inline WindowPoint windowPoint(float x, float y) { return {windowX(x), windowY(y)}; }
// The centre of a picture as the layout places it.
inline WindowPoint windowPoint(const Placement& placement) {
    return windowPoint(placement.x, placement.y);
}
// A point well inside the guess panel's row `row` of the column whose left edge is
// columnX (kLikerColumnX or kLikedColumnX): 50 units in, one row height down.
inline WindowPoint panelRowPoint(float columnX, int row) {
    return windowPoint(columnX + 50, kFirstRowY - kRowStep * row - kRowSize);
}
