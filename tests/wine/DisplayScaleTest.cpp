#include <X11/keysym.h>

#include <string>

#include <gtest/gtest.h>

#include "support/DataFolder.h"
#include "support/GameProcess.h"
#include "support/WineGame.h"

namespace {

constexpr Rgb kSplash{200, 60, 40};

// A prefix of this test's own, whose DPI it sets: the other tests' prefix stays at 96.
std::string scaledPrefix() { return TATTLEWICK_BUILD_DIR "/wine-prefix-scaled"; }

// Sets the DPI that Wine gives every monitor of the scaled prefix (making the prefix on
// first use), as the Display settings' scale does on Windows. Wine reads it when its
// server starts, so none of the prefix's programs may be running.
bool setPrefixDpi(int dpi) {
    return runUnderWine("reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t REG_DWORD /d " +
                            std::to_string(dpi) + " /f",
                        scaledPrefix()) == 0;
}

// Ends what the scaled prefix still runs when a case stops short.
class DisplayScaleTest : public ::testing::Test {
protected:
    void TearDown() override { endWine(scaledPrefix()); }
};

// The first window is the plane's 800 by 600 times DPI/96, on a screen where all of them
// fit. Wine 8 reports the prefix's DPI for every monitor alike (shcore's GetDpiForMonitor,
// GDI's LOGPIXELSX), to every program, with or without the game's per-monitor manifest;
// so the test reads the window's size back from the X server, in the screen's own pixels.
TEST_F(DisplayScaleTest, TheFirstWindowIsEightHundredBySixHundredTimesTheScale) {
    struct Case {
        int dpi, width, height;
    };
    const Case cases[] = {{96, 800, 600}, {144, 1200, 900}, {192, 1600, 1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi");
        ASSERT_TRUE(setPrefixDpi(c.dpi));
        // Declared before the game, so the game is gone before its folder is removed.
        DataFolder data;
        ASSERT_TRUE(data.writeSolidImage("img/splash.jpg", kSplash));
        GameProcess game;
        game.screenWidth = 1920;
        game.screenHeight = 1440;
        ASSERT_TRUE(startUnderWine(game, data.path(), scaledPrefix()));
        ASSERT_TRUE(game.waitForWindow("Tattlewick")) << game.output();
        const GameProcess::Geometry size = game.geometry();
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        // The splash fills the whole window, not the 800 by 600 corner of a view that
        // missed the size.
        Screenshot shot;
        EXPECT_TRUE(game.waitForScreen(
            [&](const Screenshot& s) {
                return s.width() == c.width && s.allCloseTo(kSplash, GameProcess::kColourTolerance);
            },
            GameProcess::kPatience, &shot))
            << game.saveScreenshot("DisplayScaleTest-" + std::to_string(c.dpi)) << "\n"
            << game.output();
        game.key(XK_Escape);
        EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
        endWine(scaledPrefix());
    }
}

}  // namespace
