#include <gtest/gtest.h>

#include <vector>

#include "platform/linux/Monitors.h"

namespace {

TEST(MonitorsTest, TheRateIsTheOneOfTheMonitorShowingMostOfTheWindow) {
    // A 60 Hz monitor, a 144 Hz one to its right, and a projector of unknown rate below.
    const std::vector<Monitor> desk = {
        {{0, 0, 1920, 1080}, 60}, {{1920, 0, 2560, 1440}, 144}, {{0, 1080, 1280, 720}, 0}};
    struct Case {
        const char* where;
        ScreenRect window;
        int rate;
    };
    const Case cases[] = {
        {"wholly on the first", {100, 100, 800, 600}, 60},
        {"wholly on the second", {2000, 200, 800, 600}, 144},
        {"mostly on the first", {1400, 0, 800, 600}, 60},
        {"mostly on the second", {1700, 0, 800, 600}, 144},
        // A window most of which no monitor shows still goes by the one that shows some.
        {"mostly off every monitor", {-700, -500, 800, 600}, 60},
        {"on no monitor", {5000, 0, 800, 600}, 0},
        {"mostly on the one that tells no rate", {100, 1000, 800, 600}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(refreshRateUnder(desk, c.window), c.rate) << c.where;
    EXPECT_EQ(refreshRateUnder({}, {0, 0, 800, 600}), 0) << "no monitors";
}

TEST(MonitorsTest, AModesRateIsItsPixelClockOverItsPixelsPerFrame) {
    struct Case {
        const char* mode;
        unsigned long dotClock;
        unsigned hTotal, vTotal;
        bool doubleScan, interlaced;
        int rate;
    };
    const Case cases[] = {
        {"1920x1080 at 60", 148500000, 2200, 1125, false, false, 60},
        {"1920x1080 at 59.94", 148351648, 2200, 1125, false, false, 60},
        {"1920x1080 at 144", 325080000, 2000, 1128, false, false, 144},
        {"1920x1080 at 23.976", 74175824, 2750, 1125, false, false, 24},
        {"1080i, 60 fields a second", 74250000, 2200, 1125, false, true, 60},
        {"320x200 doubled to 400 lines at 70", 12587500, 400, 225, true, false, 70},
        {"no timings", 0, 0, 0, false, false, 0},
        {"a clock without totals", 148500000, 0, 0, false, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modeRefreshRate(c.dotClock, c.hTotal, c.vTotal, c.doubleScan, c.interlaced),
                  c.rate)
            << c.mode;
}

}  // namespace

// _NET_WORKAREA spans every monitor; the game's work area is its part on the monitor that
// shows most of the window, the primary one (listed first) before there is a window.
TEST(MonitorsTest, TheWorkAreaIsTheDesktopsOnTheWindowsMonitor) {
    // A primary 1920 by 1080 right of a 1280 by 1024 one, a 30 pixel panel along the top
    // of both.
    const std::vector<ScreenRect> monitors = {{1280, 0, 1920, 1080}, {0, 0, 1280, 1024}};
    const ScreenRect desktop = {0, 30, 3200, 1050};
    struct Case {
        const char* where;
        ScreenRect window;
        ScreenRect area;
    };
    const Case cases[] = {
        {"no window yet", {}, {1280, 30, 1920, 1050}},
        {"on the left one", {100, 100, 800, 600}, {0, 30, 1280, 994}},
        {"mostly on the primary", {1000, 100, 800, 600}, {1280, 30, 1920, 1050}},
        {"off every monitor", {9000, 0, 800, 600}, {1280, 30, 1920, 1050}},
    };
    for (const Case& c : cases) {
        const ScreenRect area = monitorWorkArea(monitors, desktop, c.window);
        EXPECT_EQ((std::vector<int>{area.x, area.y, area.width, area.height}),
                  (std::vector<int>{c.area.x, c.area.y, c.area.width, c.area.height}))
            << c.where;
    }
    // Without RandR the work area stands as the window manager says it.
    const ScreenRect alone = monitorWorkArea({}, desktop, {});
    EXPECT_EQ(alone.width, 3200);
    // A work area that misses the monitor (a window manager's mistake) leaves the monitor.
    const ScreenRect missed = monitorWorkArea({{0, 0, 800, 600}}, {1000, 0, 100, 100}, {});
    EXPECT_EQ(missed.width, 800);
    EXPECT_TRUE(contains({0, 30, 1280, 994}, {0, 30, 1280, 994}));
    EXPECT_FALSE(contains({0, 30, 1280, 994}, {0, 29, 800, 600}));
}
