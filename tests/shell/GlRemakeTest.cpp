// The game's GL objects made again in a context that replaced the one they were made in,
// as when a browser gives a lost WebGL context back: here a second GLUT window's context,
// which shares no object and no state with the first's.
#include <GL/freeglut.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "media/Font.h"
#include "media/Sprite.h"
#include "media/TextSprite.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "shell/GlRemake.h"
#include "shell/RenderState.h"
#include "support/GlContext.h"
#include "support/StdoutCapture.h"

namespace {

const char* const kFontPath = TATTLEWICK_DATA_DIR "/comic.ttf";
const char* const kPicture = TATTLEWICK_DATA_DIR "/img/button.png";

// A frame as the game draws one: a picture, and text over it in the font.
std::vector<unsigned char> drawFrame(Sprite& picture, TextSprite& text) {
    clearFrame();
    picture.draw();
    text.draw();
    return readFrame();
}

class GlRemakeTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        first = glutGetWindow();
    }
    void TearDown() override {
        if (second) glutDestroyWindow(second);
        glutSetWindow(first);
        defaultFont = nullptr;
    }

    // A second window, of the first's size, current from now on.
    void switchToANewContext() {
        glutInitWindowSize(800, 600);
        second = glutCreateWindow("Tattlewick tests, a new context");
        glutDisplayFunc([] {});
    }

    int first = 0;
    int second = 0;
};

TEST_F(GlRemakeTest, TheSameFrameDrawsInTheNewContext) {
    StdoutCapture quiet;
    Font font(kFontPath, 32);
    defaultFont = &font;
    Sprite picture;
    picture.setImage(kPicture);
    picture.scaleX = 400;
    picture.scaleY = 200;
    TextSprite text(&font);
    text.setText("Who likes whom?");
    text.x = -150;
    text.y = 40;
    text.scaleX = text.scaleY = 32;
    const std::vector<unsigned char> before = drawFrame(picture, text);
    TextSprite none(&font);
    ASSERT_FALSE(before == drawFrame(picture, none)) << "the text draws nothing";
    const GLuint oldPicture = picture.texture->id;

    switchToANewContext();
    // The new context knows nothing of the old one's objects.
    EXPECT_FALSE(glIsTexture(oldPicture));
    EXPECT_FALSE(glIsTexture(font.base.texture));
    EXPECT_TRUE(remakeGlObjects());
    EXPECT_TRUE(glIsTexture(picture.texture->id));
    EXPECT_TRUE(glIsTexture(font.base.texture));
    EXPECT_EQ(kPicture, picture.texture->path);

    const std::vector<unsigned char> after = drawFrame(picture, text);
    EXPECT_TRUE(before == after) << "the frame drawn in the new context differs";
    quiet.finish();
}

// A picture that can't be loaded again (its file gone, or GL refusing it) is a failed
// remake; the others are made all the same, and the failed one draws as a missing one.
TEST_F(GlRemakeTest, APictureThatDoesNotLoadAgainFailsTheRemake) {
    static const std::string gone = [] {
        char pattern[] = "/tmp/tattlewick-remake-XXXXXX";
        return std::string(mkdtemp(pattern)) + "/button.png";
    }();
    std::filesystem::copy_file(kPicture, gone);
    StdoutCapture out;
    Texture* staying = getTexture(kPicture);
    Texture* leaving = getTexture(gone.c_str());
    ASSERT_NE(static_cast<GLuint>(-1), leaving->id);
    std::filesystem::remove_all(std::filesystem::path(gone).parent_path());

    switchToANewContext();
    EXPECT_FALSE(remakeGlObjects());
    EXPECT_TRUE(glIsTexture(staying->id));
    EXPECT_EQ(static_cast<GLuint>(-1), leaving->id);
    EXPECT_NE(std::string::npos, out.finish().find("Couldn't load texture " + gone + "\n"));
}

}  // namespace
