/*
 * Maps the game's logical plane, centred at (0, 0) with y up, to pixels of a window of any size,
 * and maps screenshots back. The constructor works out the centred rectangle that the other
 * methods rely on.
 */
#include "support/PlaneInWindow.h"

#include <algorithm>
#include <vector>

PlaneInWindow::PlaneInWindow(int windowWidth, int windowHeight) {
    const double scale = std::min(windowWidth / static_cast<double>(kPlaneWidth),
                                  windowHeight / static_cast<double>(kPlaneHeight));
    // The small addition keeps a product that falls just under a whole number from losing a pixel.
    // A 1000 by 600 window has scale 1, so width is 800 and left is 100.
    width = static_cast<int>(kPlaneWidth * scale + 0.001);
    height = static_cast<int>(kPlaneHeight * scale + 0.001);
    left = (windowWidth - width) / 2;
    top = (windowHeight - height) / 2;
}

WindowPoint PlaneInWindow::at(float x, float y) const {
    return {left + static_cast<int>((x + kPlaneWidth / 2) * width / kPlaneWidth),
            top + static_cast<int>((kPlaneHeight / 2 - y) * height / kPlaneHeight)};
}

WindowPoint PlaneInWindow::row(float columnX, int rowIndex) const {
    // panelRowPoint answers in pixels of a plane-sized window, so the point is turned back into
    // logical units before at() scales it.
    const WindowPoint p = panelRowPoint(columnX, rowIndex);
    return at(static_cast<float>(p.x - kPlaneWidth / 2),
              static_cast<float>(kPlaneHeight / 2 - p.y));
}

Screenshot PlaneInWindow::planeOf(const Screenshot& window) const {
    if (window.empty()) return Screenshot();
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<size_t>(kPlaneWidth) * kPlaneHeight * 3);
    for (int y = 0; y < kPlaneHeight; ++y)
        for (int x = 0; x < kPlaneWidth; ++x) {
            // In a 1600 by 1200 window, plane pixel (1, 1) reads window pixel (2, 2); side bars
            // are skipped through left and top.
            const Rgb c =
                window.pixel(left + x * width / kPlaneWidth, top + y * height / kPlaneHeight);
            rgb.insert(rgb.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                   static_cast<unsigned char>(c.b)});
        }
    return Screenshot(kPlaneWidth, kPlaneHeight, std::move(rgb));
}
