#include "GameTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <X11/keysym.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of `name` in the build's CMakeCache.txt, or "" where it has none.
std::string cacheValue(const std::string& name) {
    std::ifstream cache(std::string(TATTLEWICK_BUILD_DIR) + "/CMakeCache.txt");
    for (std::string line; std::getline(cache, line);) {
        if (line.compare(0, name.size() + 1, name + ":") != 0) continue;
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) return line.substr(equals + 1);
    }
    return "";
}

// The width and height in a PNG's header (big-endian, right after the IHDR tag), or 0.
std::pair<unsigned, unsigned> pngSize(const std::string& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto at = [&](std::size_t i) {
        unsigned value = 0;
        for (std::size_t k = i; k < i + 4; ++k)
            value = value << 8 | static_cast<unsigned char>(bytes[k]);
        return value;
    };
    return {at(16), at(20)};
}

const char kId[] = "io.github.tattlewick.Tattlewick";

}  // namespace

// A packager's install into a fresh prefix, then a player starting `tattlewick` from
// somewhere else entirely: the launcher finds the game and its data, so the pictures,
// font and sounds all load, and the game quits cleanly. Every file a desktop needs is
// there under its name: the menu entry, the icons, the metainfo, the manual page.
TEST_F(GameTest, TheInstalledLauncherStartsTheGameInItsDataFolder) {
    // `data` stands in for the prefix; the game runs in /, where none of its files are.
    const std::string prefix = data.path();
    ASSERT_FALSE(prefix.empty());
    const std::string install = std::string("'") + CMAKE_COMMAND + "' --install '" +
                                TATTLEWICK_BUILD_DIR + "' --prefix '" + prefix + "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;

    // The build may have been configured for Debian's games layout (cmake/Install.cmake).
    const bool games = cacheValue("TATTLEWICK_GAMES_LAYOUT") == "ON";
    const std::string launcher = prefix + (games ? "/games/tattlewick" : "/bin/tattlewick");
    const std::string gameData = games ? "/share/games/tattlewick/" : "/share/tattlewick/";
    EXPECT_EQ(access(launcher.c_str(), X_OK), 0) << launcher;
    const std::string binary = prefix + "/libexec/tattlewick/tattlewick";
    EXPECT_EQ(access(binary.c_str(), X_OK), 0) << binary;
    const std::string id = kId;
    std::vector<std::string> files = {
        gameData + "comic.ttf",
        gameData + "comic-LICENSE.txt",
        gameData + "img/paper.png",
        gameData + "sounds/bg.mp3",
        "/share/icons/hicolor/scalable/apps/" + id + ".svg",
        "/share/man/man6/tattlewick.6.gz",
    };
    if (games) {
        files.push_back("/share/doc/tattlewick/copyright");
        files.push_back("/share/doc/tattlewick/changelog.gz");
    } else {
        files.push_back("/share/doc/tattlewick/LICENSE");
        files.push_back("/share/doc/tattlewick/CHANGELOG.md");
    }
    for (const std::string& file : files) {
        struct stat info {};
        EXPECT_EQ(stat((prefix + file).c_str(), &info), 0) << file;
        EXPECT_GT(info.st_size, 0) << file;
    }
    // Each PNG icon in the folder of its own size, as icon themes look them up.
    for (unsigned size : {48u, 64u, 128u, 256u}) {
        const std::string side = std::to_string(size);
        const std::string icon =
            prefix + "/share/icons/hicolor/" + side + "x" + side + "/apps/" + id + ".png";
        EXPECT_EQ(pngSize(icon), std::make_pair(size, size)) << icon;
    }

    const std::string desktop = readFile(prefix + "/share/applications/" + id + ".desktop");
    EXPECT_NE(desktop.find("\nExec=tattlewick\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=" + id + "\n"), std::string::npos) << desktop;
    // The window's class, so desktops pair the running game with this entry's icon.
    EXPECT_NE(desktop.find("\nStartupWMClass=Tattlewick\n"), std::string::npos) << desktop;
    // The metainfo names the entry, and the release is the version project() sets.
    const std::string metainfo = readFile(prefix + "/share/metainfo/" + id + ".metainfo.xml");
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
              std::string::npos)
        << metainfo;
    const std::string version = cacheValue("CMAKE_PROJECT_VERSION");
    ASSERT_FALSE(version.empty());
    EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos) << metainfo;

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
