#pragma once

#include <memory>

#include "media/GlyphCell.h"

// 128 ready-to-draw characters (codes 0 to 127) rendered from a TrueType file: all their
// glyphs in one atlas texture, and a display list each; list listBase + c draws code c
// and moves the pen. Units inside the lists are glyph pixels, y up, the pen on the
// baseline. One texture for every glyph lets a line of text draw without a texture
// change between letters, which costs a software renderer more than the letters do.
class Font {
public:
    // Number of character codes the font covers, 0 to kGlyphCount - 1.
    static constexpr int kGlyphCount = 128;

    // Needs a current GL context. size is in points at 96 dpi. Reports failures on
    // standard output and always yields a usable font, whose lists may be empty.
    Font(const char* path, int size);
    // Deletes the font's texture and display lists, so a GL context must be current.
    // The game's font lives for the whole run and is never destroyed.
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The smallest power of two at least the requested size (1 for sizes of 1 or less).
    float size;
    // textures[c] is the GL texture name of code c's glyph: the one atlas for every code.
    std::unique_ptr<unsigned int[]> textures;
    // cells[c] is where code c's glyph lies in the atlas; kGlyphCount cells.
    GlyphCell cells[kGlyphCount];
    // The GL display list of code 0; code c's is listBase + c.
    unsigned int listBase;
};

// The game's font at size 32: made by main once the window exists and kept for the whole
// run, never deleted; null before that.
extern Font* defaultFont;
