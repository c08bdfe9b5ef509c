#pragma once

#include <string>
#include <vector>

#include "media/QuadVertex.h"
#include "media/Sprite.h"

class Font;
struct GlyphAtlas;

// Lines of text drawn with a Font in a sprite's frame. The sprite's position is the
// top-left corner of the text block; scaleY is the baseline-to-baseline step over
// lineSpacing, in logical units (a glyph pixel measures scale / the font's scaleDivisor).
// Carries no texture: texturing is switched on, with the font's atlas, only while its
// glyphs are drawn. The layout is the font's own size's, whatever the window's: the glyphs
// are drawn from the font's atlas for the size they cover on screen, and where the text
// stands upright on a plane of pixels, each glyph's texels on whole window pixels.
class TextSprite : public Sprite {
public:
    // Longest formatted text kept, in bytes; anything beyond is cut.
    static constexpr int kMaxTextLength = 1023;
    // Baselines sit this many of the font's scaleDivisor apart unless lineSpacing is changed.
    static constexpr float kDefaultLineSpacing = 1.587f;

    // font is shared, not owned; it must outlive the sprite.
    explicit TextSprite(Font* font);

    // printf-style; replaces the text and lays out its glyphs. Splits at each newline:
    // consecutive newlines give empty lines, a final newline gives no empty last line. A
    // null format clears it.
    void setText(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Sets back every GL state it changes (texturing, the bound texture, blending, the
    // depth test, the client arrays, the matrices) beyond what beginDraw sets through the
    // sprite caches, as any sprite's does.
    void draw() override;

    // Vertices of the glyphs' quads as last laid out, four to each glyph with ink: by
    // setText, or by draw when the lines, font, spacing or the pixels it covers changed
    // since.
    int vertexCount() const { return static_cast<int>(quads.size()); }

    // One string per line, without the newlines; owned.
    std::vector<std::string> lines;
    Font* font;
    // Baseline-to-baseline distance, in units of the font's scaleDivisor.
    float lineSpacing = kDefaultLineSpacing;

private:
    // How the glyphs are placed: from which atlas, and either in the sprite's frame or on
    // whole window pixels, for a sprite frame whose origin lies at the window pixel
    // fraction (fractionX, fractionY) and whose glyph pixel spans perX by perY pixels.
    struct Placing {
        int atlasSerial = 0;
        bool onPixels = false;
        float perX = 0;
        float perY = 0;
        float fractionX = 0;
        float fractionY = 0;

        bool operator==(const Placing& o) const {
            return atlasSerial == o.atlasSerial && onPixels == o.onPixels && perX == o.perX &&
                   perY == o.perY && fractionX == o.fractionX && fractionY == o.fractionY;
        }
    };

    // Lays every glyph quad of the text out in quads, one batch from `atlas`: a software
    // renderer pays per draw, and a letter apiece costs it more than the letters
    // themselves.
    void layOut(const GlyphAtlas* atlas, const Placing& placing);

    // Positions in the sprite's frame (the font's scaleDivisor in glyph pixels is one
    // unit), or in window pixels from the whole pixel below and left of its origin, and
    // atlas coordinates; laid out again whenever what they came from changed.
    std::vector<QuadVertex> quads;
    std::vector<std::string> laidOutLines;
    const Font* laidOutFont = nullptr;
    float laidOutSpacing = 0;
    Placing laidOutPlacing;
};
