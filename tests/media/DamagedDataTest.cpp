// Every loader meets every file of its kind from data/, damaged in every way a player's
// copy can be: missing, empty, cut in half, garbage, another kind of file under the
// name, and far too large. Each case says at most one line beyond the usual "Loaded",
// draws or plays what it can, and crashes nothing. Damaged copies are made at test
// time, from the real files, in a folder of their own.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Font.h"
#include "media/SoundBank.h"
#include "media/Sprite.h"
#include "media/TextSprite.h"
#include "media/Texture.h"
#include "support/DamagedData.h"
#include "support/GlContext.h"
#include "support/Polling.h"
#include "support/RgbaImage.h"
#include "support/StdoutCapture.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

const std::string kData = TATTLEWICK_DATA_DIR;

// A folder for this process's damaged copies, removed when it ends.
const std::string& damagedFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/tattlewick-damaged-XXXXXX";
        std::string made = mkdtemp(pattern);
        removeAtExit(made);
        return made;
    }();
    return folder;
}

// Path text that lives for the whole process: the texture cache keeps the address.
const char* lastingPath(const std::string& path) {
    static std::deque<std::string> kept;
    kept.push_back(path);
    return kept.back().c_str();
}

// The files of data/`folder` with one of the extensions, sorted.
std::vector<std::string> dataFiles(const std::string& folder,
                                   const std::vector<std::string>& extensions) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kData + "/" + folder)) {
        const std::string ext = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The damaged copy of data/`relative` for one case, under the same file name in a folder
// of the case's own: the extension is what a player's file would have.
std::string damagedCopy(const std::string& relative, Damage damage) {
    static int made = 0;
    const std::string path = damagedFolder() + "/" + std::to_string(++made) + "/" + relative;
    fs::create_directories(fs::path(path).parent_path());
    EXPECT_TRUE(writeDamaged(kData + "/" + relative, path, damage));
    return path;
}

// What a loader printed on standard output and error during one call.
struct Said {
    std::string out;
    std::string err;
};

template <typename Call>
Said capture(Call call) {
    StdoutCapture err(2);
    StdoutCapture out;
    call();
    Said said;
    said.out = out.finish();
    said.err = err.finish();
    return said;
}

// The RGBA texels of a texture's level 0.
RgbaImage texels(GLuint texture) {
    RgbaImage image;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &image.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &image.height);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return image;
}

// Mean difference of the colour channels where `a` is opaque, over its first `rows` rows
// (all of them when -1); 255 when the sizes differ.
double meanDifference(const RgbaImage& a, const RgbaImage& b, int rows = -1) {
    if (a.width != b.width || a.height != b.height) return 255;
    const size_t end = rows < 0 ? a.pixels.size() : static_cast<size_t>(rows) * a.width * 4;
    double sum = 0;
    long count = 0;
    for (size_t i = 0; i < end; i += 4) {
        if (a.pixels[i + 3] != 255) continue;
        for (int c = 0; c < 3; ++c) sum += std::abs(a.pixels[i + c] - b.pixels[i + c]);
        count += 3;
    }
    return count ? sum / count : 0;
}

// ---------------------------------------------------------------- pictures

class DamagedPictureTest : public GlTest {};

// Each picture the game ships, in a process of its own: every damage of it.
class EveryDamagedPicture : public DamagedPictureTest,
                            public testing::WithParamInterface<std::string> {};

