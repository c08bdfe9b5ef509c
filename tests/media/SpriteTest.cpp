/*
 * Draws sprites into a live GL context and checks three things against each other: the pixels read
 * back, the state GL reports, and the caches lastBoundTexture and lastBlend, which sprites share
 * to skip repeated GL calls. The pictures are small PNG files written on first use and loaded
 * through setImage. A sprite at logical (x, y) is centred near window pixel (400 + x, 300 + y),
 * with rows counted from the bottom, and its scale is its size in pixels. Several tests change GL
 * directly without telling the caches, so the order of draws and GL calls within a test matters.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <string>

#include "media/Sprite.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "support/GlContext.h"
#include "support/RgbaImage.h"
#include "support/StdoutCapture.h"

namespace {

using Rgba = std::array<unsigned char, 4>;

// A 4 by 4 green picture file, one pixel of it see-through when `holed`. The path lives
// for the process, as the cache needs.
const char* greenPicture(bool holed) {
    // Index 0 is the solid picture, 1 the holed one. Each string is filled once and then left
    // alone, so the pointer from c_str() stays valid and later calls return the same one.
    static std::string paths[2];
    std::string& path = paths[holed ? 1 : 0];
    if (path.empty()) {
        // mkdtemp writes the directory's name over the X's, so the pattern must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/tattlewick-sprites-XXXXXX";
        const std::string dir = mkdtemp(pattern);
        removeAtExit(dir);
        path = dir + (holed ? "/holed.png" : "/solid.png");
        // 4 by 4 pixels of four bytes each make the 64.
        RgbaImage image{4, 4, std::vector<std::uint8_t>(64)};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                image.set(x, y, 0, 255, 0, holed && x == 3 && y == 3 ? 0 : 255);
        writePng(path, image);
    }
    return path.c_str();
}

const char* solidPicture() { return greenPicture(false); }
const char* holedPicture() { return greenPicture(true); }

// Asks GL itself, whereas lastBoundTexture is only what the sprites recorded; the two differ once
// a test binds a texture by hand.
GLint boundTexture() {
    GLint id = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &id);
    return id;
}

// Adds nothing to GlTest, from which the tests expect a frame cleared to grey 128 and caches that
// start at -1, meaning no texture, and false.
class SpriteTest : public GlTest {};

// Built before main, as a static screen's sprite is, while no GL context exists.
Sprite builtBeforeAnyContext;

TEST_F(SpriteTest, ASpriteBuiltBeforeAnyContextDrawsOnceOneExistsAndMakesNoList) {
    builtBeforeAnyContext.scaleX = builtBeforeAnyContext.scaleY = 100;
    builtBeforeAnyContext.color[1] = builtBeforeAnyContext.color[2] = 0;
    builtBeforeAnyContext.draw();
    // At scale 100 the quad reaches 50 pixels from its centre, to about column 450 and row 350:
    // 448 lies inside, 452 outside.
    EXPECT_EQ((Rgba{255, 0, 0, 255}), readPixel(400, 300));
    EXPECT_EQ((Rgba{255, 0, 0, 255}), readPixel(448, 348));
    EXPECT_EQ(128, readPixel(452, 300)[0]) << "right of the quad is background";
    for (GLuint name = 1; name <= 16; ++name) EXPECT_FALSE(glIsList(name)) << name;
}

TEST_F(SpriteTest, DrawsAScaledTurnedTintedQuadAtItsPosition) {
    Sprite s;
    s.x = 100;
    s.y = -50;
    s.scaleX = 40;
    s.scaleY = 20;
    s.color[0] = 1;
    s.color[1] = 0;
    s.color[2] = 0;
    s.draw();
    // Logical (100, -50) is window pixel (500, 250); the quad spans 40 by 20 units.
    EXPECT_EQ((Rgba{255, 0, 0, 255}), readPixel(500, 250));
    EXPECT_EQ((Rgba{255, 0, 0, 255}), readPixel(518, 258));
    EXPECT_EQ(128, readPixel(523, 250)[0]) << "right of the quad is background";
    EXPECT_EQ(128, readPixel(500, 263)[0]) << "above the quad is background";

    // Without this clear the first quad, columns 480 to 520, would still colour pixel (515, 250),
    // which must be background once the turned quad covers only 490 to 510.
    glClear(GL_COLOR_BUFFER_BIT);
    s.rotation = 90;  // now 20 wide and 40 high
    s.draw();
    EXPECT_EQ(255, readPixel(500, 268)[0]);
    EXPECT_EQ(128, readPixel(515, 250)[0]);
}

TEST_F(SpriteTest, HiddenSpriteDrawsNothingAndKeepsTheCaches) {
    Sprite s;
    s.hidden = true;
    s.color[1] = 0;
    s.setImage(solidPicture());
    s.draw();
    EXPECT_EQ(-1, lastBoundTexture);
    EXPECT_FALSE(lastBlend);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ((Rgba{128, 128, 128, 255}), readPixel(400, 300));
}

TEST_F(SpriteTest, RunsOfTheSameTextureAndBlendMakeNoRedundantStateChanges) {
    Sprite a, b;
    a.setImage(solidPicture());
    b.setImage(solidPicture());
    // Translucent, so that the opaque picture is blended.
    a.color[3] = b.color[3] = 0.5f;
    // Sets both caches to this texture and to blending on, the values b needs too, since the same
    // path gives both sprites one texture.
    a.draw();
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(static_cast<int>(a.texture->id), lastBoundTexture);
    EXPECT_EQ(static_cast<GLint>(a.texture->id), boundTexture());

    // Change GL behind the caches' back: a second sprite with the same texture and
    // blend setting must not touch either again.
    GLuint other = 0;
    // If b.draw() bound its texture or enabled blending again, these two changes would be undone;
    // finding them intact shows that it trusted the caches.
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    glDisable(GL_BLEND);
    b.draw();
    EXPECT_EQ(static_cast<GLint>(other), boundTexture());
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

// Blending an opaque picture at full alpha gives the picture itself; it is drawn without,
// since blending costs a read of every pixel beneath. Anything translucent still blends.
TEST_F(SpriteTest, AnOpaquePictureAtFullAlphaIsDrawnWithoutBlending) {
    Sprite opaque, faded, plain, holed;
    opaque.setImage(solidPicture());
    ASSERT_TRUE(opaque.texture->opaque);
    holed.setImage(holedPicture());
    EXPECT_FALSE(holed.texture->opaque);
    faded.setImage(solidPicture());
    faded.color[3] = 0.5f;
    // The four quads don't overlap, so each is blended over the clear colour alone. Half alpha
    // over grey 128 gives 0.5 x 255 + 64, about 191, in a full channel and 64 in an empty one.
    opaque.scaleX = opaque.scaleY = faded.scaleX = faded.scaleY = plain.scaleX = plain.scaleY = 100;
    opaque.x = -200;
    plain.x = 200;
    plain.color[3] = 0.5f;
    holed.scaleX = holed.scaleY = 100;
    holed.y = 150;
    struct Case {
        Sprite* sprite;
        bool blends;
        Rgba centre;
    } cases[] = {
        {&opaque, false, {0, 255, 0, 255}},
        {&faded, true, {64, 191, 64, 255}},
        // Untextured, at half alpha: white over the grey clear colour.
        {&plain, true, {191, 191, 191, 255}},
        // One see-through pixel: the picture blends, though its centre is green.
        {&holed, true, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        c.sprite->draw();
        EXPECT_EQ(c.blends, static_cast<bool>(glIsEnabled(GL_BLEND))) << c.sprite->x;
        EXPECT_EQ(c.blends, lastBlend) << c.sprite->x;
        const auto got =
            readPixel(static_cast<int>(400 + c.sprite->x), static_cast<int>(300 + c.sprite->y));
        // Compares red, green and blue only, with room for rounding in the blend.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.centre[i], 2) << c.sprite->x;
    }
}

TEST_F(SpriteTest, UntexturedSpriteSwitchesTexturingOffAndTheNextTexturedOneOn) {
    Sprite textured, plain;
    textured.setImage(solidPicture());
    textured.draw();
    plain.draw();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // The cache must be reset along with texturing: if it kept the old id, the next sprite with
    // that picture would take it as already bound and draw untextured.
    EXPECT_EQ(-1, lastBoundTexture);

    // Unbinds by hand, so that the id found after the next draw comes from a real bind and isn't
    // left over from the first one.
    glBindTexture(GL_TEXTURE_2D, 0);
    textured.draw();
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(static_cast<GLint>(textured.texture->id), boundTexture());
    EXPECT_EQ((Rgba{0, 255, 0, 255}), readPixel(400, 300));
}

TEST_F(SpriteTest, SpriteWithoutBlendSwitchesBlendingOff) {
    Sprite blended, opaque;
    opaque.blend = false;
    // Untextured and at full alpha, this sprite still blends; blending is skipped for opaque
    // pictures, not for flat quads.
    blended.draw();
    EXPECT_TRUE(lastBlend);
    opaque.draw();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(lastBlend);
}

TEST_F(SpriteTest, TextureMatrixIsUsedAndPutBack) {
    GLint modelviewDepth = 0, textureDepth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelviewDepth);
    glMatrixMode(GL_TEXTURE);
    glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &textureDepth);
    glMatrixMode(GL_MODELVIEW);

    Sprite s;
    s.texMatrix = true;
    s.texOffsetU = 0.5f;
    s.texScaleU = 2;
    s.setImage(solidPicture());
    // With texMatrix set, beginDraw leaves the texture matrix current until endDraw, so the two
    // must be paired.
    s.beginDraw();
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(GL_TEXTURE, mode);
    GLfloat m[16];
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    EXPECT_FLOAT_EQ(2, m[0]);
    // GL stores matrices by column, so m[12] is the shift in u. It is 0.5 and not 1 because the
    // offset applies after the scale: u = 1 maps to 2 x 1 + 0.5 = 2.5.
    EXPECT_FLOAT_EQ(0.5f, m[12]);
    EXPECT_FLOAT_EQ(0, m[10]);
    s.endDraw();

    s.draw();
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(GL_MODELVIEW, mode);
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    // By now a beginDraw and endDraw pair and a whole draw have run, so a matrix left pushed by
    // either shows up as a greater depth.
    EXPECT_EQ(modelviewDepth, depth);
    glMatrixMode(GL_TEXTURE);
    glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &depth);
    glMatrixMode(GL_MODELVIEW);
    EXPECT_EQ(textureDepth, depth);
}

TEST_F(SpriteTest, AssigningAFreshSpriteResetsEveryField) {
    Sprite s;
    s.x = 5;
    s.scaleY = 9;
    s.color[3] = 0.25f;
    s.hidden = true;
    s.setImage(solidPicture());
    s = Sprite();
    EXPECT_EQ(nullptr, s.texture);
    EXPECT_EQ(0, s.x);
    EXPECT_EQ(1, s.scaleY);
    EXPECT_EQ(1, s.color[3]);
    EXPECT_FALSE(s.hidden);
    EXPECT_TRUE(s.blend);
}

TEST_F(SpriteTest, MissingPictureDrawsAFlatQuadInTheSpritesColour) {
    // A literal, so the path outlives the sprite, as the cache needs.
    static const char* const missing = "./img/nowhere.png";
    Sprite s;
    s.scaleX = s.scaleY = 100;
    s.color[0] = 0;
    s.color[1] = 0;
    s.color[2] = 1;
    StdoutCapture out;
    EXPECT_EQ(-1, s.setImage(missing));
    EXPECT_EQ("Couldn't load texture ./img/nowhere.png\n", out.finish());
    // A failed load leaves the sprite drawable: texturing stays off and the quad takes the plain
    // colour, blue here, instead of leaving the grey background.
    s.draw();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ((Rgba{0, 0, 255, 255}), readPixel(400, 300));
}

TEST_F(SpriteTest, SettersDrivenByAnimations) {
    Sprite s;
    s.setX(-800);
    s.setAlpha(0.5f);
    EXPECT_EQ(-800, s.x);
    EXPECT_EQ(0.5f, s.color[3]);
    s.draw();
    const Rgba half = readPixel(0, 300);  // the sprite is 1 unit wide at x -800: off screen
    EXPECT_EQ(128, half[0]);
}

}  // namespace
