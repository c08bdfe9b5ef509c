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
        writePng(made + "/quadrants.png", quadrantImage());
        return made;
    }();
    return dir;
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
    Texture* first = getTexture(pngPath().c_str());
    Texture* second = getTexture(pngPath().c_str());
    Texture* third = getTexture(pngPath().c_str());
    const std::string lines = out.finish();

    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);
    EXPECT_EQ(3, first->refCount);
    EXPECT_NE(static_cast<GLuint>(-1), first->id);
    EXPECT_TRUE(glIsTexture(first->id));
    EXPECT_EQ(pngPath().c_str(), first->path);
    EXPECT_EQ("Loaded texture " + pngPath() + "\n", lines);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(1, alignment);

    // A sprite that drops the picture leaves it, texture and all, for the next lookup.
    {
        Sprite sprite;
        sprite.setImage(pngPath().c_str());
    }
    EXPECT_TRUE(glIsTexture(first->id));
    EXPECT_EQ(first, getTexture(pngPath().c_str()));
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

// The game's pictures are PNG and JPEG: anything else, a picture in another format
// included, is refused in one line as a missing file is, whatever its name says.
TEST_F(TextureCacheTest, AnythingButPngOrJpegIsReportedLikeAMissingFile) {
    static const std::string garbage = fixtureDir() + "/broken.png";
    { std::ofstream(garbage) << "not a picture at all"; }
    static const std::string ppm = fixtureDir() + "/quadrants.ppm";
    ASSERT_TRUE(writePpm(ppm, quadrantImage()));
    // A whole one-pixel GIF under a PNG's name: header, two-colour table, image
    // descriptor, LZW data, trailer.
    static const std::string gifNamedPng = fixtureDir() + "/gif-named.png";
    {
        const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0,    1,    0, 0x80, 0,
                                     0,   255, 0,   0,   0,   0,   0, ',',  0,    0, 0,    0,
                                     1,   0,   1,   0,   0,   2,   2, 0x44, 0x01, 0, ';'};
        std::ofstream(gifNamedPng, std::ios::binary)
            .write(reinterpret_cast<const char*>(gif), sizeof gif);
    }
    for (const std::string* path : {&garbage, &ppm, &gifNamedPng}) {
        StdoutCapture out;
        Texture* t = getTexture(path->c_str());
        EXPECT_EQ("Couldn't load texture " + *path + "\n", out.finish());
        EXPECT_EQ(static_cast<GLuint>(-1), t->id);
        EXPECT_EQ(nullptr, t->path);
    }
}

TEST_F(TextureCacheTest, TheSameTextInAnotherBufferIsAnotherKey) {
    static const std::string copy = pngPath();
    ASSERT_NE(copy.c_str(), pngPath().c_str());
    StdoutCapture out;
    Texture* a = getTexture(pngPath().c_str());
    Texture* b = getTexture(copy.c_str());
    EXPECT_NE(a, b);
    EXPECT_NE(a->id, b->id);
    EXPECT_EQ(2u, countOf(out.finish(), "Loaded texture " + pngPath() + "\n"));
}

// Pictures show upright: the image's top row is drawn at the top of the sprite. The
// JPEG was written by ImageMagick (16 by 16, quality 100, no chroma subsampling), so
// it checks the game's decoder against a file it did not make itself.
TEST_F(TextureCacheTest, PicturesShowUprightWhateverTheirFormat) {
    static const std::string jpegPath = TATTLEWICK_FIXTURE_DIR "/quadrants.jpg";
    // Close enough for a JPEG's rounding, far from every other quadrant's colour. (Not
    // named near: <windows.h>, which GL's header includes there, defines it as a macro.)
    const auto closeTo = [](std::array<unsigned char, 4> got, std::array<int, 4> want) {
        for (int i = 0; i < 4; ++i)
            if (std::abs(got[i] - want[i]) > 8) return false;
        return true;
    };
    for (const std::string* path : {&pngPath(), &jpegPath}) {
        glClear(GL_COLOR_BUFFER_BIT);
        Sprite sprite;
        sprite.scaleX = sprite.scaleY = 400;
        ASSERT_NE(-1, sprite.setImage(path->c_str())) << *path;
        sprite.draw();
        // The middle of each quarter, 100 logical units from the sprite's centre.
        EXPECT_TRUE(closeTo(readPixel(300, 400), {255, 0, 0, 255})) << *path << " top left";
        EXPECT_TRUE(closeTo(readPixel(500, 400), {0, 255, 0, 255})) << *path << " top right";
        EXPECT_TRUE(closeTo(readPixel(300, 200), {0, 0, 255, 255})) << *path << " bottom left";
        EXPECT_TRUE(closeTo(readPixel(500, 200), {255, 255, 255, 255})) << *path << " bottom right";
    }
}

// Each picture is stored as its decoder gives it, as a GL 1 emulation over WebGL asks:
// a JPEG's RGB as RGB, a PNG's RGBA as RGBA.
TEST_F(TextureCacheTest, EachPictureIsStoredInItsOwnFormat) {
    static const std::string jpegPath = TATTLEWICK_FIXTURE_DIR "/quadrants.jpg";
    const struct {
        const std::string* path;
        GLint format;
    } cases[] = {{&jpegPath, GL_RGB}, {&pngPath(), GL_RGBA}};
    for (const auto& c : cases) {
        const Texture* t = getTexture(c.path->c_str());
        ASSERT_NE(static_cast<GLuint>(-1), t->id) << *c.path;
        glBindTexture(GL_TEXTURE_2D, t->id);
        GLint format = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        EXPECT_EQ(c.format, format) << *c.path;
    }
}

}  // namespace
