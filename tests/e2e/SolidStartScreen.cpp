#include "SolidStartScreen.h"

void SolidStartScreen::SetUp() {
    ASSERT_TRUE(data.writeSolidImage("img/splash.jpg", kSplash));
    ASSERT_TRUE(data.writeSolidImage("img/instructions.jpg", kInstructions));
    launch(data.path());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.waitForPixel(kCentreX, kCentreY, kSplash)) << "the splash never showed";
}

bool SolidStartScreen::fills(const Screenshot& shot, Rgb colour) {
    return shot.allCloseTo(colour, GameProcess::kColourTolerance);
}

bool SolidStartScreen::afterResizeShows(Rgb colour) {
    game.resize(1000, 500);
    if (!game.waitForSize(1000, 750)) {
        ADD_FAILURE() << "the window did not become 1000 by 750";
        return false;
    }
    // Until the game has handled the reshape it draws into the old 800 by 600 corner
    // only, so the first frame that is one colour all over comes after it.
    Screenshot shot;
    if (!game.waitForScreen(
            [](const Screenshot& s) { return s.width() == 1000 && fills(s, s.centre()); },
            GameProcess::kPatience, &shot)) {
        ADD_FAILURE() << "no frame filled the resized window; top right " << shot.pixel(999, 0);
        return false;
    }
    if (closeTo(shot.centre(), colour, GameProcess::kColourTolerance)) return true;
    ADD_FAILURE() << "the screen shows " << shot.centre() << ", not " << colour;
    return false;
}
