#include "media/TextSprite.h"

#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "media/CurrentContext.h"
#include "media/Font.h"

TextSprite::TextSprite(Font* font) : font(font) {}

TextSprite::~TextSprite() {
    // Once the window has closed, the list went with its context.
    if (textList != 0 && glContextCurrent()) glDeleteLists(textList, 1);
}

void TextSprite::compileText() {
    if (textList == 0) textList = glGenLists(1);
    compiledLines = lines;
    compiledFont = font;
    compiledSpacing = lineSpacing;
    if (textList == 0) return;
    const GLuint atlas = font->atlas;
    GLint atlasWidth = 0, atlasHeight = 0;
    glPushAttrib(GL_TEXTURE_BIT);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &atlasWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &atlasHeight);
    glPopAttrib();

    // In glyph pixels: each line's baseline one step below the last, the first one step
    // below the top; the pen back at x = 0 on every line.
    const float step = lineSpacing * font->scaleDivisor;
    float baseline = 0;
    glNewList(textList, GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBegin(GL_QUADS);
    for (const std::string& line : lines) {
        baseline -= step;
        int pen = 0;
        for (const unsigned char code : line) {
            // A byte outside the font's codes draws nothing and moves no pen.
            if (code >= Font::kGlyphCount) continue;
            const GlyphCell& cell = font->cells[code];
            if (cell.width > 0 && cell.rows > 0 && atlasWidth > 0 && atlasHeight > 0) {
                const float u0 = static_cast<float>(cell.x) / static_cast<float>(atlasWidth);
                const float v0 = static_cast<float>(cell.y) / static_cast<float>(atlasHeight);
                const float u1 =
                    static_cast<float>(cell.x + cell.width) / static_cast<float>(atlasWidth);
                const float v1 =
                    static_cast<float>(cell.y + cell.rows) / static_cast<float>(atlasHeight);
                const float x0 = static_cast<float>(pen + cell.left);
                const float x1 = x0 + static_cast<float>(cell.width);
                const float y0 = baseline + static_cast<float>(cell.top - cell.rows);
                const float y1 = y0 + static_cast<float>(cell.rows);
                // The atlas row cell.y is the bitmap's top row, drawn at the top.
                glTexCoord2f(u0, v0);
                glVertex2f(x0, y1);
                glTexCoord2f(u0, v1);
                glVertex2f(x0, y0);
                glTexCoord2f(u1, v1);
                glVertex2f(x1, y0);
                glTexCoord2f(u1, v0);
                glVertex2f(x1, y1);
            }
            pen += cell.advance;
        }
    }
    glEnd();
    glEndList();
}

void TextSprite::setText(const char* format, ...) {
    lines.clear();
    if (!format) return;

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

void TextSprite::draw() {
    // Like any sprite, a hidden one makes no GL call at all.
    if (hidden) return;
    beginDraw();
    glPushAttrib(GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (textList == 0 || lines != compiledLines || font != compiledFont ||
        lineSpacing != compiledSpacing)
        compileText();

    glPushMatrix();
    // Glyph pixels to the sprite's frame: the font's scaleDivisor is one unit.
    const float reciprocal = 1.0f / font->scaleDivisor;
    glScalef(reciprocal, reciprocal, reciprocal);
    glCallList(textList);
    glPopMatrix();
    glPopAttrib();
    endDraw();
}
