#include "media/Font.h"

#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "media/PixelScale.h"
#include "media/Report.h"

Font* defaultFont = nullptr;

namespace {

// Smallest power of two that is at least n, and at least 1.
int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// Texels left clear around every glyph in the atlas. Linear filtering at a glyph's edge
// reads half a texel beyond it, which must be empty, as the clamped edge of a texture of
// the glyph's own would be.
constexpr int kGap = 1;
// The atlas's width in texels, unless a glyph is wider: at the game's size about fifteen
// glyphs a row, and all 128 in a 512 by 512 texture.
constexpr int kAtlasWidth = 512;

// A glyph may measure at most this many times the font's size in pixels each way; the
// game's letters measure about one. A larger one is a damaged font (a wrong units-per-em,
// say): it would take tens of megabytes of texture a letter, and is left empty instead.
constexpr int kLargestGlyphInSizes = 4;

// The size in pixels from which every letter of a good font shows some ink.
constexpr int kSmallestInkedLetter = 8;

// GL_CLAMP_TO_EDGE, of GL 1.2, which Windows' gl.h (GL 1.1) lacks. Not GL_CLAMP, which a
// GL 1 emulation over WebGL refuses: the gap round every glyph keeps filtering off the
// atlas's edge, so the two read the same texels (Mesa's software renderer weighs them a
// shade apart on some edge pixels).
constexpr GLint kClampToEdge = 0x812F;

// What building one glyph found. Unrendered: FreeType loaded its outline but could not
// turn it into a bitmap.
enum class Glyph { Failed, TooLarge, Unrendered, Blank, Inked };

// True when any coverage byte of the bitmap is set.
bool hasInk(const FT_Bitmap& bitmap) {
    for (unsigned i = 0; i < bitmap.rows; ++i)
        for (unsigned j = 0; j < bitmap.width; ++j)
            if (bitmap.buffer[i * bitmap.pitch + j] != 0) return true;
    return false;
}

// One character rendered by FreeType, waiting for its place in the atlas.
struct Rendered {
    // A bitmap glyph, owned; null where the code failed, its glyph is too large or it
    // could not be rendered.
    FT_Glyph glyph = nullptr;
    Glyph found = Glyph::Failed;
    // Pen advance in whole pixels.
    long advance = 0;

    FT_BitmapGlyph bitmapGlyph() const { return reinterpret_cast<FT_BitmapGlyph>(glyph); }
    int width() const { return glyph ? static_cast<int>(bitmapGlyph()->bitmap.width) : 0; }
    int rows() const { return glyph ? static_cast<int>(bitmapGlyph()->bitmap.rows) : 0; }
};

// Rasterises character code; a glyph larger than largestSide pixels either way is not
// rasterised at all.
Rendered renderGlyph(FT_Face face, unsigned char code, int largestSide) {
    Rendered r;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_DEFAULT) != 0) {
        report("FT_Load_Glyph failed");
        return r;
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        report("FT_Get_Glyph failed");
        return r;
    }
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    if (box.xMax - box.xMin > largestSide || box.yMax - box.yMin > largestSide) {
        FT_Done_Glyph(glyph);
        r.found = Glyph::TooLarge;
        return r;
    }
    // On failure the glyph is left as it was, an outline, which must not be read as a
    // bitmap.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        r.found = Glyph::Unrendered;
        return r;
    }
    r.glyph = glyph;
    r.found = hasInk(r.bitmapGlyph()->bitmap) ? Glyph::Inked : Glyph::Blank;
    // 26.6 fixed point to whole pixels, rounded down.
    r.advance = face->glyph->advance.x >> 6;
    return r;
}

