#pragma once

#include "media/Sprite.h"

// A tick beside a picked name, so that a pick shows by its shape as well as by its
// colour: two bars in the picked rows' blue. Places are in logical units.
class TickMark {
public:
    // Beside a row whose text's top left corner is (x, y): left of the row's hit box,
    // level with its letters.
    void beside(float x, float y);
    void hide() { shown = false; }
    void draw();

private:
    Sprite shortBar;
    Sprite longBar;
    bool shown = false;
};
