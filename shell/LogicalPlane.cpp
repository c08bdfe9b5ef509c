#include "shell/LogicalPlane.h"

#include "shell/View.h"

View* activeView = nullptr;

Point3 windowToLogical(int x, int y) {
    // Both axes use the width's factor: the window's height is kept in the plane's ratio.
    const float f = static_cast<float>(static_cast<double>(kPlaneWidth) / activeView->width);
    return Point3{x * f - kPlaneWidth / 2, kPlaneHeight / 2 - y * f, 0};
}
