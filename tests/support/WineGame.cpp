/*
 * Runs the Windows build of the game, and other Windows programs, inside a Wine prefix.
 * startUnderWine prepares the player's folder and the exe's place, then rewrites the GameProcess
 * so that it launches the TATTLEWICK_ON_WINE program. The other functions work out paths on either
 * side of Wine, or run shell commands that act on one prefix.
 */
#include "support/WineGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

std::string winePrefix() { return TATTLEWICK_BUILD_DIR "/wine-prefix"; }

std::string windowsGame() {
    const char* exe = std::getenv("TATTLEWICK_WINDOWS_GAME");
    return exe ? exe : "";
}

std::string winePlayerFolder(const std::string& prefix) {
    const char* user = std::getenv("USER");
    return prefix + "/drive_c/users/" + (user && *user ? user : "root") +
           "/AppData/Roaming/Tattlewick";
}

bool startUnderWine(GameProcess& game, const std::string& folder, const std::string& prefix) {
    namespace fs = std::filesystem;
    if (game.playerFolder.empty()) {
        // Taking an error code keeps remove_all from throwing; its result is not looked at.
        std::error_code ignored;
        fs::remove_all(winePlayerFolder(prefix), ignored);
    }
    const fs::path exe = windowsGame();
    fs::path run = exe;
    std::error_code error;
    if (!fs::equivalent(folder, TATTLEWICK_DATA_DIR, error)) {
        run = fs::path(folder) / exe.filename();
        // copy_file reports an error when the target exists, so a copy already in the folder is
        // used as it is.
        if (!fs::exists(run) && !fs::copy_file(exe, run, error)) {
            std::printf("WineGame: can't copy %s into %s\n", exe.c_str(), folder.c_str());
            return false;
        }
    }
    // The game's own arguments, if the test gave any, come after the program.
    std::vector<std::string> words = {prefix, run.string()};
    // The launcher gets the prefix, then the exe, then the test's own arguments: {"a"} becomes
    // {prefix, exe, "a"}.
    words.insert(words.end(), game.arguments.begin(), game.arguments.end());
    game.arguments = words;
    game.hostPathPrefix = "Z:";
    return game.start(run.parent_path().string(), TATTLEWICK_ON_WINE);
}

std::string pathAsTheGameSeesIt(const std::string& path) {
    if (windowsGame().empty()) return path;
    // For example, /tmp/a.png becomes Z:\tmp\a.png.
    std::string windows = "Z:" + path;
    for (char& c : windows)
        if (c == '/') c = '\\';
    return windows;
}

int runUnderWine(const std::string& arguments, const std::string& prefix) {
    // The prefix is quoted against spaces, while the arguments are left for the shell to split.
    // Through && the program's own failure stays the status, as wineserver -w runs only after an
    // exit of 0.
    const std::string command = "DISPLAY= '" TATTLEWICK_ON_WINE "' '" + prefix + "' " + arguments +
                                " >/dev/null 2>&1 && WINEPREFIX='" + prefix + "' wineserver -w";
    return std::system(command.c_str());
}

void endWine(const std::string& prefix) {
    const std::string command = "WINEPREFIX='" + prefix + "' wineserver -k 2>/dev/null";
    if (std::system(command.c_str()) != 0) {
        // No wineserver was running: nothing to end.
    }
}
