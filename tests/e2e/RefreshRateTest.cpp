// The game ticks at the refresh rate of the monitor that shows its window, and follows it
// when the monitor's mode changes or the window moves off it. Xvfb's own mode tells no
// rate (the game then ticks at 60 Hz); the modes made here tell theirs. The pace is read
// from the frames the probe sees swapped while a sheet slides.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "LiveScreenRound.h"
#include "support/FrameProbeReader.h"
#include "support/Preload.h"
#include "support/ScreenModes.h"

// After gtest: X11's macros (None, Bool) would break its headers.
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds between frames at 24 Hz is 41.7, at 60 Hz 16.7. A frame can come late on
// a busy machine, never early: the slow pace is told by a lower bound, the fast one by
// an upper bound well below the slow one's.
constexpr double kAtLeastAt24Hz = 38;
constexpr double kAtMostAt60Hz = 30;
// A gap this long between two frames is a pause in the motion, not a frame.
constexpr double kLongestFrameMillis = 250;
// Intervals measured per pace: a slide brings enough within one turn at any rate.
constexpr size_t kIntervals = 30;
// Intervals left out after a change: frames already on their way at the old pace.
constexpr size_t kSettling = 3;

class RefreshRateTest : public LiveScreenRound {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe.ok());
        game.extraEnvironment = probe.environment();
        enterLiveScreen();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(modes.open(game.displayName()));
    }

    // The median milliseconds between consecutive frames while something moves. The
    // probe's count and last swap are read every millisecond; frames swapped between
    // two readings share out the time between their last swaps.
    double medianFrameMillis() {
        std::vector<double> intervals;
        FrameProbeReader::Counts seen = probe.read();
        const auto deadline = Clock::now() + GameProcess::kPatience;
        while (intervals.size() < kSettling + kIntervals && Clock::now() < deadline) {
            // Measuring time between frames is the point here: nothing to wait for instead.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const FrameProbeReader::Counts now = probe.read();
            if (now.swaps == seen.swaps) continue;
            const double millis =
                std::chrono::duration<double, std::milli>(now.lastSwap - seen.lastSwap).count() /
                static_cast<double>(now.swaps - seen.swaps);
            if (millis < kLongestFrameMillis) intervals.push_back(millis);
            seen = now;
        }
        if (intervals.size() < kSettling + kIntervals) {
            ADD_FAILURE() << "only " << intervals.size() << " frames came while moving";
            return 0;
        }
        intervals.erase(intervals.begin(), intervals.begin() + kSettling);
        std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2,
                         intervals.end());
        return intervals[intervals.size() / 2];
    }

    FrameProbeReader probe;
    ScreenModes modes;
};

// Moves the game's top-level window (there is no window manager) to (x, y) on the screen.
void moveGameWindow(const std::string& displayName, int x, int y) {
    Display* display = XOpenDisplay(displayName.c_str());
    ASSERT_NE(display, nullptr);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window game = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !game; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::string(name) == "Tattlewick") game = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    EXPECT_NE(game, 0UL) << "no window called Tattlewick";
    if (game) XMoveWindow(display, game, x, y);
    XSync(display, False);
    XCloseDisplay(display);
}

TEST_F(RefreshRateTest, FollowsTheMonitorsModeWhenItChanges) {
    ASSERT_TRUE(modes.setMode(1280, 1024, 24));
    EXPECT_GE(medianFrameMillis(), kAtLeastAt24Hz) << "not paced at the new mode's 24 Hz";
    // Back to Xvfb's own mode, which tells no rate.
    ASSERT_TRUE(modes.restoreMode());
    EXPECT_LE(medianFrameMillis(), kAtMostAt60Hz) << "still paced at 24 Hz";
}

TEST_F(RefreshRateTest, FollowsTheWindowOffTheMonitorAndBack) {
    // The monitor shows only the top left 640 by 480 of the screen; the window, at the
    // top left, is partly on it.
    ASSERT_TRUE(modes.setMode(640, 480, 24));
    EXPECT_GE(medianFrameMillis(), kAtLeastAt24Hz) << "not paced at the monitor's 24 Hz";
    // On no monitor, no rate is told.
    moveGameWindow(game.displayName(), 700, 16);
    ASSERT_FALSE(HasFailure());
    EXPECT_LE(medianFrameMillis(), kAtMostAt60Hz) << "off the monitor, still paced at 24 Hz";
    moveGameWindow(game.displayName(), 16, 16);
    EXPECT_GE(medianFrameMillis(), kAtLeastAt24Hz) << "back on the monitor, not at its 24 Hz";
}

// The rate is asked once the splash shows, from the configuration as it stands: the X
// server is not made to probe every output, which can hold up the first frame for long
// on some monitors and docks. The RandR probe, preloaded, says each request.
TEST(RefreshRateAskTest, AfterTheFirstFrameAndWithoutProbingTheOutputs) {
    GameProcess game;
    game.extraEnvironment = preloadEnvironment(TATTLEWICK_RANDR_PROBE);
    ASSERT_TRUE(game.start(TATTLEWICK_DATA_DIR));
    EXPECT_TRUE(game.waitForOutputLine(
        "RandR probe: asked after the first frame: XRRGetScreenResourcesCurrent"))
        << game.output();
    EXPECT_EQ(game.output().find("before the first frame"), std::string::npos) << game.output();
    EXPECT_EQ(game.output().find("every output probed"), std::string::npos) << game.output();
}

}  // namespace
