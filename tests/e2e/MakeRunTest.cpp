#include "GameTest.h"

#include <X11/keysym.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/MakeRun.h"

namespace fs = std::filesystem;

namespace {

// A PATH folder of links to every program on this PATH except apt's and dpkg's: the
// system of a player whose distribution has neither, but who has every library.
std::string pathWithoutApt(const std::string& folder) {
    fs::create_directories(folder);
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string entry; std::getline(folders, entry, ':');) {
        std::error_code error;
        for (const fs::directory_entry& program : fs::directory_iterator(entry, error)) {
            const std::string name = program.path().filename();
            if (name.rfind("apt", 0) == 0 || name.rfind("dpkg", 0) == 0) continue;
            fs::create_symlink(program.path(), folder + "/" + name, error);
        }
    }
    return folder;
}

}  // namespace

// `make run` where there is no apt: setup finds the libraries by what the build uses and
// goes on instead of stopping the start, and the game plays from the tree's data. (Here
// the game is already built, so make only starts it.)
TEST_F(GameTest, MakeRunStartsTheGameWhereThereIsNoApt) {
    ASSERT_FALSE(data.path().empty());
    const std::string bin = pathWithoutApt(data.path() + "/bin");
    ASSERT_NE(system(("PATH='" + bin + "' command -v apt-get >/dev/null").c_str()), 0);
    game.extraEnvironment = {"PATH=" + bin};
    game.arguments = makeRunArguments();
    launch(data.path(), makeProgram());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
    const std::string printed = game.output();
    EXPECT_EQ(printed.find("look missing"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Couldn't"), std::string::npos) << printed;
}
