#include "media/TextSprite.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "media/Font.h"
#include "media/PixelScale.h"

namespace {

// How far an atlas's size may be from the size its glyphs cover for them to go on whole
// pixels at the atlas's own size: the steps between atlases are 9 % apart, so the nearest
// is at most 4.4 % off.
constexpr float kOnPixelsSlack = 0.06f;

}  // namespace

TextSprite::TextSprite(Font* font) : font(font) {}

void TextSprite::layOut(const GlyphAtlas* atlas, const Placing& placing) {
    quads.clear();
    laidOutLines = lines;
    laidOutFont = font;
    laidOutSpacing = lineSpacing;
    laidOutPlacing = placing;
    if (!font || !atlas || atlas->width <= 0 || atlas->height <= 0) return;
    const float atlasWidth = static_cast<float>(atlas->width);
    const float atlasHeight = static_cast<float>(atlas->height);
    // Glyph pixels to the sprite's frame. The divisor is a power of two, so this scales
    // exactly, as a matrix scaling by it would.
    const float unit = 1.0f / font->scaleDivisor;
    // The atlas's pixels to glyph pixels of the font's own size.
    const float fromAtlas = 1.0f / atlas->scale;

    // In glyph pixels: each line's baseline one step below the last, the first one step
    // below the top; the pen back at x = 0 on every line.
    const float step = lineSpacing * font->scaleDivisor;
    float baseline = 0;
    for (const std::string& line : lines) {
        baseline -= step;
        // The baseline's window row where the glyphs go on whole pixels.
        const float row = std::round(placing.fractionY + baseline * placing.perY);
        int pen = 0;
        for (const unsigned char code : line) {
            // A byte outside the font's codes draws nothing and moves no pen.
            if (code >= Font::kGlyphCount) continue;
            const GlyphCell& cell = atlas->cells[code];
            if (cell.width > 0 && cell.rows > 0) {
                const float u0 = static_cast<float>(cell.x) / atlasWidth;
                const float v0 = static_cast<float>(cell.y) / atlasHeight;
                const float u1 = static_cast<float>(cell.x + cell.width) / atlasWidth;
                const float v1 = static_cast<float>(cell.y + cell.rows) / atlasHeight;
                float x0, x1, y0, y1;
                if (placing.onPixels) {
                    x0 = std::round(placing.fractionX + static_cast<float>(pen) * placing.perX) +
                         static_cast<float>(cell.left);
                    x1 = x0 + static_cast<float>(cell.width);
                    y0 = row + static_cast<float>(cell.top - cell.rows);
                    y1 = y0 + static_cast<float>(cell.rows);
                } else {
                    x0 = (static_cast<float>(pen) + static_cast<float>(cell.left) * fromAtlas) *
                         unit;
                    x1 = x0 + static_cast<float>(cell.width) * fromAtlas * unit;
                    y0 = (baseline + static_cast<float>(cell.top - cell.rows) * fromAtlas) * unit;
                    y1 = y0 + static_cast<float>(cell.rows) * fromAtlas * unit;
                }
                // The atlas row cell.y is the bitmap's top row, drawn at the top.
                quads.push_back({x0, y1, u0, v0});
                quads.push_back({x0, y0, u0, v1});
                quads.push_back({x1, y0, u1, v1});
                quads.push_back({x1, y1, u1, v0});
            }
            // The pen moves as at the font's own size, so the layout is the same at every
            // size of the window.
            pen += font->base.cells[code].advance;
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
    layOut(font ? &font->base : nullptr, Placing{});
}

void TextSprite::draw() {
    // Like any sprite, a hidden one makes no GL call at all.
    if (hidden) return;
    beginDraw();
    const GlyphAtlas* atlas = nullptr;
    Placing placing;
    float originX = 0, originY = 0, depth = 0;
    if (font && !lines.empty()) {
        // The sprite's frame as beginDraw left it: how many window pixels a glyph pixel
        // covers, and where the frame's origin lies.
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        const float divisor = font->scaleDivisor;
        const bool upright = m[1] == 0 && m[4] == 0 && m[0] > 0 && m[5] > 0;
        placing.perX = std::hypot(m[0], m[1]) / divisor;
        placing.perY = std::hypot(m[4], m[5]) / divisor;
        atlas = &font->atlasFor(placing.perY);
        placing.atlasSerial = atlas->serial;
        const auto fits = [](float a, float b) { return std::fabs(a / b - 1) <= kOnPixelsSlack; };
        placing.onPixels = pixelScale.eyeInPixels && upright && fits(atlas->scale, placing.perX) &&
                           fits(atlas->scale, placing.perY);
        if (placing.onPixels) {
            originX = std::floor(m[12]);
            originY = std::floor(m[13]);
            depth = m[14];
            placing.fractionX = m[12] - originX;
            placing.fractionY = m[13] - originY;
        } else {
            placing.perX = placing.perY = 0;
        }
        if (lines != laidOutLines || font != laidOutFont || lineSpacing != laidOutSpacing ||
            !(placing == laidOutPlacing))
            layOut(atlas, placing);
    }
    if (atlas && !quads.empty()) {
        // beginDraw left texturing off, as for any sprite without a texture, and blending
        // as lastBlend says; whoever turns blending on sets the game's blend function.
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, atlas->texture);
        if (!lastBlend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (depthTest) glDisable(GL_DEPTH_TEST);

        if (placing.onPixels) {
            // Eye coordinates are window pixels here: the quads go from the whole pixel
            // below and left of the sprite's origin, at its depth.
            glPushMatrix();
            glLoadIdentity();
            glTranslatef(originX, originY, depth);
        }
        drawQuads(quads.data(), vertexCount(), true);
        if (placing.onPixels) glPopMatrix();

        if (depthTest) glEnable(GL_DEPTH_TEST);
        if (!lastBlend) glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        glDisable(GL_TEXTURE_2D);
    }
    endDraw();
}