// Places the glyphs in rows, left to right, kGap apart and from the atlas's edges, and
// answers the atlas's height: the power of two that holds them. A glyph that would not
// fit within mostSide keeps an empty cell and draws nothing.
int packGlyphs(const Rendered glyphs[], GlyphCell cells[], int width, int mostSide) {
    int x = kGap, y = kGap, rowHeight = 0;
    for (int code = 0; code < Font::kGlyphCount; ++code) {
        const int w = glyphs[code].width(), h = glyphs[code].rows();
        cells[code] = GlyphCell{};
        if (w == 0 || h == 0) continue;
        if (x + w + kGap > width) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        if (x + w + kGap > width || y + h + kGap > mostSide) continue;
        cells[code] = GlyphCell{x, y, w, h};
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    return powerOfTwoAtLeast(y + rowHeight + kGap);
}

// At most this many pending errors are read off GL's list before the upload, so a driver
// that keeps answering with an error can't hold the game.
constexpr int kErrorsDrained = 32;

// Uploads every glyph's coverage into the atlas, both bytes of each luminance-alpha texel
// equal to the coverage; everything between the glyphs is zero. Answers whether GL took
// it without an error.
bool uploadAtlas(const Rendered glyphs[], const GlyphCell cells[], GLuint texture, int width,
                 int height) {
    std::vector<GLubyte> texels(static_cast<size_t>(2 * width * height), 0);
    for (int code = 0; code < Font::kGlyphCount; ++code) {
        const GlyphCell& cell = cells[code];
        if (cell.width == 0) continue;
        const FT_Bitmap& bitmap = glyphs[code].bitmapGlyph()->bitmap;
        for (int i = 0; i < cell.rows; ++i) {
            for (int j = 0; j < cell.width; ++j) {
                // FreeType rows may be padded: pitch is the byte distance between rows.
                const GLubyte coverage = bitmap.buffer[i * bitmap.pitch + j];
                GLubyte* texel = &texels[2 * ((cell.y + i) * width + cell.x + j)];
                texel[0] = texel[1] = coverage;
            }
        }
    }
    // Both set back afterwards: the sprites' state cache knows which texture is bound.
    GLint bound = 0, alignment = 4;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // Errors from before are not this upload's.
    for (int i = 0; i < kErrorsDrained && glGetError() != GL_NO_ERROR; ++i) {
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kClampToEdge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kClampToEdge);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, texels.data());
    const bool uploaded = glGetError() == GL_NO_ERROR;
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    return uploaded;
}

bool isPlainLetter(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

}  // namespace

Font::Font(const char* path, int requested)
    : scaleDivisor(static_cast<float>(powerOfTwoAtLeast(requested))),
      path(path),
      size(requested),
      failedSteps(kLargestStep - kSmallestStep + 1, false) {
    glGenTextures(1, &base.texture);
    bool opened = false;
    build(base, 1, true, opened);
}

bool Font::remake() {
    // The other atlases' names went with the old context.
    others.clear();
    glGenTextures(1, &base.texture);
    bool opened = false;
    const bool uploaded = build(base, 1, false, opened);
    return uploaded || !opened;
}

float Font::widthOf(const char* text, float size) const {
    int pixels = 0;
    for (const char* c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) < kGlyphCount)
            pixels += base.cells[static_cast<unsigned char>(*c)].advance;
    return pixels * size / scaleDivisor;
}

const GlyphAtlas& Font::atlasFor(float drawnScale) {
    if (pixelScale.y != lastPixelScale) {
        lastPixelScale = pixelScale.y;
        ++round;
    }
    int step = 0;
    if (drawnScale > 0 && std::isfinite(drawnScale))
        step = static_cast<int>(std::lround(kStepsPerOctave * std::log2(drawnScale)));
    step = std::max(kSmallestStep, std::min(kLargestStep, step));
    // A font that never opened has said so once, and has no other size either.
    if (step == 0 || base.width == 0) return base;
    for (const auto& other : others) {
        if (other->step == step) {
            other->lastRound = round;
            return other->atlas;
        }
    }
    const float scale = std::exp2(static_cast<float>(step) / kStepsPerOctave);
    if (!failedSteps[static_cast<size_t>(step - kSmallestStep)]) {
        // Those not drawn from since the scale changed belong to the plane's old size.
        others.erase(std::remove_if(others.begin(), others.end(),
                                    [&](const std::unique_ptr<Other>& other) {
                                        if (other->lastRound == round) return false;
                                        glDeleteTextures(1, &other->atlas.texture);
                                        return true;
                                    }),
                     others.end());
        auto other = std::make_unique<Other>();
        other->step = step;
        other->lastRound = round;
        other->atlas.serial = ++serials;
        glGenTextures(1, &other->atlas.texture);
        bool opened = false;
        if (build(other->atlas, scale, false, opened) && opened) {
            others.push_back(std::move(other));
            return others.back()->atlas;
        }
        glDeleteTextures(1, &other->atlas.texture);
        failedSteps[static_cast<size_t>(step - kSmallestStep)] = true;
        const int pixels = static_cast<int>(std::lround(size * 96.0 / 72 * scale));
        const std::string why = " can't be rendered at " + std::to_string(pixels) +
                                " pixels: its text keeps the letters it has";
        report("Font ", path, why.c_str());
    }
    // The nearest in size of the atlases there are.
    const GlyphAtlas* nearest = &base;
    int nearestDistance = std::abs(step);
    for (const auto& other : others) {
        if (std::abs(other->step - step) < nearestDistance) {
            nearestDistance = std::abs(other->step - step);
            nearest = &other->atlas;
        }
    }
    return *nearest;
}

