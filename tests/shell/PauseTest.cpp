#include <SDL2/SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/SoundBank.h"
#include "shell/Callbacks.h"
#include "shell/FrameClock.h"
#include "shell/FrameTime.h"
#include "shell/Pause.h"
#include "shell/Redraw.h"
#include "shell/State.h"
#include "support/GlContext.h"

// Each test case runs in a process of its own, so the pause and the clock start afresh.
namespace {

// A screen that writes down what reaches it, and says whether it has something to miss.
class Watched : public State {
public:
    explicit Watched(bool pausable) : State("watched"), hasSomethingToMiss(pausable) {}
    void idle() override { heard.push_back("idle " + std::to_string(frameDelta)); }
    void mouse(int button, int state, int, int) override {
        heard.push_back("mouse " + std::to_string(button) + (state ? " up" : " down"));
    }
    void passiveMotion(int, int) override { heard.push_back("motion"); }
    bool pausable() const override { return hasSomethingToMiss; }

    bool hasSomethingToMiss;
    std::vector<std::string> heard;
};

// The frame clock reads a counter of milliseconds that the test moves.
std::int64_t nowMillis = 1000;

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        queryCounterFrequency = [](std::int64_t* f) {
            *f = 1000;
            return true;
        };
        queryCounter = [](std::int64_t* t) {
            *t = nowMillis;
            return true;
        };
        elapsedMillis = [] { return static_cast<int>(nowMillis); };
        switchState(&screen);
        // The first tick sets the clock up; its redraw is the new screen's.
        tick(0);
        screen.heard.clear();
    }
    void TearDown() override { currentState = nullptr; }

    // Moves the counter on by `millis` and runs a tick; true when it asks for a frame.
    bool tick(int millis) {
        nowMillis += millis;
        return runTick();
    }

    Watched screen{true};
};

// P and P again: the ticks between move nothing and draw only the card's frame; the
// first tick after measures the time before the pause and after it, and none between.
TEST_F(PauseTest, PausedTheScreenStandsAndGoesOnWithTheTimeItHadLeft) {
    tick(10);
    nowMillis += 4;  // into the next frame, when P comes
    gamePause.toggle();
    EXPECT_TRUE(gamePause.paused());
    EXPECT_TRUE(tick(12)) << "the card's frame";
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(tick(1000)) << "a frame while paused";
    nowMillis += 3;
    gamePause.toggle();
    EXPECT_FALSE(gamePause.holding());
    tick(5);
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"idle 0.010000", "idle 0.009000"}));
}

// Input while paused reaches no screen; the press that goes on and its release neither;
// the next click does.
TEST_F(PauseTest, APressGoesOnAndNeitherItNorItsReleaseReachTheScreen) {
    gamePause.toggle();
    onPassiveMotion(5, 5);
    onMouse(3, 0, 5, 5);  // a wheel's step ends no pause
    EXPECT_TRUE(gamePause.paused());
    onMouse(0, 0, 5, 5);
    EXPECT_FALSE(gamePause.holding());
    onMouse(0, 1, 5, 5);
    onMouse(0, 0, 5, 5);
    onMouse(0, 1, 5, 5);
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"mouse 0 down", "mouse 0 up"}));
}

// Out of sight, a screen with something to miss is paused for the player, and stays so
// when seen again; one with nothing to miss only holds, with no card, while unseen.
TEST_F(PauseTest, OutOfSightTheScreenWaitsForThePlayerOnlyIfItHasSomethingToMiss) {
    struct Case {
        bool pausable;
        bool pausedWhenBack;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        screen.hasSomethingToMiss = c.pausable;
        gamePause.windowSeen(false);
        EXPECT_TRUE(gamePause.holding());
        EXPECT_EQ(gamePause.paused(), c.pausable);
        EXPECT_EQ(tick(10), c.pausable) << "a frame, card or none, while unseen";
        gamePause.windowSeen(true);
        EXPECT_EQ(gamePause.paused(), c.pausedWhenBack);
        EXPECT_EQ(gamePause.holding(), c.pausedWhenBack);
        if (gamePause.paused()) gamePause.toggle();
        takeRedrawRequest();
    }
    // P on a screen with nothing to miss does nothing.
    gamePause.toggle();
    EXPECT_FALSE(gamePause.holding());
    EXPECT_TRUE(screen.heard.empty());
}

// Each reason holds on its own: the sound stays paused until the last one ends.
TEST_F(PauseTest, OneReasonEndingLeavesTheOthersHold) {
    ensureGlContext();
    SoundBank bank;
    bank.init();
    bank.loadLoop(TATTLEWICK_DATA_DIR "/sounds/bg.mp3", "bg");
    bank.play("bg");
    ASSERT_TRUE(Mix_PlayingMusic());

    gamePause.hold(Pause::kContextLost, true);
    gamePause.toggle();
    gamePause.windowSeen(false);
    gamePause.hold(Pause::kContextLost, false);
    EXPECT_TRUE(Mix_PausedMusic()) << "the context back, paused and unseen";
    gamePause.windowSeen(true);
    EXPECT_TRUE(Mix_PausedMusic()) << "the context back and seen, still paused";
    tick(10);
    EXPECT_TRUE(screen.heard.empty());
    gamePause.toggle();
    EXPECT_FALSE(Mix_PausedMusic());
    tick(10);
    EXPECT_EQ(screen.heard.size(), 1u);
    bank.close();
}

}  // namespace