TEST_P(EveryDamagedPicture, SaysOneLineAndDrawsWhatItCan) {
    const std::string& name = GetParam();
    const std::string relative = "img/" + name;
    // The real file, to compare what a renamed copy shows with.
    Texture original;
    {
        StdoutCapture quiet;
        ASSERT_NE(static_cast<GLuint>(-1), original.load(lastingPath(kData + "/" + relative)))
            << relative;
    }
    const RgbaImage originalTexels = texels(original.id);

    const bool jpeg = name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
    for (Damage damage : everyDamage()) {
        SCOPED_TRACE(relative + ", " + damageName(damage));
        const char* path = lastingPath(damagedCopy(relative, damage));

        // What it must say, and whether it must show.
        std::string expected = "Couldn't load texture " + std::string(path) + "\n";
        bool loads = false;
        switch (damage) {
        case Damage::Missing:
        case Damage::Empty:
        case Damage::Garbage:
            break;
        // libpng takes no PNG cut short. libjpeg decodes a JPEG as far as its data goes
        // and fills the rest with grey; its warning is kept quiet.
        case Damage::Truncated:
            if (jpeg) {
                expected = "Loaded texture " + std::string(path) + "\n";
                loads = true;
            }
            break;
        case Damage::OtherType:
            expected = "Loaded texture " + std::string(path) + "\n";
            loads = true;
            break;
        case Damage::Oversized:
            expected = "Texture " + std::string(path) +
                       " is 8000x8000 pixels, more than 4096 a side: scaled down to "
                       "4096x4096\nLoaded texture " +
                       std::string(path) + "\n";
            loads = true;
            break;
        }

        glClear(GL_COLOR_BUFFER_BIT);
        Sprite sprite;
        sprite.scaleX = sprite.scaleY = 200;
        sprite.blend = false;
        int id = -1;
        const Said said = capture([&] {
            id = sprite.setImage(path);
            sprite.draw();
        });
        EXPECT_EQ(expected, said.out);
        EXPECT_EQ("", said.err);
        if (!loads) {
            // A flat quad in the sprite's colour, where the picture would be.
            EXPECT_EQ(-1, id);
            EXPECT_EQ(nullptr, sprite.texture->path);
            const auto centre = readPixel(400, 300);
            EXPECT_EQ(255, centre[0]);
            EXPECT_EQ(255, centre[1]);
            EXPECT_EQ(255, centre[2]);
            continue;
        }
        ASSERT_NE(-1, id);
        EXPECT_EQ(path, sprite.texture->path);
        const RgbaImage shown = texels(static_cast<GLuint>(id));
        if (damage == Damage::Oversized) {
            // The flat red of the PNG, or the flat grey of the JPEG, at the largest side.
            EXPECT_EQ(4096, shown.width);
            EXPECT_EQ(4096, shown.height);
            const Rgb flat = jpeg ? Rgb{128, 128, 128} : Rgb{200, 40, 40};
            EXPECT_NEAR(flat.r, shown.pixels[0], 2);
            EXPECT_NEAR(flat.g, shown.pixels[1], 2);
            EXPECT_NEAR(flat.b, shown.pixels[2], 2);
            continue;
        }
        EXPECT_EQ(originalTexels.width, shown.width);
        EXPECT_EQ(originalTexels.height, shown.height);
        // The same picture, give or take JPEG's rounding and its blurred colour edges
        // (up to 8 on the small buttons).
        if (damage == Damage::OtherType) {
            EXPECT_LT(meanDifference(originalTexels, shown), 12.0);
        }
        // The first half of the bytes: the top of the picture as it was, its bottom row
        // the flat grey of blocks with no data.
        if (damage == Damage::Truncated) {
            EXPECT_LT(meanDifference(originalTexels, shown, shown.height / 8), 0.5);
            const size_t lastRow = static_cast<size_t>(shown.height - 1) * shown.width * 4;
            for (size_t i = lastRow; i < shown.pixels.size(); i += 4)
                for (int c = 0; c < 3; ++c) ASSERT_NEAR(128, shown.pixels[i + c], 2) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryDamagedPicture,
                         testing::ValuesIn(dataFiles("img", {".png", ".jpg"})),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string id = info.param;
                             for (char& c : id)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return id;
                         });

// The shipped pictures are all there to be damaged.
TEST(DamagedPictures, AreEveryPictureTheGameShips) {
    EXPECT_GE(dataFiles("img", {".png", ".jpg"}).size(), 14u);
}

// Larger than the largest side a picture keeps, but not too large to decode: one line,
// then the picture shows scaled down with its aspect kept; at the limit, nothing is said.
TEST_F(DamagedPictureTest, APictureWithASideOverTheLimitIsScaledDownKeepingItsAspect) {
    const struct {
        int width, height;
        int keptWidth, keptHeight;
    } cases[] = {
        {4096, 4096, 4096, 4096},
        {5120, 2560, 4096, 2048},
        {2000, 6000, 1365, 4096},
        {6000, 6000, 4096, 4096},
        {9000, 3, 4096, 1},
        // One pixel over the most a picture may have: refused from its header.
        {8193, 8192, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(size);
        const char* path = lastingPath(damagedFolder() + "/scaled-" + size + ".png");
        ASSERT_TRUE(writeBytes(path, flatPng(c.width, c.height, Rgb{20, 160, 220})));
        Texture texture;
        const Said said = capture([&] { texture.load(path); });
        if (c.keptWidth == 0) {
            EXPECT_EQ("Couldn't load texture " + std::string(path) + ": " + size +
                          " pixels is too large a picture (the most is 67108864 pixels, "
                          "8192x8192)\n",
                      said.out);
            EXPECT_EQ(static_cast<GLuint>(-1), texture.id);
            continue;
        }
        std::string expected;
        if (c.width != c.keptWidth || c.height != c.keptHeight)
            expected = "Texture " + std::string(path) + " is " + size +
                       " pixels, more than 4096 a side: scaled down to " +
                       std::to_string(c.keptWidth) + "x" + std::to_string(c.keptHeight) + "\n";
        expected += "Loaded texture " + std::string(path) + "\n";
        EXPECT_EQ(expected, said.out);
        EXPECT_EQ("", said.err);
        const RgbaImage shown = texels(texture.id);
        EXPECT_EQ(c.keptWidth, shown.width);
        EXPECT_EQ(c.keptHeight, shown.height);
        ASSERT_FALSE(shown.pixels.empty());
        EXPECT_EQ(20, shown.pixels[0]);
        EXPECT_EQ(160, shown.pixels[1]);
        EXPECT_EQ(220, shown.pixels[2]);
        EXPECT_EQ(255, shown.pixels[3]);
    }
}

// A folder, or a pipe, where a picture should be is no file at all: said so, and a pipe
// is not opened, which would wait for a writer that never comes.
TEST_F(DamagedPictureTest, APathThatIsNoFileIsSaidToBeNone) {
    const char* folder = lastingPath(damagedFolder() + "/folder.png");
    ASSERT_TRUE(fs::create_directory(folder));
    const char* pipe = lastingPath(damagedFolder() + "/pipe.jpg");
    ASSERT_EQ(0, mkfifo(pipe, 0600));
    const struct {
        const char* path;
        const char* what;
    } cases[] = {{folder, "a folder"}, {pipe, "a device or a pipe"}};
    for (const auto& c : cases) {
        Texture texture;
        const Said said = capture([&] { texture.load(c.path); });
        EXPECT_EQ("Couldn't load texture " + std::string(c.path) + ": it is " + c.what +
                      ", not a file\n",
                  said.out);
        EXPECT_EQ(static_cast<GLuint>(-1), texture.id);
    }
}

// Scaling keeps every quarter where it was, and averages rather than picks: the texel
// at a quarter's corner still holds that quarter's colour alone.
TEST_F(DamagedPictureTest, AScaledPictureStaysUprightAndUnmixed) {
    RgbaImage image{8192, 64, std::vector<std::uint8_t>(8192 * 64 * 4)};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 8192; ++x) {
            const bool right = x >= 4096, bottom = y >= 32;
            if (!bottom)
                image.set(x, y, right ? 0 : 255, right ? 255 : 0, 0);
            else
                image.set(x, y, right ? 255 : 0, right ? 255 : 0, right ? 255 : 255);
        }
    const char* path = lastingPath(damagedFolder() + "/wide-quadrants.png");
    ASSERT_TRUE(writePng(path, image));
    glClear(GL_COLOR_BUFFER_BIT);
    Sprite sprite;
    sprite.scaleX = sprite.scaleY = 400;
    sprite.blend = false;
    const Said said = capture([&] { sprite.setImage(path); });
    EXPECT_EQ("Texture " + std::string(path) +
                  " is 8192x64 pixels, more than 4096 a side: scaled down to 4096x32\n"
                  "Loaded texture " +
                  path + "\n",
              said.out);
    sprite.draw();
    const auto is = [](std::array<unsigned char, 4> got, int r, int g, int b) {
        return got[0] == r && got[1] == g && got[2] == b;
    };
    EXPECT_TRUE(is(readPixel(300, 400), 255, 0, 0)) << "top left";
    EXPECT_TRUE(is(readPixel(500, 400), 0, 255, 0)) << "top right";
    EXPECT_TRUE(is(readPixel(300, 200), 0, 0, 255)) << "bottom left";
    EXPECT_TRUE(is(readPixel(500, 200), 255, 255, 255)) << "bottom right";
}

TEST(FitPictureTest, ScalesTheLongerSideToTheLimitAndRoundsToPowersOfTwoOnRequest) {
    const struct {
        PictureSize picture;
        long largest;
        bool powerOfTwo;
        PictureSize fit;
    } cases[] = {
        {{800, 600}, 2048, false, {800, 600}},
        {{4000, 3000}, 2048, false, {2048, 1536}},
        {{3000, 4000}, 1024, false, {768, 1024}},
        {{100000, 1}, 2048, false, {2048, 1}},
        {{800, 600}, 2048, true, {512, 512}},
        {{4000, 3000}, 2048, true, {2048, 1024}},
        {{1, 1}, 2048, true, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.width) + "x" + std::to_string(c.picture.height) +
                     " in " + std::to_string(c.largest) + (c.powerOfTwo ? ", powers of two" : ""));
        const PictureSize fit = fitPicture(c.picture, c.largest, c.powerOfTwo);
        EXPECT_EQ(c.fit.width, fit.width);
        EXPECT_EQ(c.fit.height, fit.height);
    }
}

