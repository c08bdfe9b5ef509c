#include "GameTest.h"

#include <X11/keysym.h>

#include "support/Polling.h"
#include "support/WineGame.h"

// Started where none of its files are: no font, no pictures, no sounds. One line first
// says where the game looked and how to start it; each missing file is reported once,
// then the whole game still plays, from the splash through a turn, a
// guess and its verdict to a second round, and quits cleanly.
TEST_F(GameTest, PlaysARoundWithEveryDataFileMissing) {
    launch(data.path());
    ASSERT_FALSE(HasFatalFailure());
    // The Windows game, alone in the folder, names it as Windows does and says where the
    // exe belongs.
    const std::string hint =
        "No game data (comic.ttf, img/, sounds/) in " + pathAsTheGameSeesIt(data.path()) +
        (windowsGame().empty()
             ? ": start Tattlewick with \"make run\" in its source folder, or with the"
               " installed \"tattlewick\" command"
             : ": keep Tattlewick.exe in the folder that holds them, as the zip and the"
               " installer lay it out");
    EXPECT_TRUE(game.waitForOutputLine(hint)) << game.output();
    EXPECT_LT(game.output().find(hint), game.output().find("Couldn't load sound")) << game.output();
    EXPECT_TRUE(game.waitForOutputLine("FT_New_Face failed loading font ./comic.ttf"))
        << game.output();
    EXPECT_TRUE(game.waitForOutputLine("Couldn't load texture ./img/splash.jpg")) << game.output();

    game.click(windowPoint(0, 0));
    EXPECT_TRUE(game.waitForOutputLine("Couldn't load texture ./img/instructions.jpg"))
        << game.output();
    game.click(windowPoint(0, 0));
    EXPECT_TRUE(game.waitForOutputLine("Couldn't load texture ./img/bg.jpg")) << game.output();
    // The first turn's sheet slides in, its sound named but missing.
    ASSERT_TRUE(game.waitForOutputLine("ERROR: No sample associated with slide")) << game.output();

    // The guess button, a name in each column and confirm, where the pictures would be.
    game.click(windowPoint(kGuessButton));
    game.click(panelRowPoint(kLikerColumnX, 0));
    game.click(panelRowPoint(kLikedColumnX, 1));
    game.click(windowPoint(kConfirm));
    EXPECT_TRUE(game.waitForOutputLine("Couldn't load texture ./img/speech1.png")) << game.output();
    // The laugh ends the round; a click then deals the next one, which starts the music.
    ASSERT_TRUE(game.waitForOutputLine("ERROR: No sample associated with laugh")) << game.output();
    EXPECT_EQ(game.countOutputLines("ERROR: No sample associated with bg"), 1) << game.output();
    game.click(windowPoint(0, 200));
    EXPECT_TRUE(
        pollUntil([&] { return game.countOutputLines("ERROR: No sample associated with bg") == 2; },
                  GameProcess::kPatience))
        << game.output();

    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
    for (const char* once :
         {hint.c_str(), "FT_New_Face failed loading font ./comic.ttf",
          "Couldn't load texture ./img/splash.jpg", "Couldn't load texture ./img/paper.png",
          "Couldn't load sound ./sounds/bg.mp3"})
        EXPECT_EQ(game.countOutputLines(once), 1) << once << "\n" << game.output();
}
