// Text sprites: how setText splits and cuts, that draw leaves GL as it found it, and
// where the glyphs land on screen, drawn with the game's real font.
#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Font.h"
#include "media/TextSprite.h"
#include "support/GlContext.h"

namespace {

const char* const kFontPath = TATTLEWICK_DATA_DIR "/comic.ttf";

TEST(TextSpriteSetTextTest, SplitsAtNewlinesAndCutsLongTexts) {
    ensureGlContext();
    const std::string a1000(1000, 'a');
    const std::string b499(499, 'b');
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one newline", "Anna\nBen", {"Anna", "Ben"}},
        {"trailing newline", "Anna\n", {"Anna"}},
        {"lone newline", "\n", {""}},
        {"two newlines", "Anna\n\nBen", {"Anna", "", "Ben"}},
        {"empty", "", {}},
        {"1500 characters cut to 1023", a1000 + "\n" + b499, {a1000, std::string(22, 'b')}},
    };
    for (const auto& c : cases) {
        TextSprite text(nullptr);
        text.setText("%s", c.text.c_str());
        EXPECT_EQ(text.lines, c.lines) << c.name;
    }
}

TEST(TextSpriteSetTextTest, FormatsAndReplacesTheEarlierText) {
    ensureGlContext();
    TextSprite text(nullptr);
    text.setText("%s likes\n%s? %d", "Anna", "Ben", 3);
    EXPECT_EQ(text.lines, (std::vector<std::string>{"Anna likes", "Ben? 3"}));
    text.setText("No one");
    EXPECT_EQ(text.lines, std::vector<std::string>{"No one"});
    const char* noFormat = nullptr;
    text.setText(noFormat);
    EXPECT_TRUE(text.lines.empty());
    EXPECT_EQ(text.font, nullptr);
    EXPECT_EQ(text.lineSpacing, 1.587f);
    EXPECT_EQ(text.texture, nullptr);
}

// The game's font and a black text sprite at 25 units per line step, as the live
// screen makes them, on the cleared grey frame of GlTest.
class TextSpriteDrawTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        font_ = std::make_unique<Font>(kFontPath, 32);
        text_ = std::make_unique<TextSprite>(font_.get());
        text_->color[0] = text_->color[1] = text_->color[2] = 0;
        text_->scaleX = text_->scaleY = text_->scaleZ = 25;
    }

    // Window rows (from the bottom) holding ink, that is pixels clearly darker than the
    // grey clear colour, between window columns x0 and x1.
    static std::vector<int> inkRows(const std::vector<unsigned char>& frame, int x0, int x1) {
        std::vector<int> rows;
        for (int y = 0; y < 600; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (frame[4 * (y * 800 + x)] < 64) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        return rows;
    }

    static int firstInkColumn(const std::vector<unsigned char>& frame, int y0, int y1) {
        for (int x = 0; x < 800; ++x)
            for (int y = y0; y < y1; ++y)
                if (frame[4 * (y * 800 + x)] < 64) return x;
        return -1;
    }

    std::unique_ptr<Font> font_;
    std::unique_ptr<TextSprite> text_;
};

TEST_F(TextSpriteDrawTest, GlyphsSitOnBaselinesOneLineStepApartBelowThePosition) {
    text_->x = -100;
    text_->y = 100;
    text_->setText("H\nH");
    text_->draw();
    const auto frame = readFrame();

    // Logical (0, 0) is window pixel (400.375, 300.375); baselines lie 1.587 x 25 apart.
    const float firstBaseline = 300.375f + 100 - 1.587f * 25;
    const float secondBaseline = firstBaseline - 1.587f * 25;
    const std::vector<int> rows = inkRows(frame, 280, 360);
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows.front(), secondBaseline, 1.5);
    EXPECT_LT(rows.back(), 400) << "ink above the sprite's top edge";
    // Two bands of ink, the upper one starting at the first baseline.
    int upperBottom = -1;
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i] != rows[i - 1] + 1) upperBottom = rows[i];
    ASSERT_NE(upperBottom, -1) << "the two lines ran into each other";
    EXPECT_NEAR(upperBottom, firstBaseline, 1.5);
    // A capital H of 32 points at 96 dpi stands about 30 glyph pixels, 23 units here.
    EXPECT_GT(rows.back() - upperBottom, 15);

    // Both lines start at the sprite's x.
    const int upperLeft = firstInkColumn(frame, upperBottom, rows.back() + 1);
    const int lowerLeft = firstInkColumn(frame, rows.front(), static_cast<int>(firstBaseline) - 2);
    EXPECT_NEAR(upperLeft, 300, 6);
    EXPECT_EQ(upperLeft, lowerLeft);
}

