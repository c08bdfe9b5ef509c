#pragma once

#include "media/GlyphCell.h"

// A font's glyphs rendered at one size, all in one texture, with where each lies in it
// and how it sits on the pen, in the atlas's own pixels. A plain record: its Font makes
// and deletes the texture.
struct GlyphAtlas {
    // Character codes 0 to kGlyphCount - 1.
    static constexpr int kGlyphCount = 128;

    // The GL texture that holds every glyph, luminance and alpha both the coverage; 0
    // where none was made.
    unsigned int texture = 0;
    // The texture's size in texels, as uploaded; 0 by 0 when FreeType could not open the
    // font. Kept here, as not every GL answers for a texture's size.
    int width = 0;
    int height = 0;
    // The atlas's pixels per pixel of its font's own size: 1 for the font's own rendering,
    // 2 for one at twice its size.
    float scale = 1;
    // Which of its font's atlases this is, never reused: an address may be.
    int serial = 0;
    // cells[c] is where code c's glyph lies in the texture and how it sits on the pen.
    GlyphCell cells[kGlyphCount];
};
