#pragma once

#include <string>

#include "support/GameProcess.h"

// The Windows game (the zip's Tattlewick.exe) run under Wine where a test would run the
// Linux one: the end-to-end tests that CTest lists a second time with the prefix
// "Wine." run so, with TATTLEWICK_WINDOWS_GAME naming the exe. Every such game runs in
// one Wine prefix of the build's, one at a time (CTest's lock), and its wineserver is
// ended after each test, so that no Wine process outlives the display it drew on.

// The exe from TATTLEWICK_WINDOWS_GAME; empty when the tests run the Linux game.
std::string windowsGame();

// The tests' Wine prefix, in the build folder.
std::string winePrefix();

// Where the Windows game keeps the player's settings and record in `prefix`: its folder in
// the prefix's %APPDATA%.
std::string winePlayerFolder(const std::string& prefix = winePrefix());

// Starts the Windows game in `game` as GameProcess::start would start the Linux one in
// `folder`, in the Wine prefix `prefix`. Unless the test named game.playerFolder, to start
// on what an earlier game left, the player's folder in the prefix is emptied first, as a
// fresh one is for the Linux game. The exe reads its data beside itself: for the
// shipped data folder that is the zip's folder; another folder gets a copy of the exe,
// as a player would keep it.
bool startUnderWine(GameProcess& game, const std::string& folder,
                    const std::string& prefix = winePrefix());

// `path` on this machine as the game under test names it: as it is for the Linux game;
// on drive Z:, with backslashes, for the Windows one.
std::string pathAsTheGameSeesIt(const std::string& path);

// Runs a Windows program with its arguments (a shell command's words, quoted as needed)
// under Wine in `prefix`, with no display, and waits until every Wine process it started
// has ended. Answers std::system's status.
int runUnderWine(const std::string& arguments, const std::string& prefix = winePrefix());

// Ends every Wine process of `prefix`.
void endWine(const std::string& prefix = winePrefix());
