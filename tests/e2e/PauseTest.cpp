// The pause, as a player meets it: P on the live screen, or the window minimised, holds
// the round where it stands, silent and drawing nothing, behind a card that says how to go
// on; going on, the round continues exactly from there.
#include <X11/keysym.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "LiveScreenRound.h"
#include "game/Layout.h"
#include "game/TurnBuilder.h"
#include "shell/FrameTime.h"
#include "support/FrameProbeReader.h"
#include "support/Polling.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using std::chrono::milliseconds;

// How far a turn's measured end may stray: a frame at each end of it, more when the
// shared machine holds back a tick that draws nothing, between the slides. To a frame on
// the game's own clock in tests/live/PausedTurnTest.cpp; here the whole game, where a
// pause that let the turn run on, or counted its time, would be seconds off.
constexpr double kSlack = 0.35;
// Seconds: the longest tick that the frame clock counts whole at the loop's 60 Hz (Xvfb
// tells no refresh rate), longestFrameAt(60).
constexpr double kLongestFrame = 1.5 / 60;
// A conversation turn from the first frame of its slide in to the last of its slide out.
constexpr double kTurnSeconds = kSlideTime + kHoldTime + kSlideTime;

bool cardShows(const Screenshot& s) { return pauseCardShowing(s) > 0.5; }
bool noCard(const Screenshot& s) { return pauseCardShowing(s) < 0.1; }

// The sheet part of the way in: some of the board's band covered, not all of it.
bool sheetOnItsWay(const Screenshot& s) {
    const double shown = sheetShowing(s);
    return shown > 0.05 && shown < 0.85;
}

// The first swap of `swaps` at or after `from` that follows a stretch of at least `gap`
// with none; the end of the list where there is none.
std::vector<Clock::time_point>::const_iterator firstAfterGap(
    const std::vector<Clock::time_point>& swaps, Clock::time_point from, Seconds gap) {
    for (auto at = swaps.begin() + 1; at != swaps.end(); ++at)
        if (*at >= from && *at - *(at - 1) >= gap) return at;
    return swaps.end();
}

// A round on the live screen, paused and gone on from.
class PauseRound : public LiveScreenRound {
protected:
    // Waits, on the live screen, until the first turn's sheet has slid some way in.
    void waitForTheSlide() {
        ASSERT_TRUE(game.waitForScreen(sheetOnItsWay))
            << game.saveScreenshot(currentTestName() + "-no-slide");
    }

    // The loudest tenth of a second from `from` bytes of sound to the end of what the
    // device mixed by now.
    double loudestSince(long from) const { return loudest(from, audioSize()); }
};

// With its frames counted by the frame probe.
class PausedRound : public PauseRound {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe.ok());
        game.extraEnvironment = probe.environment();
    }

    FrameProbeReader probe;
};

