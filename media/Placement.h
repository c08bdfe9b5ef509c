#pragma once

class Sprite;

// Where a picture sits on the logical plane: its file, its size and its centre. The
// screens' layouts are tables of these, so that each number is written once.
struct Placement {
    // A string literal that lives for the whole run: the texture cache keys on its address.
    const char* picture;
    // Shown instead while the pointer is over it; null for a picture with no hover look.
    const char* hoverPicture;
    // Logical units: the sprite's scaleX, scaleY and scaleZ.
    float width, height, depth;
    // The centre, in logical units.
    float x, y;
};

// Resets the sprite to its defaults, then gives it the placement's picture, size and
// centre, at depth 0. Needs a current GL context, to load the picture.
void place(Sprite& sprite, const Placement& placement);
