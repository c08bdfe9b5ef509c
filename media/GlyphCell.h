#pragma once

// Where one character's glyph lies in its font's atlas texture, in texels from the
// atlas's top-left corner (row 0 is the bitmap's top row). An empty glyph, such as the
// space, has no width or rows.
struct GlyphCell {
    int x = 0;
    int y = 0;
    int width = 0;
    int rows = 0;
};
