#pragma once

#include "media/Sprite.h"

// The mark of what Enter would press: a ring around a button, or a line under a name.
// Plain bars of one dark colour, which stands out at least 3:1 against the panel, the
// paper and the background, all of them light. Places are in logical units.
class FocusRing {
public:
    // How thick the ring's bars are, and how far the ring stands off the thing it marks.
    static constexpr float kThickness = 3;
    static constexpr float kGap = 4;

    // A ring around the box from left to right and bottom to top, kGap outside it.
    void around(float left, float right, float bottom, float top);
    // A ring around the sprite's drawn quad.
    void around(const Sprite& sprite);
    // A line under a name, from left to right, centred on y.
    void under(float left, float right, float y);
    void hide();
    void draw();

private:
    Sprite bars[4];
    int barCount = 0;
};
