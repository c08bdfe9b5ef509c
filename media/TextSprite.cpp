#include "media/TextSprite.h"

#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "media/Font.h"

TextSprite::TextSprite(Font* font) : font(font) {}

void TextSprite::layOut() {
    quads.clear();
    laidOutLines = lines;
    laidOutFont = font;
    laidOutSpacing = lineSpacing;
    if (!font || font->atlasWidth <= 0 || font->atlasHeight <= 0) return;
    const float atlasWidth = static_cast<float>(font->atlasWidth);
    const float atlasHeight = static_cast<float>(font->atlasHeight);
    // Glyph pixels to the sprite's frame. The divisor is a power of two, so this scales
    // exactly, as a matrix scaling by it would.
    const float unit = 1.0f / font->scaleDivisor;

    // In glyph pixels: each line's baseline one step below the last, the first one step
    // below the top; the pen back at x = 0 on every line.
    const float step = lineSpacing * font->scaleDivisor;
    float baseline = 0;
    for (const std::string& line : lines) {
        baseline -= step;
        int pen = 0;
        for (const unsigned char code : line) {
            // A byte outside the font's codes draws nothing and moves no pen.
            if (code >= Font::kGlyphCount) continue;
            const GlyphCell& cell = font->cells[code];
            if (cell.width > 0 && cell.rows > 0) {
                const float u0 = static_cast<float>(cell.x) / atlasWidth;
                const float v0 = static_cast<float>(cell.y) / atlasHeight;
                const float u1 = static_cast<float>(cell.x + cell.width) / atlasWidth;
                const float v1 = static_cast<float>(cell.y + cell.rows) / atlasHeight;
                const float x0 = static_cast<float>(pen + cell.left);
                const float x1 = x0 + static_cast<float>(cell.width);
                const float y0 = baseline + static_cast<float>(cell.top - cell.rows);
                const float y1 = y0 + static_cast<float>(cell.rows);
                // The atlas row cell.y is the bitmap's top row, drawn at the top.
                quads.push_back({x0 * unit, y1 * unit, u0, v0});
                quads.push_back({x0 * unit, y0 * unit, u0, v1});
                quads.push_back({x1 * unit, y0 * unit, u1, v1});
                quads.push_back({x1 * unit, y1 * unit, u1, v0});
            }
            pen += cell.advance;
        }
    }
}

void TextSprite::setText(const char* format, ...) {
    lines.clear();
    if (format) {
        char buffer[kMaxTextLength + 1];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        buffer[kMaxTextLength] = '\0';

        const char* rest = buffer;
        while (const char* newline = std::strchr(rest, '\n')) {
            lines.emplace_back(rest, newline);
            rest = newline + 1;
        }
        if (*rest) lines.emplace_back(rest);
    }
    layOut();
}

void TextSprite::draw() {
    // Like any sprite, a hidden one makes no GL call at all.
    if (hidden) return;
    if (lines != laidOutLines || font != laidOutFont || lineSpacing != laidOutSpacing) layOut();
    beginDraw();
    if (!quads.empty()) {
        // beginDraw left texturing off, as for any sprite without a texture, and blending
        // as lastBlend says; whoever turns blending on sets the game's blend function.
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, font->atlas);
        if (!lastBlend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (depthTest) glDisable(GL_DEPTH_TEST);

        drawQuads(quads.data(), vertexCount(), true);

        if (depthTest) glEnable(GL_DEPTH_TEST);
        if (!lastBlend) glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        glDisable(GL_TEXTURE_2D);
    }
    endDraw();
}
