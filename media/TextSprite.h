#pragma once

#include <string>
#include <vector>

#include "media/Sprite.h"

class Font;

// Lines of text drawn with a Font in a sprite's frame. The sprite's position is the
// top-left corner of the text block; scaleY is the baseline-to-baseline step over
// lineSpacing, in logical units (a glyph pixel measures scale / font size). Carries
// no texture: texturing is switched on only inside its own attribute push.
class TextSprite : public Sprite {
public:
    // Longest formatted text kept, in bytes; anything beyond is cut.
    static constexpr int kMaxTextLength = 1023;
    // Baselines sit this many font sizes apart unless lineSpacing is changed.
    static constexpr float kDefaultLineSpacing = 1.587f;

    // font is shared, not owned; it must outlive the sprite.
    explicit TextSprite(Font* font);

    // printf-style; replaces the text. Splits at each newline: consecutive newlines give
    // empty lines, a final newline gives no empty last line. A null format clears it.
    void setText(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Leaves lighting, texturing, depth test, blending, the list base, the matrix mode,
    // the current colour and the matrix stacks as it found them.
    void draw() override;

    // One string per line, without the newlines; owned.
    std::vector<std::string> lines;
    Font* font;
    // Baseline-to-baseline distance, in units of the font's size.
    float lineSpacing = kDefaultLineSpacing;
};
