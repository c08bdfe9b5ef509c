#pragma once

#include <string>
#include <vector>

#include "support/Rgb.h"

// The pixels of a window at one moment, as the X server holds them.
class Screenshot {
public:
    Screenshot() = default;
    // `rgb` holds width * height * 3 bytes, top row first.
    Screenshot(int width, int height, std::vector<unsigned char> rgb);

    int width() const { return width_; }
    int height() const { return height_; }
    // True when the window could not be read (gone, or not yet shown).
    bool empty() const { return rgb_.empty(); }

    // Window pixel (x, y) from the top left corner, y down, as X and GLUT count them.
    Rgb pixel(int x, int y) const;
    Rgb centre() const { return pixel(width_ / 2, height_ / 2); }
    // True when every pixel is within `tolerance` of `colour`.
    bool allCloseTo(Rgb colour, int tolerance) const;

    // Writes the picture to `path` (PNG when it ends in .png).
    bool save(const std::string& path) const;
    // A PNG or JPEG file as a screenshot; empty when it can't be read.
    static Screenshot read(const std::string& path);

    // The `width` by `height` pixels whose top left is (x, y); empty where that reaches
    // past the picture.
    Screenshot part(int x, int y, int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> rgb_;
};

// Peak signal-to-noise ratio of one picture against another of the same size, in dB over
// all three channels; 100 for equal pictures, 0 for different sizes.
double psnr(const Screenshot& a, const Screenshot& b);
