#pragma once

#include <string>
#include <vector>

#include "media/Sprite.h"

class Font;

// Lines of text drawn with a Font in a sprite's frame. The sprite's position is the
// top-left corner of the text block; scaleY is the baseline-to-baseline step over
// lineSpacing, in logical units (a glyph pixel measures scale / the font's scaleDivisor). Carries
// no texture: texturing is switched on only inside its own attribute push.
class TextSprite : public Sprite {
public:
    // Longest formatted text kept, in bytes; anything beyond is cut.
    static constexpr int kMaxTextLength = 1023;
    // Baselines sit this many of the font's scaleDivisor apart unless lineSpacing is changed.
    static constexpr float kDefaultLineSpacing = 1.587f;

    // font is shared, not owned; it must outlive the sprite.
    explicit TextSprite(Font* font);
    // Deletes the text's display list, if one was made and its context is still current.
    ~TextSprite() override;
    // The display list is the sprite's own: not to be shared by a copy.
    TextSprite(const TextSprite&) = delete;
    TextSprite& operator=(const TextSprite&) = delete;

    // printf-style; replaces the text. Splits at each newline: consecutive newlines give
    // empty lines, a final newline gives no empty last line. A null format clears it.
    void setText(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Leaves lighting, texturing, depth test, blending, the matrix mode,
    // the current colour and the matrix stacks as it found them.
    void draw() override;

    // One string per line, without the newlines; owned.
    std::vector<std::string> lines;
    Font* font;
    // Baseline-to-baseline distance, in units of the font's scaleDivisor.
    float lineSpacing = kDefaultLineSpacing;

private:
    // Compiles every glyph quad of the text into textList, as one batch from the font's
    // atlas: a software renderer pays per draw, and a letter apiece costs it more than the
    // letters themselves.
    void compileText();

    // GL display list of the text as last compiled; 0 before the first draw. Compiled
    // again whenever what it was compiled from has changed.
    unsigned int textList = 0;
    std::vector<std::string> compiledLines;
    const Font* compiledFont = nullptr;
    float compiledSpacing = 0;
};
