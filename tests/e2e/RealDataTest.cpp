#include "GameTest.h"

#include <X11/keysym.h>

#include "support/Polling.h"

// In the shipped data folder, whatever pictures it holds right now: the game starts,
// reports its splash picture once, loaded or not, and quits cleanly.
TEST_F(GameTest, StartsInTheRealDataFolderAndQuitsOnEscape) {
    launch(TATTLEWICK_DATA_DIR);
    ASSERT_FALSE(HasFatalFailure());
    const auto splashReports = [&] {
        return game.countOutputLines("Loaded texture ./img/splash.jpg") +
               game.countOutputLines("Couldn't load texture ./img/splash.jpg");
    };
    EXPECT_TRUE(pollUntil([&] { return splashReports() > 0; }, GameProcess::kPatience))
        << game.output();
    // The picture, or its flat quad, covers the window; a window not yet drawn is all black.
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return !s.allCloseTo(Rgb{}, 0); }));
    game.saveScreenshot(currentTestName());
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
    EXPECT_EQ(splashReports(), 1) << game.output();
    EXPECT_EQ(std::string::npos, game.output().find("No game data")) << game.output();
}
