#include "shell/WindowSizing.h"

#include "shell/Letterbox.h"
#include "shell/LogicalPlane.h"

namespace {
bool fits(PixelSize size, PixelSize bounds) {
    return size.width <= bounds.width && size.height <= bounds.height;
}

// The height of the plane's shape at `width`, truncated; at least the smallest window.
PixelSize shapeOfWidth(int width) {
    if (width < kSmallestWindow.width) return kSmallestWindow;
    return {width, static_cast<int>(static_cast<long long>(width) * kPlaneHeight / kPlaneWidth)};
}
}  // namespace

PixelSize largestPlaneShapeWithin(PixelSize bounds) {
    const Letterbox box = letterboxIn(bounds.width, bounds.height);
    if (box.width < kSmallestWindow.width || box.height < kSmallestWindow.height)
        return kSmallestWindow;
    return {box.width, box.height};
}

PixelSize firstWindowSize(PixelSize workArea, double scale) {
    // Beyond this a scale is a desktop's mistake, not a screen: 8 is 768 dpi.
    constexpr double kLargestScale = 8;
    if (!(scale > 0)) scale = 1;
    if (scale > kLargestScale) scale = kLargestScale;
    const PixelSize plane = shapeOfWidth(static_cast<int>(kPlaneWidth * scale + 0.5));
    return fits(plane, workArea) ? plane : largestPlaneShapeWithin(workArea);
}

PixelSize planeShapeFor(PixelSize now, PixelSize workArea) {
    const PixelSize shape = shapeOfWidth(now.width);
    return fits(shape, workArea) ? shape : largestPlaneShapeWithin(workArea);
}
