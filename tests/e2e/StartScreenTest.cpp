/*
 * Steps the start screen with mouse events and judges each step by the window's pixels and the
 * lines the game prints. The tests on SolidStartScreen begin with the splash already showing, so a
 * click can follow at once. An event that should change nothing gives no frame to wait for, so
 * those tests resize the window and look at the frame that follows. The last test uses GameTest
 * directly, because it needs the splash file absent.
 */
#include "SolidStartScreen.h"

TEST_F(SolidStartScreen, LeftReleaseShowsTheInstructionsAtTheSameSizeAndPlace) {
    game.click(kCentreX, kCentreY);
    EXPECT_TRUE(game.waitForPixel(kCentreX, kCentreY, kInstructions));
    Screenshot shot;
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return fills(s, kInstructions); },
                                   GameProcess::kPatience, &shot))
        << "corner " << shot.pixel(0, 0);
    game.saveScreenshot(currentTestName());
    // It stays: one release is one step.
    EXPECT_TRUE(afterResizeShows(kInstructions));
    // Counted after the resize has forced new frames, so a picture loaded again on redraw would
    // make this 2.
    EXPECT_EQ(game.countOutputLines("Loaded texture ./img/instructions.jpg"), 1) << game.output();
}

TEST_F(SolidStartScreen, OnlyTheLeftButtonsReleaseAdvances) {
    game.click(100, 100, GameProcess::kRight);
    game.click(700, 500, GameProcess::kMiddle);
    game.moveMouse(kCentreX, kCentreY);
    game.pressButton(GameProcess::kLeft);
    game.moveMouse(kCentreX + 50, kCentreY + 30);

    // The left button is still down here, so the resize happens in the middle of a press.
    EXPECT_TRUE(afterResizeShows(kSplash))
        << "right and middle clicks, a left press or motion changed the splash";
    EXPECT_EQ(game.countOutputLines("Loaded texture ./img/instructions.jpg"), 0);

    // The release of that same press is the first that counts: the instructions, not the game.
    game.releaseButton(GameProcess::kLeft);
    Screenshot shot;
    // The window is still 1000 wide from the resize above.
    EXPECT_TRUE(game.waitForScreen(
        [](const Screenshot& s) { return s.width() == 1000 && fills(s, kInstructions); },
        GameProcess::kPatience, &shot))
        << "centre " << shot.centre();
}

TEST_F(SolidStartScreen, SecondLeftReleaseLeavesTheStartScreen) {
    game.click(kCentreX, kCentreY);
    // Seeing the instructions first proves the first release was handled, so the next click is a
    // separate step.
    ASSERT_TRUE(game.waitForPixel(kCentreX, kCentreY, kInstructions));
    game.click(kCentreX, kCentreY);
    Screenshot shot;
    EXPECT_TRUE(game.waitForScreen(
        [](const Screenshot& s) {
            // Ruling out the splash as well catches a second release that goes back a picture.
            return !closeTo(s.centre(), kInstructions, GameProcess::kColourTolerance) &&
                   !closeTo(s.centre(), kSplash, GameProcess::kColourTolerance);
        },
        GameProcess::kPatience, &shot))
        << "centre " << shot.centre();
    game.saveScreenshot(currentTestName());
    EXPECT_TRUE(game.running());
}

// A picture that can't be read is reported once; the screen draws its quad flat, in the
// sprite's own white, and goes on.
TEST_F(GameTest, MissingSplashDrawsAFlatWhiteQuadAndIsReportedOnce) {
    const Rgb instructions{40, 90, 200};
    ASSERT_TRUE(data.writeSolidImage("img/instructions.jpg", instructions));
    launch(data.path());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(game.waitForOutputLine("Couldn't load texture ./img/splash.jpg"));
    Screenshot shot;
    EXPECT_TRUE(game.waitForScreen(
        [](const Screenshot& s) {
            // With tolerance 0, a slight tint or one uncovered edge pixel fails.
            return s.allCloseTo(Rgb{255, 255, 255}, 0);
        },
        GameProcess::kPatience, &shot))
        << "centre " << shot.centre() << ", corner " << shot.pixel(0, 0);
    game.saveScreenshot(currentTestName());

    game.click(windowPoint(0, 0));
    EXPECT_TRUE(game.waitForPixel(400, 300, instructions));
    // Many frames have drawn the missing picture by now.
    EXPECT_EQ(game.countOutputLines("Couldn't load texture ./img/splash.jpg"), 1) << game.output();
    EXPECT_EQ(game.countOutputLines("Loaded texture ./img/instructions.jpg"), 1) << game.output();
}