// Draws one line of `font` as the glyph metrics say, a quad per letter placed by moving
// the matrix: the glyph `left` glyph pixels right of the pen and `top` - `rows` above the
// baseline, then the pen on by `advance`. Units are glyph pixels, the pen at the origin.
void drawLetterByLetter(const Font& font, const std::string& line) {
    GLint atlasWidth = 0, atlasHeight = 0;
    glBindTexture(GL_TEXTURE_2D, font.base.texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &atlasWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &atlasHeight);
    const float w = static_cast<float>(atlasWidth), h = static_cast<float>(atlasHeight);
    for (const unsigned char code : line) {
        const GlyphCell& cell = font.base.cells[code];
        glPushMatrix();
        glTranslatef(static_cast<float>(cell.left), static_cast<float>(cell.top - cell.rows), 0);
        glBegin(GL_QUADS);
        glTexCoord2f(static_cast<float>(cell.x) / w, static_cast<float>(cell.y) / h);
        glVertex2f(0, static_cast<float>(cell.rows));
        glTexCoord2f(static_cast<float>(cell.x) / w, static_cast<float>(cell.y + cell.rows) / h);
        glVertex2f(0, 0);
        glTexCoord2f(static_cast<float>(cell.x + cell.width) / w,
                     static_cast<float>(cell.y + cell.rows) / h);
        glVertex2f(static_cast<float>(cell.width), 0);
        glTexCoord2f(static_cast<float>(cell.x + cell.width) / w, static_cast<float>(cell.y) / h);
        glVertex2f(static_cast<float>(cell.width), static_cast<float>(cell.rows));
        glEnd();
        glPopMatrix();
        glTranslatef(static_cast<float>(cell.advance), 0, 0);
    }
}

