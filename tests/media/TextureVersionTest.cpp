// A picture's versions: the smallest at least as large as it is drawn, its larger files
// beside it in 2x/ and 4x/, the smaller made from the 1x, and what a missing or damaged
// one does.
#include <GL/gl.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "media/Sprite.h"
#include "media/Texture.h"
#include "support/GlContext.h"
#include "support/RgbaImage.h"
#include "support/StdoutCapture.h"

namespace {

// A flat picture of `width` by `height` in one colour; red, green and blue say which
// file it came from.
RgbaImage flat(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    RgbaImage image{width, height, {}};
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.set(x, y, r, g, b);
    return image;
}

// The size and first texel of a GL texture.
struct Shown {
    int width = 0, height = 0;
    int red = 0, green = 0, blue = 0;
};

Shown shown(GLuint texture) {
    Shown s;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &s.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &s.height);
    std::string texels(static_cast<size_t>(s.width) * s.height * 4, '\0');
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texels[0]);
    glBindTexture(GL_TEXTURE_2D, 0);
    s.red = static_cast<unsigned char>(texels[0]);
    s.green = static_cast<unsigned char>(texels[1]);
    s.blue = static_cast<unsigned char>(texels[2]);
    return s;
}

class TextureVersionTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        char pattern[] = "/tmp/tattlewick-versions-XXXXXX";
        folder_ = mkdtemp(pattern);
        removeAtExit(folder_);
        std::filesystem::create_directory(folder_ + "/2x");
        std::filesystem::create_directory(folder_ + "/4x");
        path_ = folder_ + "/picture.png";
        ASSERT_TRUE(writePng(path_, flat(64, 32, 255, 0, 0)));
        ASSERT_TRUE(writePng(folder_ + "/2x/picture.png", flat(128, 64, 0, 255, 0)));
        ASSERT_TRUE(writePng(folder_ + "/4x/picture.png", flat(256, 128, 0, 0, 255)));
    }

    std::string folder_;
    std::string path_;
};

// Drawn at each width (the height half of it), the picture shows the version whose
// texels are at least as many, from the file of that version or made from the 1x.
TEST_F(TextureVersionTest, EachSizeDrawsTheSmallestVersionAtLeastAsLarge) {
    Texture texture;
    StdoutCapture out;
    ASSERT_NE(texture.load(path_.c_str()), static_cast<GLuint>(-1));
    const struct {
        float drawn;
        int version, width, red, green, blue;
    } cases[] = {
        {64, 0, 64, 255, 0, 0},     {65, 1, 128, 0, 255, 0},   {128, 1, 128, 0, 255, 0},
        {129, 2, 256, 0, 0, 255},   {1000, 2, 256, 0, 0, 255}, {32, -1, 32, 255, 0, 0},
        {20, -1, 32, 255, 0, 0},    {16, -2, 16, 255, 0, 0},   {1, -3, 8, 255, 0, 0},
        {64.02f, 0, 64, 255, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("drawn " + std::to_string(c.drawn) + " pixels wide");
        const GLuint before = texture.id;
        const bool changed = texture.fit(c.drawn, c.drawn / 2);
        EXPECT_EQ(texture.version, c.version);
        EXPECT_EQ(changed, texture.id != before);
        const Shown s = shown(texture.id);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.width / 2);
        EXPECT_EQ(s.red, c.red);
        EXPECT_EQ(s.green, c.green);
        EXPECT_EQ(s.blue, c.blue);
        // The version drawn before is freed, unless it is the 1x.
        if (changed && before != texture.base) {
            EXPECT_FALSE(glIsTexture(before));
        }
        const std::int64_t versionBytes =
            c.version == 0 ? 0 : static_cast<std::int64_t>(c.width) * (c.width / 2) * 4;
        EXPECT_EQ(texture.bytes(), 64 * 32 * 4 + versionBytes);
    }
    EXPECT_TRUE(glIsTexture(texture.base));
    // Only the 1x says it loaded.
    EXPECT_EQ(out.finish(), "Loaded texture " + path_ + "\n");
}

// A larger file that is missing is skipped without a word; one that is damaged says so
// once, and the next smaller is drawn; neither is tried again.
TEST_F(TextureVersionTest, AMissingOrDamagedVersionGivesWayToTheNextSmaller) {
    std::remove((folder_ + "/4x/picture.png").c_str());
    std::ofstream(folder_ + "/2x/picture.png", std::ios::trunc) << "not a picture";
    Texture texture;
    StdoutCapture out;
    texture.load(path_.c_str());
    for (const float drawn : {300.0f, 100.0f, 300.0f, 64.0f, 100.0f}) {
        texture.fit(drawn, drawn / 2);
        EXPECT_EQ(texture.version, 0) << "drawn " << drawn;
        EXPECT_EQ(texture.id, texture.base);
    }
    EXPECT_EQ(out.finish(), "Loaded texture " + path_ + "\nCouldn't load texture " + folder_ +
                                "/2x/picture.png\n");
}

// A sprite draws its picture's version for the pixels it covers, and a bound texture
// that is freed is bound again, whatever name GL gives next.
TEST_F(TextureVersionTest, ASpriteFitsItsPictureToThePixelsItCovers) {
    Texture texture;
    {
        StdoutCapture quiet;
        texture.load(path_.c_str());
    }
    Sprite sprite;
    sprite.texture = &texture;
    sprite.blend = false;
    sprite.scaleX = 200;
    sprite.scaleY = 100;
    sprite.draw();
    EXPECT_EQ(texture.version, 2);
    EXPECT_EQ(readPixel(400, 300)[2], 255);
    sprite.scaleX = 30;
    sprite.scaleY = 15;
    sprite.draw();
    EXPECT_EQ(texture.version, -1);
    EXPECT_EQ(lastBoundTexture, static_cast<int>(texture.id));
    const auto centre = readPixel(400, 300);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[2], 0);
}

}  // namespace
