// The glyph font built from the game's real font file: size rounding, the glyph
// textures compared with FreeType's own rendering, pen advances, and a missing file. (A
// glyph FreeType can't render: linux/GlyphRenderingFailureTest.cpp.)
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <GL/gl.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Font.h"
#include "media/PixelScale.h"
#include "media/TextSprite.h"
#include "support/GlContext.h"
#include "support/StdoutCapture.h"

namespace {

const char* const kFontPath = TATTLEWICK_DATA_DIR "/comic.ttf";

int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// FreeType's own rendering of one character at the game's size, for comparison.
struct Reference {
    int width = 0, rows = 0, pitch = 0;
    int left = 0, top = 0;
    long advance = 0;
    std::vector<unsigned char> coverage;
};

class FontTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_EQ(FT_Init_FreeType(&library_), 0);
        ASSERT_EQ(FT_New_Face(library_, kFontPath, 0, &face_), 0) << kFontPath;
        FT_Set_Char_Size(face_, 32 * 64, 32 * 64, 96, 96);
    }
    void TearDown() override {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }

    // At `scale` times the game's size.
    Reference reference(unsigned char code, float scale = 1) {
        const FT_F26Dot6 points = static_cast<FT_F26Dot6>(std::lround(32 * 64 * scale));
        FT_Set_Char_Size(face_, points, points, 96, 96);
        Reference r;
        EXPECT_EQ(FT_Load_Char(face_, code, FT_LOAD_RENDER), 0);
        const FT_Bitmap& b = face_->glyph->bitmap;
        r.width = static_cast<int>(b.width);
        r.rows = static_cast<int>(b.rows);
        r.advance = face_->glyph->advance.x >> 6;
        r.left = face_->glyph->bitmap_left;
        r.top = face_->glyph->bitmap_top;
        for (int i = 0; i < r.rows; ++i)
            for (int j = 0; j < r.width; ++j) r.coverage.push_back(b.buffer[i * b.pitch + j]);
        return r;
    }

    // Every glyph of `atlas` as FreeType renders it at the atlas's scale.
    void expectFreeTypesGlyphs(const GlyphAtlas& atlas);

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

TEST(FontSizeTest, RoundsTheRequestedSizeUpToAPowerOfTwo) {
    ensureGlContext();
    const struct {
        int requested;
        float expected;
    } cases[] = {{32, 32}, {33, 64}, {1, 1}, {0, 1}, {-5, 1}};
    for (const auto& c : cases) {
        StdoutCapture out;
        Font font(kFontPath, c.requested);
        const std::string text = out.finish();
        EXPECT_EQ(font.scaleDivisor, c.expected) << "requested " << c.requested;
        EXPECT_TRUE(glIsTexture(font.base.texture)) << "requested " << c.requested;
        EXPECT_EQ(text, "") << "requested " << c.requested;
    }
}

// The font's own atlas, and those for text drawn at other sizes: each FreeType's glyphs at
// that size.
TEST_F(FontTest, TheAtlasHoldsEachGlyphsCoverageWithAClearBorder) {
    StdoutCapture out;
    Font font(kFontPath, 32);
    for (const float drawn : {1.0f, 2.0f, 0.5f, 2.9f}) {
        SCOPED_TRACE("drawn at " + std::to_string(drawn));
        const GlyphAtlas& atlas = font.atlasFor(drawn);
        // The nearest of the steps an eighth of an octave apart.
        EXPECT_NEAR(atlas.scale, drawn, drawn * 0.045f);
        EXPECT_EQ(&atlas == &font.base, drawn == 1.0f);
        expectFreeTypesGlyphs(atlas);
    }
    EXPECT_EQ(out.finish(), "");
}

void FontTest::expectFreeTypesGlyphs(const GlyphAtlas& font) {
    const unsigned atlas = font.texture;
    ASSERT_TRUE(glIsTexture(atlas));
    glBindTexture(GL_TEXTURE_2D, atlas);
    GLint texW = 0, texH = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texW);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texH);
    EXPECT_EQ(texW, powerOfTwoAtLeast(texW));
    EXPECT_EQ(texH, powerOfTwoAtLeast(texH));
    std::vector<unsigned char> texels(static_cast<size_t>(4 * texW * texH));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    const auto texel = [&](int x, int y) {
        return &texels[static_cast<size_t>(4 * (y * texW + x))];
    };

    for (int code = 0; code < Font::kGlyphCount; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const Reference ref = reference(static_cast<unsigned char>(code), font.scale);
        const GlyphCell& cell = font.cells[code];
        if (ref.width == 0 || ref.rows == 0) {
            EXPECT_EQ(cell.width * cell.rows, 0);
            continue;
        }
        EXPECT_EQ(cell.left, ref.left);
        EXPECT_EQ(cell.top, ref.top);
        ASSERT_EQ(cell.width, ref.width);
        ASSERT_EQ(cell.rows, ref.rows);
        // The glyph, and one clear texel all round it: linear filtering at its edges reads
        // into that border, never into a neighbour.
        ASSERT_GE(cell.x, 1);
        ASSERT_GE(cell.y, 1);
        ASSERT_LE(cell.x + cell.width + 1, texW);
        ASSERT_LE(cell.y + cell.rows + 1, texH);
        for (int i = -1; i <= cell.rows; ++i) {
            for (int j = -1; j <= cell.width; ++j) {
                const bool inside = i >= 0 && j >= 0 && i < cell.rows && j < cell.width;
                const unsigned char want = inside ? ref.coverage[i * ref.width + j] : 0;
                const unsigned char* t = texel(cell.x + j, cell.y + i);
                ASSERT_EQ(t[0], want) << "row " << i << " column " << j;
                ASSERT_EQ(t[3], want) << "row " << i << " column " << j;
            }
        }
    }
}

