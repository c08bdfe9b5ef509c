#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/DataFolder.h"
#include "support/GameProcess.h"

// One game per test, run in `data` unless the test names another folder. When a test
// fails, the window as it was and everything the game printed are kept for a human.
class GameTest : public ::testing::Test {
protected:
    void TearDown() override;
    // Saves the window and prints what the game printed.
    void keepWhatFailed();

    // Starts the game (or `program`, a way into it) in `folder` and waits for its window;
    // a fatal failure if either fails. Under TATTLEWICK_WINDOWS_GAME, the game is the
    // Windows one under Wine (support/WineGame.h).
    void launch(const std::string& folder, const std::string& program = TATTLEWICK_BINARY);

    // Declared before `game`, so the game is gone before its folder is removed.
    DataFolder data;
    GameProcess game;
};

// The path of the player's file `name` (settings.ini, record.ini) of a game on
// `playerFolder` (GameProcess.h): in that folder, or in the Wine prefix for the Windows game.
std::string playerFile(const std::string& playerFolder, const std::string& name);

// The running test's name, fit for a file name.
std::string currentTestName();
