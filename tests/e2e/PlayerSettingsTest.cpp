#include <X11/keysym.h>

#include <filesystem>

#include "LiveScreenRound.h"
#include "support/FileContents.h"
#include "support/PlaneInWindow.h"
#include "support/Polling.h"
#include "support/WineGame.h"

namespace {

// The notice's card in the plane's top left corner, in a window of `width`.
bool noticeShows(const Screenshot& s, int width) {
    const PlaneInWindow plane(width, width * 3 / 4);
    return fraction(plane.planeOf(s), 15, 15, 15, 55, [](Rgb c) {
               return c.r < 110 && c.b > c.g + 15 && c.r + c.g + c.b < 330;
           }) == 1;
}

}  // namespace

class PlayerSettingsTest : public LiveScreenRound {
protected:
    // Where the game under test keeps its settings.
    std::string settingsFile() const { return playerFile(player.path(), "settings.ini"); }
    // Waits until the settings file holds `line`.
    bool waitForSetting(const std::string& line) {
        return pollUntil(
            [&] {
                return contentsOf(settingsFile()).find("\n" + line + "\n") != std::string::npos;
            },
            GameProcess::kPatience);
    }

    DataFolder player;
};

// M, a new size and place, and fullscreen, then Esc: the next start is as they were left.
// Sound off: the live screen's music is silent. Fullscreen: the window fills the screen,
// and leaves it for the size and place of before.
TEST_F(PlayerSettingsTest, SoundSizePlaceAndFullscreenAreAsLeft) {
    constexpr int kWidth = 1000, kHeight = 750;
    // The window's frame on the screen as the first game left it.
    GameProcess::Geometry frame;
    // The window as the first game left it before fullscreen.
    GameProcess::Geometry sized;
    if (!windowsGame().empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(winePlayerFolder(), ignored);
    }
    {
        GameProcess first;
        first.windowManager = WindowManager::kOpenbox;
        first.playerFolder = player.path();
        ASSERT_TRUE(windowsGame().empty() ? first.start(TATTLEWICK_DATA_DIR)
                                          : startUnderWine(first, TATTLEWICK_DATA_DIR));
        ASSERT_TRUE(first.waitForWindow("Tattlewick")) << first.output();
        ASSERT_TRUE(first.waitForOutputLine("Loaded texture ./img/splash.jpg")) << first.output();
        // The sound device opens after the first frame; M does nothing before.
        ASSERT_TRUE(first.waitForOutputLine("Loaded Sound laugh")) << first.output();
        first.key(XK_m);
        ASSERT_TRUE(first.waitForScreen([](const Screenshot& s) { return noticeShows(s, 800); }));
        EXPECT_TRUE(waitForSetting("sound=off")) << contentsOf(settingsFile());

        first.resize(kWidth, kHeight);
        ASSERT_TRUE(first.waitForSize(kWidth, kHeight));
        // A window Wine shows takes no move from another X client: there the place is
        // wherever the window manager put it.
        if (windowsGame().empty()) {
            first.move(150, 90);
            ASSERT_TRUE(pollUntil([&] { return first.frameGeometry().x == 150; },
                                  GameProcess::kPatience));
        }
        frame = first.frameGeometry();
        // Wine reports a Windows game's window in its own measure, frame and all.
        if (windowsGame().empty()) {
            EXPECT_TRUE(waitForSetting("width=1000") && waitForSetting("height=750") &&
                        waitForSetting("x=150") && waitForSetting("y=90"))
                << contentsOf(settingsFile());
        } else {
            EXPECT_TRUE(pollUntil(
                [&] { return contentsOf(settingsFile()).find("\nwidth=") != std::string::npos; },
                GameProcess::kPatience))
                << contentsOf(settingsFile());
        }

        sized = first.geometry();
        first.key(XK_F11);
        // Wine under openbox shows a Windows game's fullscreen from its start, but not always
        // its switch: there the settings file tells.
        if (windowsGame().empty()) {
            ASSERT_TRUE(first.waitForSize(first.screenWidth, first.screenHeight));
        }
        EXPECT_TRUE(waitForSetting("fullscreen=on")) << contentsOf(settingsFile());
        first.key(XK_Escape);
        ASSERT_EQ(first.waitForExit(), std::optional<int>(0)) << first.output();
        EXPECT_EQ(contentsOf(settingsFile()).substr(0, 48),
                  "# Tattlewick's settings\nsound=off\nfullscreen=on\n");
    }

    game.windowManager = WindowManager::kOpenbox;
    game.playerFolder = player.path();
    launch(TATTLEWICK_DATA_DIR);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(game.waitForSize(game.screenWidth, game.screenHeight)) << "not fullscreen";
    if (windowsGame().empty()) {
        game.key(XK_F11);
        ASSERT_TRUE(game.waitForSize(sized.width, sized.height))
            << game.geometry().width << "x" << game.geometry().height << " for " << sized.width
            << "x" << sized.height;
        EXPECT_TRUE(pollUntil(
            [&] { return game.frameGeometry().x == frame.x && game.frameGeometry().y == frame.y; },
            GameProcess::kPatience))
            << game.frameGeometry().x << "," << game.frameGeometry().y << " for " << frame.x << ","
            << frame.y;
    } else {
        sized = game.geometry();
    }

    // Into the live screen, whose music starts as it enters: not a sound of it is heard.
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    game.click(sized.width / 2, sized.height / 2);
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg")) << game.output();
    game.click(sized.width / 2, sized.height / 2);
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/playAgain.png")) << game.output();
    const long entered = audioSize();
    ASSERT_TRUE(waitForAudio(entered + 2 * kAudioBytesPerSecond));
    EXPECT_EQ(loudest(entered, entered + 2 * kAudioBytesPerSecond), 0) << "heard while muted";
    EXPECT_FALSE(noticeShows(game.screenshot(), sized.width)) << "a notice at start";
}