// The atlas is uploaded as its data is, luminance and alpha, clamped to its edge, and the
// font keeps its size; the binding and unpack alignment are left as they were.
TEST_F(FontTest, TheAtlasIsLuminanceAlphaClampedToItsEdgeAndItsSizeIsKept) {
    GLuint before = 0;
    glGenTextures(1, &before);
    glBindTexture(GL_TEXTURE_2D, before);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    Font font(kFontPath, 32);
    GLint bound = 0, alignment = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(static_cast<GLuint>(bound), before);
    EXPECT_EQ(alignment, 8);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

    glBindTexture(GL_TEXTURE_2D, font.base.texture);
    GLint width = 0, height = 0, format = 0, wrapS = 0, wrapT = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    EXPECT_GT(width, 0);
    EXPECT_EQ(font.base.width, width);
    EXPECT_EQ(font.base.height, height);
    EXPECT_EQ(format, GL_LUMINANCE_ALPHA);
    // GL_CLAMP_TO_EDGE, which Windows' gl.h (GL 1.1) doesn't name.
    constexpr GLint kClampToEdge = 0x812F;
    EXPECT_EQ(wrapS, kClampToEdge);
    EXPECT_EQ(wrapT, kClampToEdge);
    glDeleteTextures(1, &before);
}

TEST_F(FontTest, EachGlyphSitsOnThePenAndMovesItByTheWholePixelAdvance) {
    Font font(kFontPath, 32);
    for (int code = 0; code < Font::kGlyphCount; ++code) {
        const Reference ref = reference(static_cast<unsigned char>(code));
        const GlyphCell& cell = font.base.cells[code];
        EXPECT_EQ(cell.advance, ref.advance) << "code " << code;
        if (cell.width == 0) continue;
        EXPECT_EQ(cell.left, ref.left) << "code " << code;
        EXPECT_EQ(cell.top, ref.top) << "code " << code;
    }
    // The space is an empty bitmap: no cell in the atlas, and still a pen advance.
    EXPECT_EQ(font.base.cells[' '].width, 0);
    EXPECT_GT(font.base.cells[' '].advance, 0);
}

TEST_F(FontTest, AMissingFileReportsOneLineAndDrawsNothing) {
    StdoutCapture out;
    Font font("/nonexistent/comic.ttf", 32);
    EXPECT_EQ(out.finish(), "FT_New_Face failed loading font /nonexistent/comic.ttf\n");
    EXPECT_EQ(font.scaleDivisor, 32.0f);
    EXPECT_EQ(font.base.width * font.base.height, 0);

    TextSprite text(&font);
    text.color[0] = text.color[1] = text.color[2] = 0;
    text.scaleX = text.scaleY = text.scaleZ = 25;
    text.x = -300;
    text.y = 200;
    text.setText("Hello\nWorld");
    text.draw();
    const std::vector<unsigned char> frame = readFrame();
    const auto grey = readPixel(0, 0);
    for (size_t p = 0; p < frame.size(); p += 4)
        ASSERT_EQ(frame[p], grey[0]) << "pixel " << p / 4 << " was drawn on";
}

// An atlas is made once for its size, and those of a pixel scale that has gone are
// deleted as soon as one for the new scale is made.
TEST_F(FontTest, OtherSizesAreMadeOnceAndThoseOfAnOldPixelScaleGo) {
    const PixelScale before = pixelScale;
    Font font(kFontPath, 32);
    const GlyphAtlas& twice = font.atlasFor(2);
    const unsigned twiceTexture = twice.texture;
    EXPECT_EQ(&font.atlasFor(2.05f), &twice);
    const unsigned halfTexture = font.atlasFor(0.5f).texture;
    EXPECT_EQ(font.otherAtlasCount(), 2);

    pixelScale.y = 3.6f;
    const GlyphAtlas& large = font.atlasFor(7.2f);
    EXPECT_EQ(font.otherAtlasCount(), 1);
    EXPECT_TRUE(glIsTexture(large.texture));
    EXPECT_FALSE(glIsTexture(twiceTexture));
    EXPECT_FALSE(glIsTexture(halfTexture));
    // The font's own size is always kept.
    EXPECT_EQ(&font.atlasFor(1), &font.base);
    EXPECT_TRUE(glIsTexture(font.base.texture));
    pixelScale = before;
}

// The font file gone after the start: a new size says so once, and its text is drawn from
// the nearest atlas there is.
TEST_F(FontTest, AFontThatCantBeRenderedAtANewSizeKeepsItsLetters) {
    const std::string copy = testing::TempDir() + "font-gone.ttf";
    std::filesystem::copy_file(kFontPath, copy, std::filesystem::copy_options::overwrite_existing);
    StdoutCapture out;
    Font font(copy.c_str(), 32);
    const GlyphAtlas& twice = font.atlasFor(2);
    std::filesystem::remove(copy);
    EXPECT_EQ(&font.atlasFor(3), &twice);
    EXPECT_EQ(&font.atlasFor(3), &twice);
    EXPECT_EQ(&font.atlasFor(0.25f), &font.base);
    EXPECT_EQ(out.finish(), "Font " + copy +
                                " can't be rendered at 132 pixels: its text keeps the letters it "
                                "has\nFont " +
                                copy +
                                " can't be rendered at 11 pixels: its text keeps the letters it "
                                "has\n");
}

}  // namespace
