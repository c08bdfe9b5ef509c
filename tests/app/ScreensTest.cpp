/*
 * Drives the start and end screens through their mouse callbacks and checks what they show and
 * when they hand over to the live mode. The screens are global objects that keep their fields
 * between calls, and currentState points at the one in use. Time is the global elapsedSeconds,
 * which the tests set directly instead of waiting.
 */
#include <gtest/gtest.h>

#include "app/Program.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "shell/Callbacks.h"
#include "shell/FrameClock.h"
#include "support/GlContext.h"

namespace {

constexpr int kLeft = 0, kMiddle = 1, kRight = 2;
constexpr int kDown = 0, kUp = 1;

// The screens as the program builds them, before main: checked before any test
// touches them, in a process of their own.
TEST(StaticObjectsTest, AreBuiltBeforeMainWithTheirDefaults) {
    EXPECT_EQ(nullptr, currentState);
    EXPECT_EQ(800, view.width);
    EXPECT_EQ(600, view.height);
    EXPECT_EQ(1, view.perspective);
    EXPECT_DOUBLE_EQ(55, view.fieldOfView);
    EXPECT_STREQ("live", liveMode.name);
    EXPECT_STREQ("start", startState.name);
    EXPECT_STREQ("end", endState.name);
    EXPECT_TRUE(textureCache.empty());
    EXPECT_EQ(nullptr, startState.sprite.texture);
}

// Clears currentState before and after each test, so that none starts on a screen another one
// left. The screens' own fields are not reset here.
class ScreensTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        currentState = nullptr;
    }
    void TearDown() override { currentState = nullptr; }
};

TEST_F(ScreensTest, StartScreenShowsSplashThenInstructionsThenTheGame) {
    switchState(&startState);
    ASSERT_EQ(&startState, currentState);
    const Sprite& s = startState.sprite;
    // The splash is drawn from a vertex array: no display list is made for it.
    startState.display();
    // A list would most likely take one of the lowest names, so the first 16 are probed.
    for (GLuint name = 1; name <= 16; ++name) EXPECT_FALSE(glIsList(name)) << name;
    EXPECT_FLOAT_EQ(800, s.scaleX);
    EXPECT_FLOAT_EQ(800, s.scaleY);
    EXPECT_FLOAT_EQ(0, s.x);
    ASSERT_NE(nullptr, s.texture);
    // Kept to tell later whether the sprite still shows the splash.
    Texture* splash = s.texture;

    // Presses, other buttons and motion change nothing.
    for (auto [button, state] :
         {std::pair{kLeft, kDown}, {kRight, kUp}, {kMiddle, kUp}, {kRight, kDown}}) {
        startState.mouse(button, state, 400, 300);
        startState.passiveMotion(10, 10);
        startState.motion(10, 10);
        EXPECT_EQ(0, startState.showingInstructions);
        EXPECT_EQ(splash, s.texture);
    }

    // Only the release of the left button moves on: the first brings the instructions, the second
    // the game.
    startState.mouse(kLeft, kUp, 400, 300);
    EXPECT_EQ(1, startState.showingInstructions);
    EXPECT_NE(splash, s.texture);
    EXPECT_FLOAT_EQ(800, s.scaleX) << "the instructions take the splash's place and size";
    EXPECT_EQ(&startState, currentState);

    startState.mouse(kLeft, kUp, 1, 1);
    EXPECT_EQ(&liveMode, currentState);
    EXPECT_EQ(1, startState.showingInstructions) << "leaving keeps the flag";
}

TEST_F(ScreensTest, EndScreenWaitsMoreThanThreeSecondsBeforeTheGame) {
    elapsedSeconds = 100;
    switchState(&endState);
    EXPECT_FLOAT_EQ(100, endState.enteredAt);
    EXPECT_FLOAT_EQ(800, endState.sprite.scaleY);

    // The limit itself is still too early: at exactly 3 s the click is ignored.
    for (int later : {0, 1, 3}) {
        elapsedSeconds = 100 + later;
        endState.mouse(kLeft, kUp, 400, 300);
        EXPECT_EQ(&endState, currentState) << later << " s after entering";
    }
    elapsedSeconds = 104;
    // At 4 s the wait is over, but a press or another button's release must still do nothing.
    endState.mouse(kLeft, kDown, 400, 300);
    endState.mouse(kRight, kUp, 400, 300);
    EXPECT_EQ(&endState, currentState);
    endState.mouse(kLeft, kUp, 400, 300);
    EXPECT_EQ(&liveMode, currentState);
}

}  // namespace
