// The first window on a desktop set to a scale: Xft.dpi among the X resources that xrdb
// puts on the root window, read before the window exists. Two games, one after the other,
// on one large screen, the second started once the resource is there: one X server for
// both, kept from resetting (which would take the root window's properties with it) by
// the first's connection to it.
#include <optional>
#include <string>

#include "GameTest.h"

// After gtest: X11's macros (None, Bool) would break its headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

constexpr Rgb kSplash{200, 60, 40};

// Sets the root window's RESOURCE_MANAGER on `displayName` to `resources`, as `xrdb`
// loads a file of them.
bool setRootResources(const std::string& displayName, const std::string& resources) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return false;
    XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    XCloseDisplay(display);
    return true;
}

}  // namespace

TEST_F(GameTest, TheFirstWindowIsEightHundredBySixHundredTimesXftDpiOverNinetySix) {
    ASSERT_TRUE(data.writeSolidImage("img/splash.jpg", kSplash));
    game.screenWidth = 3840;
    game.screenHeight = 2160;
    launch(data.path());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(800, game.geometry().width) << "with no Xft.dpi";
    EXPECT_EQ(600, game.geometry().height) << "with no Xft.dpi";
    // Gone before the second opens its window, which is then the only one of its title.
    game.closeWindow();
    ASSERT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();

    ASSERT_TRUE(setRootResources(game.displayName(), "Xft.antialias:\t1\nXft.dpi:\t192\n"));
    GameProcess scaled;
    scaled.sharedDisplayWith = &game;
    ASSERT_TRUE(scaled.start(data.path()));
    ASSERT_TRUE(scaled.waitForWindow("Tattlewick")) << scaled.output();
    EXPECT_EQ(1600, scaled.geometry().width) << "at Xft.dpi 192";
    EXPECT_EQ(1200, scaled.geometry().height) << "at Xft.dpi 192";
    // Drawn at that size from its first frame: the splash over every pixel.
    Screenshot shot;
    EXPECT_TRUE(scaled.waitForScreen(
        [](const Screenshot& s) {
            return s.width() == 1600 && s.allCloseTo(kSplash, GameProcess::kColourTolerance);
        },
        GameProcess::kPatience, &shot))
        << "a " << shot.width() << " by " << shot.height() << " window; bottom right "
        << shot.pixel(shot.width() - 1, shot.height() - 1);
    scaled.saveScreenshot(currentTestName());
    EXPECT_EQ(std::string::npos, scaled.output().find("X error")) << scaled.output();
}