// The text is drawn in one batch from the atlas for its drawn size. It must cover what the
// font's own glyphs placed by their metrics cover, letter by letter, line by line, give or
// take the pixel that a letter put on whole pixels moves, and with as much ink.
TEST_F(TextSpriteDrawTest, TheBatchPlacesEveryLetterWhereItsMetricsSay) {
    text_->x = -320;
    text_->y = 180;
    text_->setText("Does Bartholomew like Zoe?\n\nNo, he's embarrased! {~} 0123456789");
    text_->draw();
    const auto batched = readFrame();

    // The same sprite frame and state, then the letters one by one.
    glClear(GL_COLOR_BUFFER_BIT);
    text_->beginDraw();
    glPushAttrib(GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushMatrix();
    const float divisor = font_->scaleDivisor;
    glScalef(1 / divisor, 1 / divisor, 1 / divisor);
    for (const std::string& line : text_->lines) {
        glTranslatef(0, -(text_->lineSpacing * divisor), 0);
        glPushMatrix();
        drawLetterByLetter(*font_, line);
        glPopMatrix();
    }
    glPopMatrix();
    glPopAttrib();
    text_->endDraw();
    const auto listed = readFrame();

    const auto box = [](const std::vector<unsigned char>& frame) {
        // Left, right, bottom and top ink pixel, and the ink: the darkness summed.
        std::array<int, 4> edges{800, -1, 600, -1};
        long ink = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const int value = frame[4 * (y * 800 + x)];
                if (value >= 120) continue;
                ink += 128 - value;
                edges[0] = std::min(edges[0], x);
                edges[1] = std::max(edges[1], x);
                edges[2] = std::min(edges[2], y);
                edges[3] = std::max(edges[3], y);
            }
        return std::make_pair(edges, ink);
    };
    const auto [drawn, drawnInk] = box(batched);
    const auto [placed, placedInk] = box(listed);
    ASSERT_GT(placedInk, 0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(drawn[i], placed[i], 2) << "edge " << i;
    EXPECT_NEAR(static_cast<double>(drawnInk) / placedInk, 1, 0.1);
}

// Text whose glyph pixel covers two window pixels draws from an atlas made at twice the
// font's size, each texel on a whole window pixel wherever the sprite stands: the letter
// on screen is FreeType's own at that size, not a stretched or shifted copy.
TEST_F(TextSpriteDrawTest, TextDrawnLargerShowsFreeTypesOwnGlyphAtThatSize) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Face(library, kFontPath, 0, &face), 0);
    FT_Set_Char_Size(face, 64 * 64, 64 * 64, 96, 96);
    ASSERT_EQ(FT_Load_Char(face, 'H', FT_LOAD_RENDER), 0);
    const FT_Bitmap& glyph = face->glyph->bitmap;
    const int width = static_cast<int>(glyph.width), rows = static_cast<int>(glyph.rows);
    const int grey = readPixel(0, 0)[0];

    text_->scaleX = text_->scaleY = 64;
    for (const float x : {-100.0f, -100.3f, -99.8f}) {
        SCOPED_TRACE("at x " + std::to_string(x));
        glClear(GL_COLOR_BUFFER_BIT);
        text_->x = x;
        text_->y = 100.6f;
        text_->setText("H");
        text_->draw();
        const auto frame = readFrame();
        // The glyph's place: where its bitmap matches the frame best, near the pen.
        int best = 256;
        for (int left = 280; left < 340 && best > 1; ++left)
            for (int top = 300; top < 420 && best > 1; ++top) {
                int worst = 0;
                for (int i = 0; i < rows && worst <= best; ++i)
                    for (int j = 0; j < width && worst <= best; ++j) {
                        const int coverage = glyph.buffer[i * glyph.pitch + j];
                        const int want = (grey * (255 - coverage) + 127) / 255;
                        const int got = frame[4 * ((top - i) * 800 + left + j)];
                        worst = std::max(worst, std::abs(got - want));
                    }
                best = std::min(best, worst);
            }
        EXPECT_LE(best, 1) << "no place shows the glyph texel for pixel";
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

TEST_F(TextSpriteDrawTest, BytesOutsideTheFontDrawNothingAndMoveNoPen) {
    text_->setText("HH");
    text_->draw();
    const auto plain = readFrame();
    glClear(GL_COLOR_BUFFER_BIT);
    text_->setText("H\xC8H\xFF");
    text_->draw();
    EXPECT_TRUE(readFrame() == plain);
}

TEST_F(TextSpriteDrawTest, DrawLeavesGlStateAndStacksAsItFoundThem) {
    const struct {
        const char* name;
        bool on;
        GLint listBase;
        bool texMatrix;
    } cases[] = {
        {"all enabled", true, 42, false},
        {"all disabled", false, 0, false},
        {"texture matrix", true, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto set = [](GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); };
        set(GL_LIGHTING, c.on);
        set(GL_DEPTH_TEST, c.on);
        set(GL_BLEND, c.on);
        glDisable(GL_TEXTURE_2D);
        // The sprite caches agree with GL, so beginDraw itself changes nothing.
        lastBoundTexture = -1;
        lastBlend = c.on;
        text_->blend = c.on;
        text_->texMatrix = c.texMatrix;
        glListBase(static_cast<GLuint>(c.listBase));
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();

        GLint before[3], after[3];
        GLfloat matrixBefore[16], matrixAfter[16];
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before[0]);
        glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &before[1]);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &before[2]);
        glGetFloatv(GL_MODELVIEW_MATRIX, matrixBefore);

        text_->setText("Does Anna\nlike Ben?");
        text_->draw();

        EXPECT_EQ(glIsEnabled(GL_LIGHTING), c.on);
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), c.on);
        EXPECT_EQ(glIsEnabled(GL_BLEND), c.on);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        GLint listBase = -1, mode = 0;
        glGetIntegerv(GL_LIST_BASE, &listBase);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(listBase, c.listBase);
        EXPECT_EQ(mode, GL_MODELVIEW);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after[0]);
        glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &after[1]);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &after[2]);
        glGetFloatv(GL_MODELVIEW_MATRIX, matrixAfter);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i]) << "stack " << i;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(matrixAfter[i], matrixBefore[i]) << "element " << i;
        EXPECT_EQ(lastBoundTexture, -1);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        glPopMatrix();
    }
}

// Setting the text lays its glyphs out at once: four vertices for each glyph with ink,
// none for a space or a byte outside the font, none without a font.
TEST_F(TextSpriteDrawTest, SettingTheTextLaysOutFourVerticesForEveryGlyphWithInk) {
    const struct {
        const char* text;
        int inked;
    } cases[] = {{"Anna", 4}, {"A b\n\nc", 3}, {" \n ", 0}, {"H\xC8H\xFF", 2}, {"", 0}};
    for (const auto& c : cases) {
        text_->setText("%s", c.text);
        EXPECT_EQ(text_->vertexCount(), 4 * c.inked) << c.text;
    }
    TextSprite bare(nullptr);
    bare.setText("Anna");
    EXPECT_EQ(bare.vertexCount(), 0);
    bare.font = font_.get();
    bare.draw();
    EXPECT_EQ(bare.vertexCount(), 16) << "a font given after the text lays it out on drawing";
}

