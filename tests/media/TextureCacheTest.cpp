#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

#include "media/Sprite.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "support/GlContext.h"
#include "support/RgbaImage.h"
#include "support/StdoutCapture.h"

namespace {

// Fixture files in a fresh folder. The strings live for the whole process: the cache
// keeps the address of each path it was given.
std::string fixtureDir() {
    static std::string dir = [] {
        char pattern[] = "/tmp/tattlewick-textures-XXXXXX";
        std::string made = mkdtemp(pattern);
        removeAtExit(made);
        writePpm(made + "/quadrants.ppm", quadrantImage());
        writePng(made + "/quadrants.png", quadrantImage());
        return made;
    }();
    return dir;
}

const std::string& ppmPath() {
    static const std::string path = fixtureDir() + "/quadrants.ppm";
    return path;
}
const std::string& pngPath() {
    static const std::string path = fixtureDir() + "/quadrants.png";
    return path;
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class TextureCacheTest : public GlTest {};

TEST_F(TextureCacheTest, OnePathLoadsOnceAndCountsEveryLookup) {
    StdoutCapture out;
    Texture* first = getTexture(ppmPath().c_str());
    Texture* second = getTexture(ppmPath().c_str());
    Texture* third = getTexture(ppmPath().c_str());
    const std::string lines = out.finish();

    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);
    EXPECT_EQ(3, first->refCount);
    EXPECT_NE(static_cast<GLuint>(-1), first->id);
    EXPECT_TRUE(glIsTexture(first->id));
    EXPECT_EQ(ppmPath().c_str(), first->path);
    EXPECT_EQ("Loaded texture " + ppmPath() + "\n", lines);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(1, alignment);

    first->release();
    EXPECT_EQ(3, first->refCount);
    EXPECT_TRUE(glIsTexture(first->id));
    EXPECT_EQ(first, getTexture(ppmPath().c_str()));
}

TEST_F(TextureCacheTest, MissingFileIsReportedOnceAndKept) {
    static const char* const missing = "./img/no-such-picture.png";
    StdoutCapture out;
    Texture* a = getTexture(missing);
    Texture* b = getTexture(missing);
    EXPECT_EQ("Couldn't load texture ./img/no-such-picture.png\n", out.finish());
    EXPECT_EQ(a, b);
    EXPECT_EQ(static_cast<GLuint>(-1), a->id);
    EXPECT_EQ(nullptr, a->path);
    EXPECT_EQ(2, a->refCount);
}

TEST_F(TextureCacheTest, UndecodableFileIsReportedLikeAMissingOne) {
    static const std::string broken = fixtureDir() + "/broken.png";
    { std::ofstream(broken) << "not a picture at all"; }
    StdoutCapture out;
    Texture* t = getTexture(broken.c_str());
    EXPECT_EQ("Couldn't load texture " + broken + "\n", out.finish());
    EXPECT_EQ(static_cast<GLuint>(-1), t->id);
}

TEST_F(TextureCacheTest, TheSameTextInAnotherBufferIsAnotherKey) {
    static const std::string copy = ppmPath();
    ASSERT_NE(copy.c_str(), ppmPath().c_str());
    StdoutCapture out;
    Texture* a = getTexture(ppmPath().c_str());
    Texture* b = getTexture(copy.c_str());
    EXPECT_NE(a, b);
    EXPECT_NE(a->id, b->id);
    EXPECT_EQ(2u, countOf(out.finish(), "Loaded texture " + ppmPath() + "\n"));
}

// Pictures show upright: the image's top row is drawn at the top of the sprite. The
// JPEG was written by ImageMagick (16 by 16, quality 100, no chroma subsampling), so
// it checks the game's decoder against a file it did not make itself.
TEST_F(TextureCacheTest, PicturesShowUprightWhateverTheirFormat) {
    static const std::string jpegPath = TATTLEWICK_FIXTURE_DIR "/quadrants.jpg";
    // Close enough for a JPEG's rounding, far from every other quadrant's colour.
    const auto near = [](std::array<unsigned char, 4> got, std::array<int, 4> want) {
        for (int i = 0; i < 4; ++i)
            if (std::abs(got[i] - want[i]) > 8) return false;
        return true;
    };
    for (const std::string* path : {&ppmPath(), &pngPath(), &jpegPath}) {
        glClear(GL_COLOR_BUFFER_BIT);
        Sprite sprite;
        sprite.scaleX = sprite.scaleY = 400;
        ASSERT_NE(-1, sprite.setImage(path->c_str())) << *path;
        sprite.draw();
        // The middle of each quarter, 100 logical units from the sprite's centre.
        EXPECT_TRUE(near(readPixel(300, 400), {255, 0, 0, 255})) << *path << " top left";
        EXPECT_TRUE(near(readPixel(500, 400), {0, 255, 0, 255})) << *path << " top right";
        EXPECT_TRUE(near(readPixel(300, 200), {0, 0, 255, 255})) << *path << " bottom left";
        EXPECT_TRUE(near(readPixel(500, 200), {255, 255, 255, 255})) << *path << " bottom right";
    }
}

}  // namespace
