#pragma once

#include <memory>
#include <vector>

#include "media/GlyphAtlas.h"

// 128 ready-to-draw characters (codes 0 to 127) rendered from a TrueType file: all their
// glyphs in one atlas texture, with where each lies in it and how it sits on the pen
// (TextSprite lays lines out from these). One texture for every glyph lets a line of text
// draw without a texture change between letters, which costs a software renderer more
// than the letters do. Text drawn larger or smaller than the font's own size draws from
// an atlas rendered again at that size (atlasFor), so its letters are as sharp as
// FreeType makes them; its layout still comes from the font's own size.
class Font {
public:
    // Number of character codes the font covers, 0 to kGlyphCount - 1.
    static constexpr int kGlyphCount = GlyphAtlas::kGlyphCount;
    // The drawn sizes atlases are made for: steps of an eighth of an octave (9 %), from an
    // eighth of the font's size to 8 times it, so that a window resized by dragging makes
    // a new atlas every few dozen pixels, not at every one.
    static constexpr int kStepsPerOctave = 8;
    static constexpr int kSmallestStep = -3 * kStepsPerOctave;
    static constexpr int kLargestStep = 3 * kStepsPerOctave;

    // Needs a current GL context. size is in points at 96 dpi. Reports failures on
    // standard output and always yields a usable font, whose glyphs may be empty. path
    // must live as long as the font (a string literal): other sizes and remake read it
    // again.
    Font(const char* path, int size);
    // Deletes the font's textures, so a GL context must be current.
    // The game's font lives for the whole run and is never destroyed.
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Renders the glyphs again into a new atlas texture, for a GL context that replaced
    // the one the old atlas belonged to: the old names are forgotten, not deleted, as they
    // went with their context, and other sizes are made again when next drawn. Where the
    // glyphs lie stays as it was. True when GL took the new atlas, or there was none to
    // take (FreeType can't open the font).
    bool remake();

    // The atlas to draw text whose glyph pixel (of the font's own size) covers
    // `drawnScale` window pixels: the one rendered at the nearest step (`base` at step 0),
    // made on first use. Atlases not drawn from since the plane's pixel scale last changed
    // are deleted when a new one is made. Where the font can't be rendered at that step
    // (its file gone, GL out of memory) it says so in one line, once, and answers the
    // atlas nearest in size of those it has. Needs a current GL context.
    const GlyphAtlas& atlasFor(float drawnScale);
    // The width of one line of `text` drawn at `size` logical units (a text's scale), in
    // logical units: the sum of its characters' advances.
    float widthOf(const char* text, float size) const;

    // The number of atlases other than `base` kept now.
    int otherAtlasCount() const { return static_cast<int>(others.size()); }

    // What a text's scale is divided by: one scale unit measures this many glyph pixels.
    // The smallest power of two at least the requested size (1 for sizes of 1 or less),
    // not the size the glyphs are rendered at: at 32 points the two agree, at 33 this is
    // 64 and the text shows at about half its size.
    float scaleDivisor;
    // The glyphs at the font's own size: their cells are every text's layout, in glyph
    // pixels, whatever atlas it is drawn from.
    GlyphAtlas base;

private:
    // An atlas at another size, with the round of the pixel scale it was last drawn in.
    struct Other {
        GlyphAtlas atlas;
        int step = 0;
        int lastRound = 0;
    };

    // Renders every glyph at `scale` times the font's size into `atlas`, whose texture
    // is already made, and sets its size and cells; answers whether GL took the texels.
    // Reports what it finds wrong with the font only when `sayDamage`.
    bool build(GlyphAtlas& atlas, float scale, bool sayDamage, bool& opened);

    // The font file and the requested size in points, as given; the path is not owned.
    const char* path;
    int size;
    // Atlases at other sizes, owned; their textures deleted as they go.
    std::vector<std::unique_ptr<Other>> others;
    // Steps that failed to render, one bit each from kSmallestStep; never tried again.
    std::vector<bool> failedSteps;
    // Counts the pixel scale's changes as atlasFor sees them.
    int round = 0;
    float lastPixelScale = 0;
    int serials = 0;
};

// The game's font at size 32: made by main once the window exists and kept for the whole
// run, never deleted; null before that.
extern Font* defaultFont;
