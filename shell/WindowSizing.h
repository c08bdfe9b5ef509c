#pragma once

#include "shell/PixelSize.h"

// The window sizes the game chooses for itself, all of the plane's 4:3 shape.

// The smallest: a fifth of the plane each way, 160 by 120. Below it the text is
// unreadable, and a height of 0 is one X refuses with an error.
constexpr PixelSize kSmallestWindow = {160, 120};

// The largest 4:3 size within `bounds`, but never below kSmallestWindow.
PixelSize largestPlaneShapeWithin(PixelSize bounds);

// The first window: the plane's own 800 by 600 times the desktop's scale (desktopScale(),
// 1 for a desktop of 96 dpi, 2 at 192) where that fits the work area (the screen less the
// desktop's panels), else the largest 4:3 size that does. A scale that is not a number,
// or not above 0, counts as 1.
PixelSize firstWindowSize(PixelSize workArea, double scale = 1);

// The 4:3 size to ask for once the window has become `now`: the height of the width,
// or, where that would not fit the work area, the largest 4:3 size that does.
PixelSize planeShapeFor(PixelSize now, PixelSize workArea);