// ---------------------------------------------------------------- the font

class DamagedFontTest : public GlTest {};

TEST_F(DamagedFontTest, TheFontInEveryDamageSaysOneLineAndDrawsWhatItCan) {
    for (Damage damage : everyDamage()) {
        SCOPED_TRACE(std::string("comic.ttf, ") + damageName(damage));
        const std::string path = damagedCopy("comic.ttf", damage);
        std::string expected;
        switch (damage) {
        case Damage::Missing:
        case Damage::Empty:
        case Damage::Garbage:
        case Damage::OtherType:
            expected = "FT_New_Face failed loading font " + path + "\n";
            break;
        case Damage::Truncated:
            expected = "Font " + path +
                       " is damaged: 52 of the 52 letters A-Z, a-z have no shape, so text may "
                       "not show\n";
            break;
        case Damage::Oversized:
            expected = "Font " + path +
                       " is damaged: its letters are too large to draw, so text may not show\n";
            break;
        }
        glClear(GL_COLOR_BUFFER_BIT);
        std::unique_ptr<Font> font;
        const Said said = capture([&] { font = std::make_unique<Font>(path.c_str(), 32); });
        EXPECT_EQ(expected, said.out);
        EXPECT_EQ("", said.err);

        // Text in it draws, as far as there is anything to draw, and the lists still move
        // the pen no further than a sane font would.
        TextSprite text(font.get());
        text.scaleX = text.scaleY = text.scaleZ = 25;
        text.x = -300;
        text.y = 200;
        text.setText("Hello\nWorld");
        const Said drawn = capture([&] { text.draw(); });
        EXPECT_EQ("", drawn.out + drawn.err);
        // No glyph is kept larger than a few times the font's size, and the atlas stays
        // the size a good font's takes.
        for (int code = 0; code < Font::kGlyphCount; ++code) {
            ASSERT_LE(font->base.cells[code].width, 256) << "code " << code;
            ASSERT_LE(font->base.cells[code].rows, 256) << "code " << code;
        }
        GLint width = 0, height = 0;
        glBindTexture(GL_TEXTURE_2D, font->base.texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_LE(width, 512);
        EXPECT_LE(height, 512);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

// ---------------------------------------------------------------- sounds

class DamagedSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing else in this process opened the mixer; close it all the same, so the
        // banks below open the device onto this test's file.
        while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
        while (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        heard_ = damagedFolder() + "/heard.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", heard_.c_str(), 1);
    }

    long heardBytes() const {
        struct stat st {};
        return stat(heard_.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
    }

    // True when any 16-bit sample past byte `from` of the output is not silence.
    bool soundAfter(long from) const {
        std::ifstream in(heard_, std::ios::binary);
        in.seekg(from - from % 2);
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), 2))
            if (std::abs(sample) > 200) return true;
        return false;
    }

    std::string heard_;
};

