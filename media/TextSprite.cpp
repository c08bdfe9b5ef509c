#include "media/TextSprite.h"

#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "media/Font.h"

namespace {

// Calls the glyph lists of one line. A byte outside the font's codes has no list of
// this font (listBase + byte could be anybody's list), so it is skipped: it draws
// nothing and moves no pen.
void callGlyphLists(const std::string& line) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(line.data());
    const size_t length = line.size();
    size_t start = 0;
    while (start < length) {
        size_t end = start;
        while (end < length && bytes[end] < Font::kGlyphCount) ++end;
        if (end > start)
            glCallLists(static_cast<GLsizei>(end - start), GL_UNSIGNED_BYTE, bytes + start);
        start = end + 1;
    }
}

}  // namespace

TextSprite::TextSprite(Font* font) : font(font) {}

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
    glPushAttrib(GL_LIST_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glListBase(font->listBase);

    glPushMatrix();
    // Glyph pixels to the sprite's frame: one font size is one unit.
    const int n = static_cast<int>(font->size);
    const float reciprocal = 1.0f / static_cast<float>(n);
    glScalef(reciprocal, reciprocal, reciprocal);
    for (const std::string& line : lines) {
        // The step comes before each line, so the first baseline lies one line below y.
        glTranslatef(0, -(lineSpacing * static_cast<float>(n)), 0);
        // Undoes the pen advances of the glyph lists: every line starts at x = 0.
        glPushMatrix();
        callGlyphLists(line);
        glPopMatrix();
    }
    glPopMatrix();
    glPopAttrib();
    endDraw();
}
