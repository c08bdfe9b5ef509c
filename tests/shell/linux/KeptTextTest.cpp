#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/KeptText.h"
#include "platform/PlayerFiles.h"
#include "shell/KeptFile.h"
#include "support/FileContents.h"
#include "support/StdoutCapture.h"

namespace {

// The entries of `folder` but . and .., one per line, sorted.
std::string listing(const std::string& folder) {
    std::string command = "ls -A '" + folder + "' 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

class KeptTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/tattlewick-kept-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override {
        const std::string remove = "rm -rf '" + folder + "'";
        EXPECT_EQ(std::system(remove.c_str()), 0);
    }
    std::string folder;
};

// A write makes the folders it needs, and replaces the old file whole; nothing else is
// left beside it.
TEST_F(KeptTextTest, AWriteMakesItsFoldersAndReplacesTheFileWhole) {
    const std::string place = folder + "/config/tattlewick/settings.ini";
    std::string text;
    EXPECT_EQ(readKeptText(place, 100, &text), KeptRead::Missing);
    ASSERT_TRUE(writeKeptText(place, "sound=off\n"));
    EXPECT_EQ(contentsOf(place), "sound=off\n");
    ASSERT_TRUE(writeKeptText(place, "sound=on\nfullscreen=on\n"));
    EXPECT_EQ(readKeptText(place, 100, &text), KeptRead::Read);
    EXPECT_EQ(text, "sound=on\nfullscreen=on\n");
    EXPECT_EQ(listing(folder + "/config/tattlewick"), "settings.ini\n");
    // A text longer than the caller takes is cut at one byte past its bound.
    EXPECT_EQ(readKeptText(place, 5, &text), KeptRead::Read);
    EXPECT_EQ(text, "sound=");
}

// A write that can't be made whole (here its temporary file can't be made: a folder of
// that name stands in the way, which stops root as well as a player, where a read-only
// folder stops only the player) leaves the old file as it was, and the game says so in
// one line, once. A folder that can't be made (a file in the way) fails the same.
TEST_F(KeptTextTest, AFailedWriteKeepsTheOldFileAndSaysSoOnce) {
    const std::string tattlewick = folder + "/tattlewick";
    const std::string place = tattlewick + "/settings.ini";
    ASSERT_TRUE(writeKeptText(place, "sound=off\n"));
    const std::string blocker = place + "." + std::to_string(getpid()) + ".tmp";
    ASSERT_EQ(mkdir(blocker.c_str(), 0755), 0);
    EXPECT_FALSE(writeKeptText(place, "sound=on\n"));
    EXPECT_EQ(contentsOf(place), "sound=off\n");

    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    StdoutCapture out;
    KeptFile file(PlayerFile::Settings, "settings");
    EXPECT_EQ(file.read(), "sound=off\n");
    file.write("sound=on\n");
    file.write("sound=on\nfullscreen=on\n");
    EXPECT_EQ(out.finish(), "The settings (" + place +
                                "): it can't be written; changes will be forgotten at exit\n");
    EXPECT_EQ(contentsOf(place), "sound=off\n");

    std::ofstream(folder + "/file") << "not a folder";
    EXPECT_FALSE(writeKeptText(folder + "/file/tattlewick/settings.ini", "sound=on\n"));
    std::string text;
    EXPECT_EQ(readKeptText(folder + "/file/tattlewick/settings.ini", 100, &text),
              KeptRead::Missing);
}

// The folders follow freedesktop's base directory rules: a variable that is unset,
// empty or relative means the default under the home folder; without a home folder there
// is no place, and the game says so once.
TEST_F(KeptTextTest, PlacesFollowTheXdgBaseDirectories) {
    struct Case {
        const char* config;
        const char* state;
        const char* settings;
        const char* record;
    };
    const Case cases[] = {
        {nullptr, nullptr, "/home/p/.config/tattlewick/settings.ini",
         "/home/p/.local/state/tattlewick/record.ini"},
        {"", "", "/home/p/.config/tattlewick/settings.ini",
         "/home/p/.local/state/tattlewick/record.ini"},
        {"relative/config", "state", "/home/p/.config/tattlewick/settings.ini",
         "/home/p/.local/state/tattlewick/record.ini"},
        {"/c", "/s", "/c/tattlewick/settings.ini", "/s/tattlewick/record.ini"},
    };
    setenv("HOME", "/home/p", 1);
    for (const Case& c : cases) {
        c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
        c.state ? setenv("XDG_STATE_HOME", c.state, 1) : unsetenv("XDG_STATE_HOME");
        std::string settings, record;
        ASSERT_TRUE(playerFilePlace(PlayerFile::Settings, &settings));
        ASSERT_TRUE(playerFilePlace(PlayerFile::Record, &record));
        EXPECT_EQ(settings, c.settings);
        EXPECT_EQ(record, c.record);
    }
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    std::string place = "untouched";
    EXPECT_FALSE(playerFilePlace(PlayerFile::Settings, &place));
    EXPECT_EQ(place, "untouched");

    StdoutCapture out;
    KeptFile file(PlayerFile::Settings, "settings");
    EXPECT_EQ(file.read(), "");
    file.write("sound=off\n");
    EXPECT_EQ(out.finish(),
              "The settings: no folder to keep it in (no home folder); playing on the defaults\n");
}

}  // namespace