// P while a sheet slides: silence, and not a frame more for five seconds, behind the
// card; P again, and the turn ends as it would have, later by the pause alone.
TEST_F(PausedRound, PHoldsASlidingSheetAndTheTurnEndsLaterByThePauseAlone) {
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    // After the live screen's first frame: the next frames after a gap are the slide's.
    const Clock::time_point entered = Clock::now();
    waitForTheSlide();
    ASSERT_FALSE(HasFatalFailure());

    const Clock::time_point pausedAt = Clock::now();
    game.key(XK_p);
    Screenshot paused;
    ASSERT_TRUE(game.waitForScreen(cardShows, GameProcess::kPatience, &paused))
        << game.saveScreenshot(currentTestName() + "-no-card");
    game.saveScreenshot(currentTestName() + "-paused");
    EXPECT_TRUE(sheetOnItsWay(paused)) << "the sheet " << sheetShowing(paused) << " in";
    // What the device had mixed before the key was still to be heard.
    const long silentFrom = audioSize() + kAudioBytesPerSecond / 10;
    // The screenshot may see the card's frame before its swap has returned and counted.
    ASSERT_TRUE(pollUntil([&] { return Clock::now() - probe.read().lastSwap > milliseconds(200); },
                          GameProcess::kPatience));
    const std::uint64_t framesPaused = probe.swaps();

    // Five seconds of a paused game is the point: nothing to wait for instead.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const Screenshot later = game.screenshot();
    EXPECT_EQ(psnr(paused, later), 100) << game.saveScreenshot(currentTestName() + "-later");
    EXPECT_EQ(probe.swaps(), framesPaused) << "frames drawn while paused";
    ASSERT_TRUE(waitForAudio(silentFrom + kAudioBytesPerSecond));
    EXPECT_EQ(loudestSince(silentFrom), 0) << "heard while paused";

    const Clock::time_point goneOnAt = Clock::now();
    game.key(XK_p);
    const long heardFrom = audioSize() + kAudioBytesPerSecond / 10;
    ASSERT_TRUE(game.waitForScreen(noCard));
    ASSERT_TRUE(waitForAudio(heardFrom + kAudioBytesPerSecond));
    EXPECT_GT(loudest(heardFrom, heardFrom + kAudioBytesPerSecond), 0.005) << "no music again";

    // The turn's slide out ends it: after the rest of the slide in and the hold, the frames
    // stop for the next turn's wait.
    const Seconds pause = goneOnAt - pausedAt;
    std::vector<Clock::time_point> swaps;
    ASSERT_TRUE(pollUntil(
        [&] {
            swaps = probe.recentSwaps();
            return swaps.back() - goneOnAt > Seconds(kHoldTime + kSlideTime) &&
                   Clock::now() - swaps.back() > Seconds(1);
        },
        GameProcess::kPatience));
    const auto slideIn = firstAfterGap(swaps, entered, Seconds(1));
    ASSERT_NE(slideIn, swaps.end());
    const double turn = Seconds(swaps.back() - *slideIn).count();
    // While a sheet slides, every tick draws: a frame later than the longest ordinary one
    // is a tick the shared machine held back, which the frame clock counts as a stall's
    // step alone. The time it didn't count makes the turn that much longer.
    double stalled = 0;
    for (auto at = slideIn + 1; at != swaps.end(); ++at) {
        const double gap = Seconds(*at - *(at - 1)).count();
        const bool pauseOrHold = gap >= 1 || (*(at - 1) < goneOnAt && *at > pausedAt);
        if (!pauseOrHold && gap > kLongestFrame) stalled += gap - kFrameDeltaCap;
    }
    EXPECT_NEAR(turn - pause.count() - stalled, kTurnSeconds, kSlack)
        << "the turn took " << turn << " s with a pause of " << pause.count() << " s and "
        << stalled << " s of stalls";
}

// The click that goes on does nothing else: on the guess button, it opens no panel.
TEST_F(PausedRound, AClickGoesOnAndDoesNothingElse) {
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    game.key(XK_p);
    ASSERT_TRUE(game.waitForScreen(cardShows)) << game.saveScreenshot(currentTestName());
    game.click(windowPoint(kGuessButton));
    Screenshot shot;
    ASSERT_TRUE(game.waitForScreen(noCard, GameProcess::kPatience, &shot));
    // The board's bunting shows through where the panel's header would be.
    EXPECT_LT(panelShowing(shot), 0.5) << game.saveScreenshot(currentTestName() + "-panel");
    // The next click is the screen's again.
    game.click(windowPoint(kGuessButton));
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return panelShowing(s) > 0.8; }))
        << game.saveScreenshot(currentTestName() + "-no-panel");
}

// Minimised through a window manager, as a player minimises it; the Windows game under
// Wine too, whose window Wine's X driver minimises in Windows' terms when the manager
// does.
class MinimisedRound : public PauseRound {
protected:
    void SetUp() override { game.windowManager = WindowManager::kOpenbox; }
    // Minimises the window and waits until the window manager has hidden it.
    void minimise() {
        game.minimise();
        ASSERT_TRUE(pollUntil([&] { return !game.mapped(); }, GameProcess::kPatience));
    }
    void restore() {
        game.restore();
        ASSERT_TRUE(pollUntil([&] { return game.mapped(); }, GameProcess::kPatience));
    }
};

// Minimised for ten seconds mid-slide, longer than a whole turn: back, the same sheet
// stands where it was, with the card, until a click goes on.
TEST_F(MinimisedRound, AMinimisedRoundWaitsForThePlayer) {
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    waitForTheSlide();
    ASSERT_FALSE(HasFatalFailure());
    const Screenshot before = game.screenshot();
    minimise();
    ASSERT_FALSE(HasFatalFailure());
    // The watch takes a few hundredths of a second to notice.
    const long silentFrom = audioSize() + kAudioBytesPerSecond / 5;
    std::this_thread::sleep_for(std::chrono::seconds(10));
    EXPECT_EQ(loudestSince(silentFrom), 0) << "heard while minimised";
    restore();
    ASSERT_FALSE(HasFatalFailure());

    Screenshot back;
    ASSERT_TRUE(game.waitForScreen(cardShows, GameProcess::kPatience, &back))
        << game.saveScreenshot(currentTestName() + "-no-card");
    game.saveScreenshot(currentTestName() + "-back");
    // Where it was, or a little further in: the window manager hides the window some
    // frames after the request. Ten seconds would have seen it out, and the next one in.
    EXPECT_GE(sheetShowing(back), sheetShowing(before))
        << "a sheet " << sheetShowing(back) << " in, " << sheetShowing(before) << " before";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(psnr(back, game.screenshot()), 100) << "the round moved while paused";

    // A click goes on: the card goes, and the sheet's turn ends, the board clear again.
    game.click(windowPoint(0, 0));
    EXPECT_TRUE(game.waitForScreen(noCard)) << game.saveScreenshot(currentTestName() + "-card");
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return boardShowing(s) > 0.9; }))
        << game.saveScreenshot(currentTestName() + "-not-going-on");
}