// A spacing changed after the text was set moves the lines when next drawn.
TEST_F(TextSpriteDrawTest, ASpacingChangedAfterTheTextMovesTheLinesWhenDrawn) {
    text_->y = 200;
    text_->setText("H");
    text_->draw();
    const std::vector<int> upper = inkRows(readFrame(), 0, 800);
    glClear(GL_COLOR_BUFFER_BIT);
    text_->lineSpacing = 2 * TextSprite::kDefaultLineSpacing;
    text_->draw();
    const std::vector<int> lower = inkRows(readFrame(), 0, 800);
    ASSERT_FALSE(upper.empty());
    ASSERT_FALSE(lower.empty());
    // One more line step, 1.587 by 25 units, lower.
    EXPECT_NEAR(upper.front() - lower.front(), TextSprite::kDefaultLineSpacing * 25, 1.5);
}

// The GL state a draw could touch, by name, read back from the context.
std::map<std::string, GLint> drawingState() {
    std::map<std::string, GLint> state;
    const struct {
        const char* name;
        GLenum cap;
    } caps[] = {
        {"texturing", GL_TEXTURE_2D},      {"blending", GL_BLEND},
        {"depth test", GL_DEPTH_TEST},     {"alpha test", GL_ALPHA_TEST},
        {"face culling", GL_CULL_FACE},    {"lighting", GL_LIGHTING},
        {"vertex array", GL_VERTEX_ARRAY}, {"texture coordinate array", GL_TEXTURE_COORD_ARRAY},
        {"colour array", GL_COLOR_ARRAY},  {"normal array", GL_NORMAL_ARRAY},
    };
    for (const auto& c : caps) state[c.name] = glIsEnabled(c.cap);
    const struct {
        const char* name;
        GLenum what;
    } values[] = {
        {"bound texture", GL_TEXTURE_BINDING_2D},      {"blend source", GL_BLEND_SRC},
        {"blend destination", GL_BLEND_DST},           {"matrix mode", GL_MATRIX_MODE},
        {"modelview depth", GL_MODELVIEW_STACK_DEPTH},
    };
    for (const auto& v : values) glGetIntegerv(v.what, &state[v.name]);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &state["texture environment"]);
    return state;
}

// Sprites and texts draw from client vertex arrays, make no display list and set back
// every state they change, save what the sprite caches record (here agreeing with GL, so
// that beginDraw itself changes nothing).
TEST_F(TextSpriteDrawTest, ASpriteAndATextLeaveGlStateAsTheyFoundItAndMakeNoList) {
    GLuint elsewhere = 0;
    glGenTextures(1, &elsewhere);
    const struct {
        const char* name;
        bool on;
        GLint environment;
    } cases[] = {{"all off", false, GL_MODULATE}, {"all on", true, GL_REPLACE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (GLenum cap : {GL_BLEND, GL_DEPTH_TEST, GL_ALPHA_TEST, GL_CULL_FACE, GL_LIGHTING})
            c.on ? glEnable(cap) : glDisable(cap);
        glDisable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, elsewhere);
        // The game's one blend function, set by whichever sprite first blends.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, c.environment);
        lastBoundTexture = -1;
        lastBlend = c.on;
        Sprite plain;
        plain.blend = text_->blend = c.on;
        const std::map<std::string, GLint> before = drawingState();

        plain.draw();
        EXPECT_EQ(drawingState(), before) << "after the sprite";
        text_->setText("Does Anna\nlike Ben?");
        text_->draw();
        EXPECT_EQ(drawingState(), before) << "after the text";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDeleteTextures(1, &elsewhere);
    for (GLuint name = 1; name <= 64; ++name) EXPECT_FALSE(glIsList(name)) << name;
}

TEST_F(TextSpriteDrawTest, AHiddenTextDrawsNothing) {
    text_->setText("Anna");
    text_->hidden = true;
    GLint depth = 0;
    text_->draw();
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    const auto frame = readFrame();
    EXPECT_TRUE(inkRows(frame, 0, 800).empty());
}

}  // namespace
