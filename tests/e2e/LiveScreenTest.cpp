#include <X11/keysym.h>

#include <fstream>
#include <string>

#include "LiveScreenRound.h"
#include "support/Polling.h"

// A whole round as a player plays it: the sheet slides in with its sound, the panel opens
// from the guess button, a name is chosen in each column and confirmed, the bubble shows
// with a laugh, and a click on the round-over screen deals a new round.
TEST_F(LiveScreenRound, APlayerGuessesAndPlaysAgain) {
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    const long entered = audioSize();

    Screenshot shot;
    ASSERT_TRUE(game.waitForScreen([](const Screenshot& s) { return sheetShowing(s) > 0.8; },
                                   GameProcess::kPatience, &shot))
        << "no sheet slid in; " << game.saveScreenshot(currentTestName() + "-no-sheet");
    const long sheetIn = audioSize();
    game.saveScreenshot(currentTestName() + "-sheet");

    // The guess button opens the panel; only there does cancel light up under the pointer.
    game.click(windowPoint(kGuessButton));
    game.moveMouse(windowPoint(kCancel));
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/cancel2.png")) << game.output();
    // Let the slide's sound end before the guess, so the laugh is heard on its own.
    ASSERT_TRUE(waitForAudio(audioSize() + kAudioBytesPerSecond));

    // The first name on the left, the second on the right; confirm lights up once both
    // columns are chosen.
    game.click(panelRowPoint(kLikerColumnX, 0));
    game.click(panelRowPoint(kLikedColumnX, 1));
    game.moveMouse(windowPoint(kConfirm));
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/confirm2.png")) << game.output();
    game.saveScreenshot(currentTestName() + "-panel");
    game.click(windowPoint(kConfirm));
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/speech1.png")) << game.output();
    const long verdict = audioSize();
    // The guess counts in the player's record, kept at once.
    EXPECT_TRUE(pollUntil(
        [&] {
            std::ifstream in(playerFile(game.playerFolder, "record.ini"));
            std::string line;
            while (std::getline(in, line))
                if (line == "guessed=1") return true;
            return false;
        },
        GameProcess::kPatience))
        << playerFile(game.playerFolder, "record.ini");

    // The round is over when the play-again button shows; the bubble leaves the top of
    // the chalkboard free, where the paper covered it.
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return playAgainShowing(s) > 0.5; },
                                   GameProcess::kPatience, &shot))
        << "no play-again button; " << game.saveScreenshot(currentTestName() + "-no-round-over");
    EXPECT_GT(boardShowing(shot), 0.9) << game.saveScreenshot(currentTestName() + "-bubble");
    EXPECT_GT(fraction(shot, 420, 330, 600, 400, isLight), 0.9)
        << game.saveScreenshot(currentTestName() + "-bubble");
    game.saveScreenshot(currentTestName() + "-round-over");
    ASSERT_TRUE(waitForAudio(verdict + 2 * kAudioBytesPerSecond));

    // Any click plays again: the new round's sheet waits off-screen, the button is gone.
    // The click is one action: falling on the guess button, it opens no panel, which
    // would cover the chalkboard.
    game.click(windowPoint(kGuessButton));
    EXPECT_TRUE(game.waitForScreen(
        [](const Screenshot& s) { return playAgainShowing(s) < 0.05 && boardShowing(s) > 0.9; },
        GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-not-again");

    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();

    // Before the first slide only the music plays, quieter than either sound; the slide
    // comes with the sheet, the laugh with the verdict.
    const double music = loudest(entered, entered + kAudioBytesPerSecond * 3 / 2);
    EXPECT_GT(music, 0.005) << "no music";
    EXPECT_LT(music, 0.1);
    EXPECT_GT(loudest(entered, sheetIn + kAudioBytesPerSecond), 0.13) << "no slide heard";
    EXPECT_GT(loudest(verdict, verdict + 2 * kAudioBytesPerSecond), 0.2) << "no laugh heard";
}