bool Font::build(GlyphAtlas& atlas, float scale, bool sayDamage, bool& opened) {
    opened = false;
    atlas.scale = scale;
    atlas.width = atlas.height = 0;
    for (GlyphCell& cell : atlas.cells) cell = GlyphCell{};
    const int requested = size;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        if (sayDamage) report("FT_Init_FreeType failed");
        return true;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) {
        if (sayDamage) report("FT_New_Face failed loading font ", path);
        FT_Done_FreeType(library);
        return true;
    }
    // Rasterised at the requested points, not the rounded size; in 26.6 fixed point.
    const FT_F26Dot6 points = static_cast<FT_F26Dot6>(std::lround(requested * 64.0 * scale));
    if (FT_Set_Char_Size(face, points, points, 96, 96) != 0 && !sayDamage) {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        return false;
    }
    opened = true;
    // The size in pixels, as the limits below see it: letters of fewer than
    // kSmallestInkedLetter pixels may be blank even in a good font, and are not checked.
    const int pixels = static_cast<int>(points * 96 / 72 / 64);
    const int largestSide = kLargestGlyphInSizes * std::max(pixels, kSmallestInkedLetter);
    Rendered glyphs[kGlyphCount];
    int tooLarge = 0;
    int unrendered = 0;
    int blankLetters = 0;
    int letters = 0;
    int widest = 0;
    for (int code = 0; code < kGlyphCount; ++code) {
        glyphs[code] = renderGlyph(face, static_cast<unsigned char>(code), largestSide);
        widest = std::max(widest, glyphs[code].width());
        if (glyphs[code].found == Glyph::TooLarge) ++tooLarge;
        if (glyphs[code].found == Glyph::Unrendered) ++unrendered;
        if (!isPlainLetter(code)) continue;
        ++letters;
        if (glyphs[code].found != Glyph::Inked) ++blankLetters;
    }
    GLint mostSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &mostSide);
    // Without an answer (no context), the smallest largest side GL 1.1 promises.
    if (mostSide <= 0) mostSide = 64;
    // As wide as the font's own atlas times the scale, so that the rows stay as many.
    const int wide = static_cast<int>(std::ceil(kAtlasWidth * std::max(1.0f, scale)));
    const int width = std::min<int>(mostSide, powerOfTwoAtLeast(std::max(wide, widest + 2 * kGap)));
    const int height = std::min<int>(mostSide, packGlyphs(glyphs, atlas.cells, width, mostSide));
    const bool uploaded = uploadAtlas(glyphs, atlas.cells, atlas.texture, width, height);
    atlas.width = width;
    atlas.height = height;
    for (int code = 0; code < kGlyphCount; ++code) {
        if (!glyphs[code].glyph) continue;
        atlas.cells[code].left = glyphs[code].bitmapGlyph()->left;
        atlas.cells[code].top = glyphs[code].bitmapGlyph()->top;
        atlas.cells[code].advance = static_cast<int>(glyphs[code].advance);
        FT_Done_Glyph(glyphs[code].glyph);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!sayDamage) return uploaded;
    // FreeType opens a font cut short, or one whose sizes are wrong, without a word, and
    // renders its letters empty or giant: every text would be invisible. Said once.
    if (tooLarge > 0) {
        report("Font ", path,
               " is damaged: its letters are too large to draw, so text may not show");
    } else if (unrendered > 0) {
        const std::string count = std::to_string(unrendered) + " of its " +
                                  std::to_string(kGlyphCount) +
                                  " characters can't be rendered, so text may not show";
        report("Font ", path, (" is damaged: " + count).c_str());
    } else if (blankLetters > 0 && pixels >= kSmallestInkedLetter) {
        const std::string count = std::to_string(blankLetters) + " of the " +
                                  std::to_string(letters) +
                                  " letters A-Z, a-z have no shape, so text may not show";
        report("Font ", path, (" is damaged: " + count).c_str());
    }
    return uploaded;
}

Font::~Font() {
    glDeleteTextures(1, &base.texture);
    for (const auto& other : others) glDeleteTextures(1, &other->atlas.texture);
}
