#pragma once

// A picture's size in pixels.
struct PictureSize {
    long width = 0;
    long height = 0;
};

// The size a width by height picture is uploaded at: unchanged when both sides are at
// most `largestSide`, else scaled down so the longer side is `largestSide`, the aspect
// kept (each side at least 1). With `powerOfTwo` (a GL without non-power-of-two
// textures), each side is then rounded down to a power of two.
PictureSize fitPicture(PictureSize picture, long largestSide, bool powerOfTwo);
