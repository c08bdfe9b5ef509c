#pragma once

// Where the logical plane sits in a window of any shape: the largest rectangle of the
// plane's shape (4:3) centred in it, in window pixels from the top left corner, y down.
// What lies around it is bars, drawn in a flat colour and deaf to clicks.
struct Letterbox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // Whether window pixel (x, y) lies on the plane rather than on a bar.
    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

// The plane's rectangle in a window of windowWidth by windowHeight pixels. The side that
// limits it fills the window; the other is truncated to whole pixels, and the spare
// pixels are split between the two bars (the odd one to the right or bottom). A window
// whose height is its width's 3/4, truncated, has no bars. Never smaller than one pixel
// each way, so a window squeezed to nothing still has a plane.
Letterbox letterboxIn(int windowWidth, int windowHeight);
