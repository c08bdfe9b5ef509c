#include "support/Screenshot.h"

#include <utility>

#include "support/ImageFile.h"

Screenshot::Screenshot(int width, int height, std::vector<unsigned char> rgb)
    : width_(width), height_(height), rgb_(std::move(rgb)) {}

Rgb Screenshot::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgb{-1, -1, -1};
    const unsigned char* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    return Rgb{p[0], p[1], p[2]};
}

bool Screenshot::allCloseTo(Rgb colour, int tolerance) const {
    if (empty()) return false;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (!closeTo(pixel(x, y), colour, tolerance)) return false;
    return true;
}

bool Screenshot::save(const std::string& path) const {
    if (empty()) return false;
    return saveRgbImage(path, width_, height_, rgb_.data());
}
