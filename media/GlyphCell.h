#pragma once

// One character's glyph: where it lies in its font's atlas texture, in texels from the
// atlas's top-left corner (row 0 is the bitmap's top row), and how it sits on the pen, in
// glyph pixels. An empty glyph, such as the space, has no width or rows; a code the font
// could not build has no advance either.
struct GlyphCell {
    int x = 0;
    int y = 0;
    int width = 0;
    int rows = 0;
    // From the pen to the bitmap's left edge, and from the baseline up to its top row.
    int left = 0;
    int top = 0;
    // How far the pen moves on.
    int advance = 0;
};
