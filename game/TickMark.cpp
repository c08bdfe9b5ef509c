#include "game/TickMark.h"

#include <cmath>

namespace {
// The picked rows' blue: red, green, blue, alpha.
const float kTickColour[4] = {0, 0, 1, 1};
constexpr float kThickness = 4;
// The tick's corner, from a row's top left corner: left of the hit box (10 units left of
// the text), on the letters' baseline.
constexpr float kCornerX = -21;
constexpr float kCornerY = -38;

// A bar from (x0, y0) to (x1, y1).
void placeBar(Sprite& bar, float x0, float y0, float x1, float y1) {
    const float pi = 3.14159265f;
    bar.setColour(kTickColour);
    bar.x = (x0 + x1) / 2;
    bar.y = (y0 + y1) / 2;
    bar.z = 0;
    bar.scaleX = std::hypot(x1 - x0, y1 - y0) + kThickness / 2;
    bar.scaleY = kThickness;
    bar.scaleZ = 1;
    bar.rotation = std::atan2(y1 - y0, x1 - x0) * 180 / pi;
}
}  // namespace

void TickMark::beside(float x, float y) {
    const float cx = x + kCornerX;
    const float cy = y + kCornerY;
    placeBar(shortBar, cx - 6, cy + 7, cx, cy);
    placeBar(longBar, cx, cy, cx + 10, cy + 16);
    shown = true;
}

void TickMark::draw() {
    if (!shown) return;
    shortBar.draw();
    longBar.draw();
}
