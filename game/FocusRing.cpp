/*
 * Draws a focus mark out of stretched quads: four bars make a ring, one makes a line. around() and
 * under() place the bars and set barCount, which draw() reads, so the latest call decides the
 * shape and hide() just sets the count to zero.
 */
#include "game/FocusRing.h"

namespace {
// The dark plum of the pictures' outlines: red, green, blue, alpha.
const float kRingColour[4] = {0.17f, 0.11f, 0.23f, 1};

void placeBar(Sprite& bar, float left, float right, float bottom, float top) {
    bar.setColour(kRingColour);
    bar.x = (left + right) / 2;
    bar.y = (bottom + top) / 2;
    bar.z = 0;
    bar.scaleX = right - left;
    bar.scaleY = top - bottom;
    bar.scaleZ = 1;
}
}  // namespace

void FocusRing::around(float left, float right, float bottom, float top) {
    const float l = left - kGap, r = right + kGap, b = bottom - kGap, t = top + kGap;
    const float w = kThickness;
    // The top and bottom bars reach w past the sides and fill the corners, while the side bars
    // stop at b and t, so none overlap. A box from 0 to 10 across gets side bars from -7 to -4 and
    // from 14 to 17.
    placeBar(bars[0], l - w, r + w, t, t + w);
    placeBar(bars[1], l - w, r + w, b - w, b);
    placeBar(bars[2], l - w, l, b, t);
    placeBar(bars[3], r, r + w, b, t);
    barCount = 4;
}

void FocusRing::around(const Sprite& s) {
    around(s.x - s.scaleX / 2, s.x + s.scaleX / 2, s.y - s.scaleY / 2, s.y + s.scaleY / 2);
}

void FocusRing::under(float left, float right, float y) {
    placeBar(bars[0], left, right, y - kThickness / 2, y + kThickness / 2);
    barCount = 1;
}

void FocusRing::hide() { barCount = 0; }

void FocusRing::draw() {
    for (int i = 0; i < barCount; ++i) bars[i].draw();
}
