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
