// A turn paused and gone on from takes its own time, not counting the pause, to a frame: the real
// live screen, ticked by the real tick (shell/Callbacks.h) on a frame clock whose counter
// the test moves at 60 frames a second.
#include <cstdint>

#include "LiveTest.h"
#include "game/TurnBuilder.h"
#include "shell/Callbacks.h"
#include "shell/Pause.h"

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
constexpr std::int64_t kFrameNanos = kNanosPerSecond / 60;
constexpr double kFrameSeconds = 1.0 / 60;

std::int64_t counterNow = kNanosPerSecond;

using PausedTurnTest = LiveTest;

TEST_F(PausedTurnTest, ATurnPausedEndsLaterByThePauseWithinAFrame) {
    queryCounterFrequency = [](std::int64_t* f) {
        *f = kNanosPerSecond;
        return true;
    };
    queryCounter = [](std::int64_t* t) {
        *t = counterNow;
        return true;
    };
    // The turn that entering dealt runs from the first tick.
    runTick();
    const Interval* turn = live.runningInterval.get();
    std::int64_t elapsed = 0;
    const auto frame = [&] {
        counterNow += kFrameNanos;
        elapsed += kFrameNanos;
        runTick();
    };
    // A second into the slide in, a third of a frame after a tick.
    while (elapsed < static_cast<std::int64_t>((kWaitBeforeSlide + 1) * kNanosPerSecond)) frame();
    counterNow += kFrameNanos / 3;
    elapsed += kFrameNanos / 3;
    gamePause.toggle();
    const float sheetX = live.sheet.x;
    EXPECT_TRUE(runTick()) << "no frame for the card";

    // Seven seconds of frames paused, nothing of which counts: the sheet stands. Going on
    // comes half a frame after a tick.
    for (int paused = 0; paused < 7 * 60; ++paused) {
        counterNow += kFrameNanos;
        EXPECT_FALSE(runTick()) << "a frame drawn " << paused << " frames into the pause";
    }
    EXPECT_EQ(live.sheet.x, sheetX);
    counterNow += kFrameNanos / 2;
    gamePause.toggle();

    while (live.runningInterval.get() == turn && elapsed < 20 * kNanosPerSecond) frame();
    const double turnSeconds = kWaitBeforeSlide + kSlideTime + kHoldTime + kSlideTime;
    EXPECT_NEAR(static_cast<double>(elapsed) / kNanosPerSecond, turnSeconds, kFrameSeconds);
}

}  // namespace
