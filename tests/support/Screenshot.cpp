/*
 * Keeps a picture as tightly packed RGB bytes and reads, crops, saves and compares it. Pixel reads
 * in the comparisons go through pixel(), which holds the bounds check and the index arithmetic.
 * Failures come back as values: an empty Screenshot from read and part, false from save and
 * allCloseTo.
 */
#include "support/Screenshot.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

#include "support/ImageFile.h"

Screenshot::Screenshot(int width, int height, std::vector<unsigned char> rgb)
    : width_(width), height_(height), rgb_(std::move(rgb)) {}

Rgb Screenshot::pixel(int x, int y) const {
    // Channels of -1 can't occur in a stored picture, so they mark a point outside it; centre() of
    // an empty picture gives them too.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgb{-1, -1, -1};
    // In a picture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
    const unsigned char* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    return Rgb{p[0], p[1], p[2]};
}

bool Screenshot::allCloseTo(Rgb colour, int tolerance) const {
    // Without this the loops would find no mismatch in an empty picture and answer true.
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

Screenshot Screenshot::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    if (!decodeRgbPicture(file, width, height, rgb)) return Screenshot();
    return Screenshot(width, height, std::move(rgb));
}

Screenshot Screenshot::part(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_)
        return Screenshot();
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<size_t>(width) * height * 3);
    for (int row = y; row < y + height; ++row) {
        // Rows of the part aren't adjacent in the source, so each is copied by itself: width * 3
        // bytes from its own start.
        const auto start = rgb_.begin() + (static_cast<std::ptrdiff_t>(row) * width_ + x) * 3;
        rgb.insert(rgb.end(), start, start + width * 3);
    }
    return Screenshot(width, height, std::move(rgb));
}

double psnr(const Screenshot& a, const Screenshot& b) {
    if (a.empty() || a.width() != b.width() || a.height() != b.height()) return 0;
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgb p = a.pixel(x, y), q = b.pixel(x, y);
            squares +=
                (p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b);
        }
    const double mean = squares / (3.0 * a.width() * a.height());
    // Equal pictures would divide by zero, hence the fixed 100. A difference of 1 in every channel
    // gives a mean of 1 and about 48.1 dB.
    return mean == 0 ? 100 : 10 * std::log10(255.0 * 255.0 / mean);
}