TEST_F(DamagedSoundTest, EverySoundInEveryDamageSaysOneLineAndPlaysWhatItCan) {
    const std::vector<std::string> sounds = dataFiles("sounds", {".mp3"});
    ASSERT_GE(sounds.size(), 3u);
    for (const std::string& file : sounds) {
        const std::string name = file.substr(0, file.size() - 4);
        // The game loops its music and plays the others once (LiveMode::openSounds).
        const bool loop = name == "bg";
        for (Damage damage : everyDamage()) {
            SCOPED_TRACE("sounds/" + file + ", " + damageName(damage));
            const std::string path = damagedCopy("sounds/" + file, damage);
            std::string expected = (loop ? "Loaded loop " : "Loaded Sound ") + name + "\n";
            const bool loads =
                damage != Damage::Missing && damage != Damage::Empty && damage != Damage::Garbage;
            if (!loads) expected = "Couldn't load sound " + path + "\n";

            SoundBank bank;
            {
                StdoutCapture quiet;
                bank.init();
                ASSERT_EQ("", quiet.finish());
            }
            const Said said = capture([&] {
                if (loop)
                    bank.loadLoop(path.c_str(), name.c_str());
                else
                    bank.loadSound(path.c_str(), name.c_str());
            });
            EXPECT_EQ(expected, said.out);
            // The game says nothing on standard error. An MP3 cut short makes SDL_mixer's
            // decoder, mpg123, write one warning of its own there: the frame count in the
            // file's Xing header no longer matches. media/ may not redirect standard error
            // (tests/check-layers.sh allows it no <unistd.h>), so it stays the decoder's.
            if (damage == Damage::Truncated)
                EXPECT_EQ(0u, said.err.rfind("Warning: Xing stream size off by more than 1%", 0))
                    << said.err;
            else
                EXPECT_EQ("", said.err);
            EXPECT_LE(std::count(said.err.begin(), said.err.end(), '\n'), 1) << said.err;

            const long before = heardBytes();
            const Said played = capture([&] { bank.play(name.c_str()); });
            if (loads) {
                EXPECT_EQ("", played.out + played.err);
                EXPECT_TRUE(pollUntil([&] { return soundAfter(before); }, milliseconds(10000)))
                    << "nothing heard";
            } else {
                // As for a missing file: the bank names the empty slot and the name.
                EXPECT_EQ("ERROR: No sample associated with " + name + "\nERROR: Sample " + name +
                              " not found\n",
                          played.out);
            }
            bank.stopAll();
            bank.close();
        }
    }
}

}  // namespace
