/*
 * Pairs a width and a height in pixels, equal only when both sides match.
 */
#pragma once

// A size in screen pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize& other) const {
        return width == other.width && height == other.height;
    }
    bool operator!=(const PixelSize& other) const { return !(*this == other); }
};
