#include "shell/LogicalPlane.h"

#include "shell/View.h"

View* activeView = nullptr;

Point3 windowToLogical(int x, int y) {
    const Letterbox& plane = activeView->plane;
    // Each axis by its own factor, as the view scales them: the plane's truncated side
    // may be a fraction of a pixel short of the exact shape.
    const float fx = static_cast<float>(static_cast<double>(kPlaneWidth) / plane.width);
    const float fy = static_cast<float>(static_cast<double>(kPlaneHeight) / plane.height);
    return Point3{(x - plane.left) * fx - kPlaneWidth / 2, kPlaneHeight / 2 - (y - plane.top) * fy,
                  0};
}

bool onPlane(int x, int y) { return activeView->plane.contains(x, y); }
