#pragma once

#include "media/GlyphCell.h"

// 128 ready-to-draw characters (codes 0 to 127) rendered from a TrueType file: all their
// glyphs in one atlas texture, with where each lies in it and how it sits on the pen
// (TextSprite lays lines out from these). One texture for every glyph lets a line of text
// draw without a texture change between letters, which costs a software renderer more
// than the letters do.
class Font {
public:
    // Number of character codes the font covers, 0 to kGlyphCount - 1.
    static constexpr int kGlyphCount = 128;

    // Needs a current GL context. size is in points at 96 dpi. Reports failures on
    // standard output and always yields a usable font, whose glyphs may be empty. path
    // must live as long as the font (a string literal): remake reads it again.
    Font(const char* path, int size);
    // Deletes the font's texture, so a GL context must be current.
    // The game's font lives for the whole run and is never destroyed.
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Renders the glyphs again into a new atlas texture, for a GL context that replaced
    // the one the old atlas belonged to: the old name is forgotten, not deleted, as it
    // went with its context. Where the glyphs lie stays as it was. True when GL took the
    // new atlas, or there was none to take (FreeType can't open the font).
    bool remake();

    // What a text's scale is divided by: one scale unit measures this many glyph pixels.
    // The smallest power of two at least the requested size (1 for sizes of 1 or less),
    // not the size the glyphs are rendered at: at 32 points the two agree, at 33 this is
    // 64 and the text shows at about half its size.
    float scaleDivisor;
    // The GL texture that holds every glyph, luminance and alpha both the coverage.
    unsigned int atlas = 0;
    // The atlas's size in texels, as uploaded; 0 by 0 when FreeType could not open the
    // font. Kept here, as not every GL answers for a texture's size.
    int atlasWidth = 0;
    int atlasHeight = 0;
    // cells[c] is where code c's glyph lies in the atlas; kGlyphCount cells.
    GlyphCell cells[kGlyphCount];

private:
    // Renders every glyph into `atlas`, a GL name already made, and sets the atlas's size
    // and the cells; answers whether GL took the texels.
    bool build();

    // The font file and the requested size in points, as given; the path is not owned.
    const char* path;
    int size;
};

// The game's font at size 32: made by main once the window exists and kept for the whole
// run, never deleted; null before that.
extern Font* defaultFont;
