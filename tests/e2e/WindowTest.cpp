#include "SolidStartScreen.h"

TEST_F(SolidStartScreen, OpensAnEightHundredBySixHundredWindowFilledWithTheSplash) {
    // Set-up found the window by its title "Tattlewick".
    const GameProcess::Geometry size = game.geometry();
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.height, 600);
    // The 800 by 800 picture is taller than the view: it covers every pixel.
    Screenshot shot;
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return fills(s, kSplash); },
                                   GameProcess::kPatience, &shot))
        << "corner " << shot.pixel(0, 0) << ", centre " << shot.centre();
    game.saveScreenshot(currentTestName());
    EXPECT_EQ(game.countOutputLines("Loaded texture ./img/splash.jpg"), 1) << game.output();
    // The class the installed menu entry matches, so the desktop shows the game's icon.
    EXPECT_EQ(game.windowClass(),
              (std::pair<std::string, std::string>{"tattlewick", "Tattlewick"}));
}

// Whatever size the window is dragged to, the game asks for a height of three quarters
// of the width (truncated), or the largest 4:3 size the screen holds, and with no window
// manager to refuse, the picture fills the new window.
TEST_F(SolidStartScreen, ResizeKeepsFourToThreeAndThePictureFillsTheWindow) {
    struct Case {
        int askedWidth, askedHeight, width, height;
    };
    const Case cases[] = {
        {1000, 500, 1000, 750},
        {640, 640, 640, 480},
        {1001, 751, 1001, 750},
        // Too narrow to have a height: the narrowest window instead.
        {1, 1, 160, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "resized to " << c.askedWidth << " by " << c.askedHeight);
        game.resize(c.askedWidth, c.askedHeight);
        ASSERT_TRUE(game.waitForSize(c.width, c.height))
            << "the window is " << game.geometry().width << " by " << game.geometry().height;
        Screenshot shot;
        EXPECT_TRUE(game.waitForScreen(
            [&](const Screenshot& s) { return s.width() == c.width && fills(s, kSplash); },
            GameProcess::kPatience, &shot))
            << "top right " << shot.pixel(shot.width() - 1, 0) << ", bottom left "
            << shot.pixel(0, shot.height() - 1);
    }
    game.saveScreenshot(currentTestName());
    // 1500 by 1125 would not fit the 1280 by 1024 screen: the largest 4:3 size that does.
    // (Placed where the test put it, such a window reaches past the screen's right edge,
    // where X can't read its pixels back.)
    game.resize(1500, 400);
    EXPECT_TRUE(game.waitForSize(1280, 960))
        << "the window is " << game.geometry().width << " by " << game.geometry().height;
    EXPECT_TRUE(game.running());
    EXPECT_EQ(std::string::npos, game.output().find("X error")) << game.output();
}
