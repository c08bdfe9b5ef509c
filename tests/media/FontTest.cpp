// The glyph font built from the game's real font file: size rounding, the glyph
// textures compared with FreeType's own rendering, pen advances, and a missing file.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <GL/gl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Font.h"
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

    Reference reference(unsigned char code) {
        Reference r;
        EXPECT_EQ(FT_Load_Char(face_, code, FT_LOAD_RENDER), 0);
        const FT_Bitmap& b = face_->glyph->bitmap;
        r.width = static_cast<int>(b.width);
        r.rows = static_cast<int>(b.rows);
        r.advance = face_->glyph->advance.x >> 6;
        for (int i = 0; i < r.rows; ++i)
            for (int j = 0; j < r.width; ++j) r.coverage.push_back(b.buffer[i * b.pitch + j]);
        return r;
    }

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
        EXPECT_EQ(font.size, c.expected) << "requested " << c.requested;
        EXPECT_NE(font.listBase, 0u) << "requested " << c.requested;
        EXPECT_EQ(text, "") << "requested " << c.requested;
    }
}

TEST_F(FontTest, EveryGlyphTextureHoldsFreeTypesCoverageInPowerOfTwoSides) {
    StdoutCapture out;
    Font font(kFontPath, 32);
    EXPECT_EQ(out.finish(), "");

    for (int code = 0; code < Font::kGlyphCount; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const Reference ref = reference(static_cast<unsigned char>(code));
        ASSERT_TRUE(glIsTexture(font.textures[code]));
        glBindTexture(GL_TEXTURE_2D, font.textures[code]);
        GLint texW = 0, texH = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texW);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texH);
        ASSERT_EQ(texW, powerOfTwoAtLeast(ref.width));
        ASSERT_EQ(texH, powerOfTwoAtLeast(ref.rows));

        std::vector<unsigned char> texels(static_cast<size_t>(4 * texW * texH));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        for (int i = 0; i < texH; ++i) {
            for (int j = 0; j < texW; ++j) {
                const unsigned char* t = &texels[4 * (i * texW + j)];
                const unsigned char want =
                    (i < ref.rows && j < ref.width) ? ref.coverage[i * ref.width + j] : 0;
                ASSERT_EQ(t[0], want) << "row " << i << " column " << j;
                ASSERT_EQ(t[3], want) << "row " << i << " column " << j;
            }
        }
    }
}

TEST_F(FontTest, EachListMovesThePenByTheWholePixelAdvance) {
    Font font(kFontPath, 32);
    glMatrixMode(GL_MODELVIEW);
    for (int code = 0; code < Font::kGlyphCount; ++code) {
        const Reference ref = reference(static_cast<unsigned char>(code));
        glPushMatrix();
        glLoadIdentity();
        glCallList(font.listBase + code);
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        glPopMatrix();
        EXPECT_EQ(m[12], static_cast<float>(ref.advance)) << "code " << code;
        EXPECT_EQ(m[13], 0.0f) << "code " << code;
    }
    // The space is an empty bitmap: a 1 by 1 texture and still a pen advance.
    glBindTexture(GL_TEXTURE_2D, font.textures[' ']);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    EXPECT_GT(reference(' ').advance, 0);
}

TEST_F(FontTest, AMissingFileReportsOneLineAndDrawsNothing) {
    StdoutCapture out;
    Font font("/nonexistent/comic.ttf", 32);
    EXPECT_EQ(out.finish(), "FT_New_Face failed loading font /nonexistent/comic.ttf\n");
    EXPECT_EQ(font.size, 32.0f);

    TextSprite text(&font);
    text.color[0] = text.color[1] = text.color[2] = 0;
    text.scaleX = text.scaleY = text.scaleZ = 25;
    text.x = -300;
    text.y = 200;
    text.setText("Hello\nWorld");
    text.draw();
    std::vector<unsigned char> frame(800 * 600 * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    const auto grey = readPixel(0, 0);
    for (size_t p = 0; p < frame.size(); p += 4)
        ASSERT_EQ(frame[p], grey[0]) << "pixel " << p / 4 << " was drawn on";
}

}  // namespace