// Minimised by a window manager that keeps the window mapped, to show it small in a
// switcher or a taskbar's preview, and says so by the window's state alone: the test sets
// the state on the game's window as such a manager would, on a bare X server, where
// nothing else changes it. The window still shows, so the card is seen at once.
class HiddenRound : public PauseRound {
protected:
    // Beside the hidden state, a maximised window's, which a manager keeps through a
    // minimise: the game must find the one among others, and see it gone while they stay.
    const std::vector<std::string> maximised = {"_NET_WM_STATE_MAXIMIZED_VERT",
                                                "_NET_WM_STATE_MAXIMIZED_HORZ"};
    std::vector<std::string> hidden() const {
        std::vector<std::string> states = maximised;
        states.push_back("_NET_WM_STATE_HIDDEN");
        return states;
    }
};

// Hidden mid-slide: the card, the sheet standing part of the way in, and silence; shown
// again, the card stays until a click goes on, and the turn with the music.
TEST_F(HiddenRound, AHiddenButMappedWindowPausesTheRound) {
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    game.setWindowStates(maximised);
    waitForTheSlide();
    ASSERT_FALSE(HasFatalFailure());

    game.setWindowStates(hidden());
    Screenshot paused;
    ASSERT_TRUE(game.waitForScreen(cardShows, GameProcess::kPatience, &paused))
        << game.saveScreenshot(currentTestName() + "-no-card");
    // Gone on, the slide would have ended within its two seconds.
    EXPECT_TRUE(sheetOnItsWay(paused)) << "the sheet " << sheetShowing(paused) << " in";
    // What the device had mixed before the card was still to be heard.
    const long silentFrom = audioSize() + kAudioBytesPerSecond / 10;
    ASSERT_TRUE(waitForAudio(silentFrom + kAudioBytesPerSecond));
    EXPECT_EQ(loudestSince(silentFrom), 0) << "heard while hidden";
    EXPECT_EQ(psnr(paused, game.screenshot()), 100) << "the round moved while hidden";

    game.setWindowStates(maximised);
    // Seen again, the round still waits for the player, silent: the game looks at the
    // state every 50 ms, and a second of sound is well past that.
    const long waitingFrom = audioSize() + kAudioBytesPerSecond / 10;
    ASSERT_TRUE(waitForAudio(waitingFrom + kAudioBytesPerSecond));
    EXPECT_EQ(loudestSince(waitingFrom), 0) << "heard before the player went on";
    EXPECT_TRUE(cardShows(game.screenshot())) << game.saveScreenshot(currentTestName() + "-gone");

    game.click(windowPoint(0, 0));
    const long heardFrom = audioSize() + kAudioBytesPerSecond / 10;
    EXPECT_TRUE(game.waitForScreen(noCard)) << game.saveScreenshot(currentTestName() + "-card");
    ASSERT_TRUE(waitForAudio(heardFrom + kAudioBytesPerSecond));
    EXPECT_GT(loudest(heardFrom, heardFrom + kAudioBytesPerSecond), 0.005) << "no music again";
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return boardShowing(s) > 0.9; }))
        << game.saveScreenshot(currentTestName() + "-not-going-on");
}

// The title has nothing to miss: minimised and back, it shows no card, and the first click
// is its own.
TEST_F(MinimisedRound, TheTitleGoesOnByItself) {
    launch(TATTLEWICK_DATA_DIR);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    minimise();
    ASSERT_FALSE(HasFatalFailure());
    restore();
    ASSERT_FALSE(HasFatalFailure());
    Screenshot back;
    ASSERT_TRUE(game.waitForScreen([](const Screenshot& s) { return isLight(s.centre()); },
                                   GameProcess::kPatience, &back));
    EXPECT_TRUE(noCard(back)) << game.saveScreenshot(currentTestName());
    game.click(windowPoint(0, 0));
    EXPECT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg")) << game.output();
}

}  // namespace
