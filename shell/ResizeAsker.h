#pragma once

#include "shell/PixelSize.h"

// Decides when the game asks the window system to give its window the plane's 4:3
// shape again. It asks at most once for each size the window is given by someone else
// (the player dragging a border, a tiling layout), and takes whatever answer comes:
// a window manager that refuses the shape (tiling ones do) must not be asked again and
// again, each refusal answered by a new request. The view letterboxes any shape, so a
// refused request costs nothing but the bars.
class ResizeAsker {
public:
    // The window has become `now` pixels. True, with the size to ask for in `ask`, when
    // the game should ask. `held` is true while the window manager holds the window's
    // size (maximised or fullscreen): then nothing is asked. `workArea` bounds what is
    // asked (WindowSizing.h).
    bool reshaped(PixelSize now, PixelSize workArea, bool held, PixelSize* ask);

private:
    // Whether the last request is still unanswered: the next size is the answer.
    bool awaitingAnswer = false;
    // The size the window had when the game last asked; a window manager that puts the
    // window back to it has refused, and is not asked again.
    PixelSize askedFrom;
};
