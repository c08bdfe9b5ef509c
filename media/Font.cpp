#include "media/Font.h"

#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <string>
#include <vector>

#include "media/Report.h"

Font* defaultFont = nullptr;

namespace {

// Smallest power of two that is at least n, and at least 1.
int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// Uploads the glyph's coverage bitmap into a power-of-two texture, both bytes of each
// luminance-alpha texel equal to the coverage; the padding beyond the glyph is zero.
void uploadGlyph(const FT_Bitmap& bitmap, GLuint texture, int texW, int texH) {
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    std::vector<GLubyte> texels(static_cast<size_t>(2 * texW * texH), 0);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < width; ++j) {
            // FreeType rows may be padded: pitch is the byte distance between rows.
            const GLubyte coverage = bitmap.buffer[i * bitmap.pitch + j];
            texels[2 * (i * texW + j)] = coverage;
            texels[2 * (i * texW + j) + 1] = coverage;
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    // A one-texel-wide glyph has 2-byte rows: read the buffer tightly packed.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texW, texH, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 texels.data());
    glPopClientAttrib();
}

// A glyph may measure at most this many times the font's size in pixels each way; the
// game's letters measure about one. A larger one is a damaged font (a wrong units-per-em,
// say): it would take tens of megabytes of texture a letter, and is left empty instead.
constexpr int kLargestGlyphInSizes = 4;

// The size in pixels from which every letter of a good font shows some ink.
constexpr int kSmallestInkedLetter = 8;

// What building one glyph found.
enum class Glyph { Failed, TooLarge, Blank, Inked };

// True when any coverage byte of the bitmap is set.
bool hasInk(const FT_Bitmap& bitmap) {
    for (unsigned i = 0; i < bitmap.rows; ++i)
        for (unsigned j = 0; j < bitmap.width; ++j)
            if (bitmap.buffer[i * bitmap.pitch + j] != 0) return true;
    return false;
}

// Rasterises character code into textures[code] and compiles list listBase + code.
// A code that fails, or whose glyph is larger than largestSide pixels, keeps an empty
// list: it draws nothing and moves no pen.
Glyph buildGlyph(FT_Face face, unsigned char code, GLuint listBase, const GLuint* textures,
                 int largestSide) {
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_DEFAULT) != 0) {
        report("FT_Load_Glyph failed");
        return Glyph::Failed;
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        report("FT_Get_Glyph failed");
        return Glyph::Failed;
    }
    // Measured before rendering: a giant glyph is not rasterised at all.
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    if (box.xMax - box.xMin > largestSide || box.yMax - box.yMin > largestSide) {
        FT_Done_Glyph(glyph);
        return Glyph::TooLarge;
    }
    FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
    const FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    const Glyph found = hasInk(bitmap) ? Glyph::Inked : Glyph::Blank;
    const int texW = powerOfTwoAtLeast(width);
    const int texH = powerOfTwoAtLeast(rows);
    uploadGlyph(bitmap, textures[code], texW, texH);

    const float u = static_cast<float>(width) / static_cast<float>(texW);
    const float v = static_cast<float>(rows) / static_cast<float>(texH);
    // 26.6 fixed point to whole pixels, rounded down.
    const long advance = face->glyph->advance.x >> 6;

    glNewList(listBase + code, GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, textures[code]);
    glPushMatrix();
    glTranslatef(static_cast<float>(bitmapGlyph->left), 0, 0);
    glTranslatef(0, static_cast<float>(bitmapGlyph->top - rows), 0);
    // Texture row 0 is the bitmap's top row, drawn at the top of the quad.
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0);
    glVertex2f(0, static_cast<float>(rows));
    glTexCoord2d(0, v);
    glVertex2f(0, 0);
    glTexCoord2d(u, v);
    glVertex2f(static_cast<float>(width), 0);
    glTexCoord2d(u, 0);
    glVertex2f(static_cast<float>(width), static_cast<float>(rows));
    glEnd();
    glPopMatrix();
    glTranslatef(static_cast<float>(advance), 0, 0);
    glEndList();

    FT_Done_Glyph(glyph);
    return found;
}

bool isPlainLetter(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

}  // namespace

Font::Font(const char* path, int requested)
    : size(static_cast<float>(powerOfTwoAtLeast(requested))),
      textures(new GLuint[kGlyphCount]),
      listBase(glGenLists(kGlyphCount)) {
    glGenTextures(kGlyphCount, textures.get());

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        report("FT_Init_FreeType failed");
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) {
        report("FT_New_Face failed loading font ", path);
        FT_Done_FreeType(library);
        return;
    }
    // Rasterised at the requested points, not the rounded size.
    FT_Set_Char_Size(face, requested * 64, requested * 64, 96, 96);
    // The size in pixels, as the limits below see it: letters of fewer than
    // kSmallestInkedLetter pixels may be blank even in a good font, and are not checked.
    const int pixels = requested * 96 / 72;
    const int largestSide = kLargestGlyphInSizes * std::max(pixels, kSmallestInkedLetter);
    int tooLarge = 0;
    int blankLetters = 0;
    int letters = 0;
    for (int code = 0; code < kGlyphCount; ++code) {
        const Glyph glyph = buildGlyph(face, static_cast<unsigned char>(code), listBase,
                                       textures.get(), largestSide);
        if (glyph == Glyph::TooLarge) ++tooLarge;
        if (!isPlainLetter(code)) continue;
        ++letters;
        if (glyph != Glyph::Inked) ++blankLetters;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    // FreeType opens a font cut short, or one whose sizes are wrong, without a word, and
    // renders its letters empty or giant: every text would be invisible. Said once.
    if (tooLarge > 0) {
        report("Font ", path,
               " is damaged: its letters are too large to draw, so text may not show");
    } else if (blankLetters > 0 && pixels >= kSmallestInkedLetter) {
        const std::string count = std::to_string(blankLetters) + " of the " +
                                  std::to_string(letters) +
                                  " letters A-Z, a-z have no shape, so text may not show";
        report("Font ", path, (" is damaged: " + count).c_str());
    }
}

Font::~Font() {
    glDeleteLists(listBase, kGlyphCount);
    glDeleteTextures(kGlyphCount, textures.get());
}
