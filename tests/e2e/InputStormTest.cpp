#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "GameTest.h"
#include "game/Character.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long the storm blows, in seconds of real time.
constexpr int kStormSeconds = 20;
// The seed, unless TATTLEWICK_STORM_SEED names another; printed with any failure.
constexpr unsigned kDefaultSeed = 20261216;

// Keys a player may hit by accident: none of them, nor any chord here, quits.
const unsigned long kKeys[] = {
    XK_a,  XK_q,    XK_z,  XK_space, XK_Return, XK_BackSpace, XK_Tab,    XK_Left, XK_Right,
    XK_Up, XK_Down, XK_F1, XK_F4,    XK_F12,    XK_Home,      XK_Delete, XK_1,    XK_plus,
};

// Where the buttons of every phase are, in a window of the plane's size: the splash and
// instructions take a click anywhere; the guess button; both columns' rows, confirm and
// cancel of the panel; play again.
std::vector<WindowPoint> buttons() {
    std::vector<WindowPoint> points = {windowPoint(kGuessButton), windowPoint(kConfirm),
                                       windowPoint(kCancel), windowPoint(kPlayAgain)};
    for (int row = 0; row < kCastSize; ++row) {
        points.push_back(panelRowPoint(kLikerColumnX, row));
        points.push_back(panelRowPoint(kLikedColumnX, row));
    }
    return points;
}

unsigned stormSeed() {
    const char* named = std::getenv("TATTLEWICK_STORM_SEED");
    return named ? static_cast<unsigned>(std::strtoul(named, nullptr, 10)) : kDefaultSeed;
}

}  // namespace

// Random real events for twenty seconds, through every phase: clicks of every button,
// pressed and released apart; motion; the wheel; keys that don't quit; resizes from 1 by 1
// to 4000 by 3000. The game stays up, and Esc still ends it with exit code 0. Built with
// the sanitizers, any memory or undefined-behaviour error ends the game and fails here.
TEST_F(GameTest, SurvivesAStormOfInput) {
    const unsigned seed = stormSeed();
    SCOPED_TRACE(testing::Message()
                 << "storm seed " << seed << " (set TATTLEWICK_STORM_SEED to repeat another)");
    launch(TATTLEWICK_DATA_DIR);
    ASSERT_FALSE(HasFatalFailure());

    std::mt19937 random(seed);
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const auto pick = [&](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    const std::vector<WindowPoint> targets = buttons();

    long events = 0;
    bool held = false;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(kStormSeconds);
    while (Clock::now() < end && game.running()) {
        const GameProcess::Geometry window = game.geometry();
        const double scale = window.width / static_cast<double>(kPlaneWidth);
        const int kind = pick(100);
        if (kind < 40) {
            // A button of some phase, or anywhere in the window.
            WindowPoint p = targets[static_cast<size_t>(pick(static_cast<int>(targets.size())))];
            p = {static_cast<int>(p.x * scale), static_cast<int>(p.y * scale)};
            if (chance(30)) p = {pick(window.width + 1), pick(window.height + 1)};
            game.moveMouse(p);
            if (held) {
                game.releaseButton(GameProcess::kLeft);
                held = false;
            } else if (chance(50)) {
                game.click(p, static_cast<GameProcess::Button>(1 + pick(3)));
            } else {
                game.pressButton(GameProcess::kLeft);
                held = true;
            }
        } else if (kind < 70) {
            game.moveMouse(pick(window.width + 1), pick(window.height + 1));
        } else if (kind < 78) {
            // The wheel: buttons 4 and 5.
            const auto wheel = static_cast<GameProcess::Button>(4 + pick(2));
            game.pressButton(wheel);
            game.releaseButton(wheel);
        } else if (kind < 93) {
            const unsigned long keysym = kKeys[pick(static_cast<int>(std::size(kKeys)))];
            game.key(keysym, chance(20) ? std::vector<unsigned long>{XK_Shift_L}
                                        : std::vector<unsigned long>{});
        } else if (kind < 97) {
            game.resize(1 + pick(4000), 1 + pick(3000));
        } else {
            // Back to an ordinary size now and then, so the buttons are where clicks go.
            game.resize(800, 600);
        }
        ++events;
    }
    if (held) game.releaseButton(GameProcess::kLeft);
    RecordProperty("events", static_cast<int>(events));
    std::printf("storm: %ld events in %d s, seed %u\n", events, kStormSeconds, seed);

    ASSERT_TRUE(game.running()) << "the game ended during the storm\n" << game.output();
    // It went through every phase: the live screen, a guess and its verdict.
    EXPECT_GE(game.countOutputLines("Loaded texture ./img/bg.jpg"), 1) << game.output();
    EXPECT_GE(game.countOutputLines("Loaded texture ./img/speech1.png"), 1) << game.output();
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
    for (const char* fault : {"ERROR: AddressSanitizer", "runtime error:", "X error"})
        EXPECT_EQ(std::string::npos, game.output().find(fault)) << game.output();
}
