// The Windows game's window, under Wine and a window manager, comes back at the size and
// place the player left it. Wine shows a Windows window as an X window of its picture
// alone, inside the manager's frame, and measures the window's frame by Windows' metrics;
// and it takes no move from another X client. So the place is set through the settings
// file, as a game left it, and read through where the picture lands.
#include <X11/keysym.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameTest.h"
#include "support/FileContents.h"
#include "support/WineGame.h"

namespace {

namespace fs = std::filesystem;

// The settings file as the game writes it, with the window's frame's top left corner at
// (x, y) of the screen and its picture `width` by `height`.
std::string settingsText(int width, int height, int x, int y) {
    return "# Tattlewick's settings\nsound=on\nfullscreen=off\nwidth=" + std::to_string(width) +
           "\nheight=" + std::to_string(height) + "\nx=" + std::to_string(x) +
           "\ny=" + std::to_string(y) + "\n";
}

class RememberedWindowTest : public GameTest {
protected:
    std::string settingsFile() const { return winePlayerFolder() + "/settings.ini"; }

    void writeSettings(const std::string& text) {
        std::error_code ignored;
        fs::create_directories(winePlayerFolder(), ignored);
        std::ofstream(settingsFile(), std::ios::binary) << text;
    }

    // Starts `game` under openbox on what the prefix's player's folder holds; a fatal
    // failure if its window doesn't show.
    void startOnTheSettings(GameProcess& game) {
        game.windowManager = WindowManager::kOpenbox;
        // Named, so that the start keeps the prefix's player's folder as it is.
        game.playerFolder = player.path();
        ASSERT_TRUE(startUnderWine(game, TATTLEWICK_DATA_DIR));
        ASSERT_TRUE(game.waitForWindow("Tattlewick")) << game.output();
    }

    DataFolder player;
};

// A first game starts at the file's size and place; resized by the player, it leaves the new
// size and the same place; a second game, its place moved in the file, lands that much
// further.
TEST_F(RememberedWindowTest, SizeAndPlaceComeBackAsLeft) {
    GameProcess::Geometry first;
    {
        writeSettings(settingsText(800, 600, 60, 40));
        GameProcess game;
        startOnTheSettings(game);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(game.waitForSize(800, 600))
            << game.geometry().width << "x" << game.geometry().height;
        first = game.geometry();
        std::printf("the picture at %d,%d for a frame at 60,40\n", first.x, first.y);
        // The picture lies inside Wine's frame, whose corner is at the file's place: right of
        // it by the frame's side, below it by its side and title bar, in Windows' metrics as
        // Wine keeps them (4 and 23 pixels at 96 dpi with Wine 8). Up to 40 and 60 pixels
        // allow for other metrics; the second game below pins the place down to the pixel,
        // where a place not taken would leave the window where the manager puts a new one.
        EXPECT_GE(first.x, 60);
        EXPECT_LE(first.x, 60 + 40);
        EXPECT_GE(first.y, 40);
        EXPECT_LE(first.y, 40 + 60);

        game.resize(1000, 750);
        ASSERT_TRUE(game.waitForSize(1000, 750));
        game.key(XK_Escape);
        ASSERT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
        // The new size, and the place as it came: resized, the frame's corner stays put.
        EXPECT_EQ(contentsOf(settingsFile()), settingsText(1000, 750, 60, 40));
    }

    writeSettings(settingsText(1000, 750, 150, 100));
    startOnTheSettings(game);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(game.waitForSize(1000, 750))
        << game.geometry().width << "x" << game.geometry().height;
    // The same frame around the picture: moved by the file's difference to the pixel.
    const GameProcess::Geometry second = game.geometry();
    EXPECT_EQ(second.x - first.x, 150 - 60);
    EXPECT_EQ(second.y - first.y, 100 - 40);
}

}  // namespace
