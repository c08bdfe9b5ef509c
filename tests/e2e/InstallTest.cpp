#include "GameTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <X11/keysym.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// A packager's install into a fresh prefix, then a player starting `tattlewick` from
// somewhere else entirely: the launcher finds the game and its data, so the pictures,
// font and sounds all load, and the game quits cleanly.
TEST_F(GameTest, TheInstalledLauncherStartsTheGameInItsDataFolder) {
    // `data` stands in for the prefix; the game runs in /, where none of its files are.
    const std::string prefix = data.path();
    ASSERT_FALSE(prefix.empty());
    const std::string install = std::string("'") + CMAKE_COMMAND + "' --install '" +
                                TATTLEWICK_BUILD_DIR + "' --prefix '" + prefix + "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;

    const std::string launcher = prefix + "/bin/tattlewick";
    EXPECT_EQ(access(launcher.c_str(), X_OK), 0) << launcher;
    for (const char* file : {"/share/tattlewick/comic.ttf", "/share/tattlewick/comic-LICENSE.txt",
                             "/share/tattlewick/img/paper.png", "/share/tattlewick/sounds/bg.mp3",
                             "/share/icons/hicolor/256x256/apps/tattlewick.png"}) {
        struct stat info {};
        EXPECT_EQ(stat((prefix + file).c_str(), &info), 0) << file;
        EXPECT_GT(info.st_size, 0) << file;
    }
    const std::string desktop = readFile(prefix + "/share/applications/tattlewick.desktop");
    EXPECT_NE(desktop.find("\nExec=tattlewick\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=tattlewick\n"), std::string::npos) << desktop;
    // The window's class, so desktops pair the running game with this entry's icon.
    EXPECT_NE(desktop.find("\nStartupWMClass=Tattlewick\n"), std::string::npos) << desktop;

    launch("/", launcher);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    // Through the instructions to the live screen, which loads the rest and starts the music.
    game.click(windowPoint(0, 0));
    EXPECT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg")) << game.output();
    game.click(windowPoint(0, 0));
    EXPECT_TRUE(game.waitForOutputLine("Loaded loop bg")) << game.output();
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
    const std::string printed = game.output();
    EXPECT_EQ(printed.find("Couldn't"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("FT_"), std::string::npos) << printed;
}
