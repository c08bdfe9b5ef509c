#include <X11/keysym.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "GameTest.h"
#include "support/FileContents.h"
#include "support/Polling.h"

namespace {

// `settings` with the sound the other way.
std::string withSoundSwitched(std::string settings) {
    const std::string::size_type off = settings.find("\nsound=off\n");
    if (off != std::string::npos) return settings.replace(off, 11, "\nsound=on\n");
    const std::string::size_type on = settings.find("\nsound=on\n");
    return on == std::string::npos ? settings : settings.replace(on, 10, "\nsound=off\n");
}

}  // namespace

class PlayerFilesTest : public GameTest {
protected:
    std::string settingsFile() const { return player.path() + "/tattlewick/settings.ini"; }

    // Starts `a` game on the player's folder and waits for its title; a fatal failure if
    // it never shows.
    void startOnTheTitle(GameProcess& a) {
        a.playerFolder = player.path();
        ASSERT_TRUE(a.start(TATTLEWICK_DATA_DIR));
        ASSERT_TRUE(a.waitForWindow("Tattlewick")) << a.output();
        ASSERT_TRUE(a.waitForOutputLine("Loaded texture ./img/splash.jpg")) << a.output();
    }
    void startOnTheTitle() { startOnTheTitle(game); }

    // Presses M once the sound device is open (M does nothing before), and waits until the
    // settings file says the sound is off.
    bool muteAndWait(GameProcess& a) {
        if (!a.waitForOutputLine("Loaded Sound laugh")) return false;
        a.key(XK_m);
        return pollUntil(
            [&] { return contentsOf(settingsFile()).find("\nsound=off\n") != std::string::npos; },
            GameProcess::kPatience);
    }

    DataFolder player;
};

// Killed with SIGKILL at any moment while M writes the settings again and again, the game
// leaves the file whole: the old one or the new one, never an empty or a half one.
TEST_F(PlayerFilesTest, AKillWhileWritingLeavesTheFileWhole) {
    std::mt19937 dice(std::random_device{}());
    std::string muted;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        GameProcess killed;
        startOnTheTitle(killed);
        ASSERT_FALSE(HasFatalFailure());
        if (round == 0) {
            ASSERT_TRUE(muteAndWait(killed)) << contentsOf(settingsFile());
            muted = contentsOf(settingsFile());
        }
        const int presses = 10 + static_cast<int>(dice() % 30);
        for (int i = 0; i < presses; ++i) killed.key(XK_m);
        kill(killed.pid(), SIGKILL);
        ASSERT_EQ(killed.waitForExit(), std::optional<int>(128 + SIGKILL));
        const std::string left = contentsOf(settingsFile());
        EXPECT_TRUE(left == muted || left == withSoundSwitched(muted))
            << "after " << presses << " presses:\n"
            << left;
    }
}

// A damaged settings file, or one the game can't write, costs one line, and the game
// plays on: binary junk, a line cut short, ten megabytes of text; a folder in whose place
// a file stands; no home folder at all.
TEST_F(PlayerFilesTest, AFaultCostsOneLineAndTheGamePlays) {
    const std::string damaged = ": it is damaged; what can't be read is back to its default";
    std::string huge = "sound=off\n";
    while (huge.size() < 10 * 1024 * 1024) huge += "fullscreen=off\n";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"binary junk", std::string("\x7f"
                                    "ELF\x02\x01\x01\0\0\0\x89PNG\r\n\x1a\n",
                                    16)},
        {"a line cut short", "sound=off\nfullscreen=on\nwid"},
        {"ten megabytes", huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(player.path() + "/tattlewick");
        std::ofstream(settingsFile(), std::ios::binary) << c.text;
        GameProcess a;
        startOnTheTitle(a);
        ASSERT_FALSE(HasFatalFailure());
        const std::string line = "The settings (" + settingsFile() + ")" + damaged;
        EXPECT_TRUE(a.waitForOutputLine(line)) << a.output();
        a.key(XK_Escape);
        EXPECT_EQ(a.waitForExit(), std::optional<int>(0)) << a.output();
        EXPECT_EQ(a.countOutputLines(line), 1) << a.output();
        // What could be read stands, and the file is whole again.
        const std::string now = contentsOf(settingsFile());
        EXPECT_EQ(now.find("sound=off") != std::string::npos, c.text.rfind("sound=off", 0) == 0)
            << now;
        EXPECT_LT(now.size(), 200u);
    }
}

TEST_F(PlayerFilesTest, AFolderThatCantBeWrittenCostsOneLine) {
    // A file where the game's folder would be stops root as well as a player, where a
    // read-only folder stops only the player.
    std::ofstream(player.path() + "/tattlewick") << "not a folder";
    startOnTheTitle();
    ASSERT_FALSE(HasFatalFailure());
    const std::string line = "The settings (" + settingsFile() +
                             "): it can't be written; changes will be forgotten at exit";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pollUntil(
            [&] {
                game.key(XK_m);
                return game.countOutputLines(line) == 1;
            },
            GameProcess::kPatience))
            << game.output();
    }
    game.click(400, 300);
    EXPECT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg")) << game.output();
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
    EXPECT_EQ(game.countOutputLines(line), 1) << game.output();
}

TEST_F(PlayerFilesTest, NoHomeFolderCostsOneLine) {
    game.extraEnvironment = {"HOME=", "XDG_CONFIG_HOME=", "XDG_STATE_HOME="};
    startOnTheTitle();
    ASSERT_FALSE(HasFatalFailure());
    const std::string line =
        "The settings: no folder to keep it in (no home folder); playing on the defaults";
    EXPECT_TRUE(game.waitForOutputLine(line)) << game.output();
    game.key(XK_m);
    game.click(400, 300);
    EXPECT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg")) << game.output();
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
    EXPECT_EQ(game.countOutputLines(line), 1) << game.output();
}
