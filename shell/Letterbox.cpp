#include "shell/Letterbox.h"

#include <cstdint>

#include "shell/LogicalPlane.h"

Letterbox letterboxIn(int windowWidth, int windowHeight) {
    Letterbox box;
    // The width limits when the height it gives, truncated, fits: so a window of the
    // shape the game asks for (the width's height, truncated) is filled to its edges.
    const std::int64_t heightOfWidth =
        static_cast<std::int64_t>(windowWidth) * kPlaneHeight / kPlaneWidth;
    if (heightOfWidth <= windowHeight) {
        box.width = windowWidth;
        box.height = static_cast<int>(heightOfWidth);
    } else {
        box.height = windowHeight;
        box.width =
            static_cast<int>(static_cast<std::int64_t>(windowHeight) * kPlaneWidth / kPlaneHeight);
    }
    if (box.width < 1) box.width = 1;
    if (box.height < 1) box.height = 1;
    box.left = (windowWidth - box.width) / 2;
    box.top = (windowHeight - box.height) / 2;
    if (box.left < 0) box.left = 0;
    if (box.top < 0) box.top = 0;
    return box;
}
