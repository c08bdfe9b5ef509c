// How often the game draws, counted by the frame probe preloaded into it: a screen where
// nothing moves draws nothing more, a moving one no faster than the display refreshes,
// and a window uncovered is drawn again.
#include <chrono>
#include <thread>

#include "LiveScreenRound.h"
#include "support/FrameProbeReader.h"
#include "support/Polling.h"

// After gtest: X11's macros (None, Bool) would break its headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// The display's refresh rate under Xvfb is 60 Hz; two frames of slack for the clock's edges.
constexpr double kMostFramesPerSecond = 62;

class FramePacingTest : public LiveScreenRound {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe.ok());
        game.extraEnvironment = probe.environment();
    }

    // Frames swapped over the next `seconds`, and the time it really took.
    std::pair<std::uint64_t, double> framesOver(double seconds) {
        const std::uint64_t before = probe.swaps();
        const auto start = Clock::now();
        // Measuring a span of time is the point here: nothing to wait for instead.
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        return {probe.swaps() - before, took};
    }

    FrameProbeReader probe;
};

TEST_F(FramePacingTest, TheStillTitleDrawsNothingMoreAndMovingPlayStaysAtTheRefreshRate) {
    launch(TATTLEWICK_DATA_DIR);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pollUntil([&] { return probe.swaps() > 0; }, GameProcess::kPatience));
    ASSERT_TRUE(game.waitForScreen([](const Screenshot& s) { return !s.allCloseTo(Rgb{}, 0); }));

    auto [titleFrames, titleSeconds] = framesOver(2);
    EXPECT_LE(titleFrames, 2u) << "the splash stands still, yet was drawn " << titleFrames
                               << " times in " << titleSeconds << " s";

    // A sheet slides for two of every few seconds of a turn: four seconds hold a slide.
    game.click(windowPoint(0, 0));
    game.click(windowPoint(0, 0));
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/playAgain.png")) << game.output();
    auto [liveFrames, liveSeconds] = framesOver(4);
    EXPECT_GT(liveFrames, 0u) << "nothing moved on the live screen in " << liveSeconds << " s";
    EXPECT_LE(liveFrames / liveSeconds, kMostFramesPerSecond)
        << liveFrames << " frames in " << liveSeconds << " s";
}

TEST_F(FramePacingTest, AnUncoveredWindowIsDrawnAgain) {
    launch(TATTLEWICK_DATA_DIR);
    ASSERT_FALSE(HasFatalFailure());
    Screenshot splash;
    ASSERT_TRUE(game.waitForScreen([](const Screenshot& s) { return !s.allCloseTo(Rgb{}, 0); },
                                   GameProcess::kPatience, &splash));
    // Once the first frames have settled, hide the window under one of ours and show it again.
    ASSERT_TRUE(pollUntil(
        [&] {
            const std::uint64_t seen = probe.swaps();
            std::this_thread::sleep_for(milliseconds(300));
            return probe.swaps() == seen;
        },
        GameProcess::kPatience));
    Display* x = XOpenDisplay(game.displayName().c_str());
    ASSERT_NE(x, nullptr);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = 0xff00ff;
    const Window cover =
        XCreateWindow(x, DefaultRootWindow(x), 0, 0, 1000, 800, 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(x, cover);
    XSync(x, False);
    // What the screen shows at the window's centre: the window itself can't be read
    // where something covers it.
    const GameProcess::Geometry at = game.geometry();
    XImage* centre = XGetImage(x, DefaultRootWindow(x), at.x + at.width / 2, at.y + at.height / 2,
                               1, 1, AllPlanes, ZPixmap);
    ASSERT_NE(centre, nullptr);
    const unsigned long coveredPixel = XGetPixel(centre, 0, 0);
    XDestroyImage(centre);
    const std::uint64_t before = probe.swaps();
    XDestroyWindow(x, cover);
    XSync(x, False);
    XCloseDisplay(x);

    EXPECT_EQ(coveredPixel, 0xff00ffUL) << "the cover did not cover the game";
    EXPECT_TRUE(pollUntil([&] { return probe.swaps() > before; }, GameProcess::kPatience))
        << "not drawn again once uncovered";
    Screenshot shown;
    EXPECT_TRUE(
        game.waitForScreen([&](const Screenshot& s) { return s.centre() == splash.centre(); },
                           GameProcess::kPatience, &shown))
        << "centre " << shown.centre() << ", splash " << splash.centre();
}

}  // namespace
