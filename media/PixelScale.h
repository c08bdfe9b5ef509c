#pragma once

// Window pixels per logical unit, each way, as the view draws the plane now: what decides
// the version of each picture drawn (Texture::fit) and the size the letters are rendered
// at (Font::atlasFor). Both are 1 for the 800 by 600 plane in a window of its size.
struct PixelScale {
    float x = 1;
    float y = 1;
    // Whether eye coordinates are the plane's pixels, from its bottom left corner (the
    // view's orthographic projection): then text can put its letters on whole pixels.
    bool eyeInPixels = false;
};

// Set by the view whenever the plane's size in pixels changes; read by every draw.
extern PixelScale pixelScale;
