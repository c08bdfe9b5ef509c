#include <X11/keysym.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "GameTest.h"
#include "LiveScreenRound.h"
#include "support/Polling.h"
#include "support/WineGame.h"

namespace {

namespace fs = std::filesystem;

bool splashShowing(const Screenshot& s) { return !s.empty() && isLight(s.pixel(20, 100)); }

// The Windows game's title is the Linux game's: the same pictures, font and layout, drawn
// through Wine's GL, on the same software renderer.
TEST_F(GameTest, TheTitleLooksAsTheLinuxGamesDoes) {
    launch(TATTLEWICK_DATA_DIR);
    ASSERT_FALSE(HasFatalFailure());
    GameProcess onLinux;
    ASSERT_TRUE(onLinux.start(TATTLEWICK_DATA_DIR, TATTLEWICK_BINARY));
    ASSERT_TRUE(onLinux.waitForWindow("Tattlewick"));
    Screenshot windows, linux;
    ASSERT_TRUE(game.waitForScreen(splashShowing, GameProcess::kPatience, &windows))
        << game.saveScreenshot(currentTestName() + "-windows");
    ASSERT_TRUE(onLinux.waitForScreen(splashShowing, GameProcess::kPatience, &linux));
    // Both draw whole frames only: a second look at each is its last frame.
    windows = game.screenshot();
    linux = onLinux.screenshot();
    ASSERT_EQ(windows.width(), 800);
    ASSERT_EQ(windows.height(), 600);
    const double similarity = psnr(windows, linux);
    EXPECT_GE(similarity, 30.0) << game.saveScreenshot(currentTestName() + "-windows") << " "
                                << onLinux.saveScreenshot(currentTestName() + "-linux");
    std::printf("title, Windows against Linux: %.1f dB\n", similarity);
}

// A double-click starts the game in whatever folder Windows likes; and a player's folders
// have names in their own language. Started from another folder, out of a folder whose
// name is not ASCII, the game finds its data beside itself.
TEST_F(GameTest, FindsItsDataBesideItselfInAFolderWithAnAccentedName) {
    const fs::path folder = fs::path(data.path()) / "Jos\u00e9" / "Tattlewick";
    std::error_code error;
    fs::create_directories(folder, error);
    fs::copy(fs::path(windowsGame()).parent_path(), folder, fs::copy_options::recursive, error);
    ASSERT_FALSE(error) << error.message();
    game.arguments = {TATTLEWICK_BUILD_DIR "/wine-prefix", (folder / "Tattlewick.exe").string()};
    game.hostPathPrefix = "Z:";
    // The working directory is the empty folder above, not the game's.
    ASSERT_TRUE(game.start(data.path(), TATTLEWICK_ON_WINE));
    ASSERT_TRUE(game.waitForWindow("Tattlewick")) << game.output();
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    EXPECT_TRUE(game.waitForOutputLine("Loaded loop bg")) << game.output();
    EXPECT_EQ(game.output().find("No game data"), std::string::npos) << game.output();
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
}

// Wine finds no sound card here, as a Windows without one finds no audio endpoint: the
// game says once that sound is off and plays on.
TEST_F(GameTest, WithoutASoundCardItSaysSoOnceAndPlaysOn) {
    // Empty: SDL tries Windows' own audio systems in turn, as it does for a player.
    game.extraEnvironment = {"SDL_AUDIODRIVER="};
    launch(TATTLEWICK_DATA_DIR);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    ASSERT_TRUE(pollUntil([&] { return game.output().find("Sound is off: ") != std::string::npos; },
                          GameProcess::kPatience))
        << game.output();
    game.click(400, 300);
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg"));
    game.click(400, 300);
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/playAgain.png")) << game.output();
    const std::string said = game.output();
    std::size_t lines = 0;
    for (std::size_t at = said.find("Sound is off"); at != std::string::npos;
         at = said.find("Sound is off", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << said;
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
}

// At log-off or shut-down Windows tells the game's window that the session ends: the
// game ends as SIGTERM ends the Linux one, closing its sound device, with status 143.
TEST_F(LiveScreenRound, TheSessionsEndEndsTheGameAsSigtermDoes) {
    const char* probes = std::getenv("TATTLEWICK_WINDOWS_PROBES");
    ASSERT_NE(probes, nullptr) << "TATTLEWICK_WINDOWS_PROBES names no folder";
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    const std::string command =
        "WINEPREFIX='" TATTLEWICK_BUILD_DIR "/wine-prefix' '" + std::string(TATTLEWICK_ON_WINE) +
        "' '" TATTLEWICK_BUILD_DIR "/wine-prefix' '" + probes + "/session_end_probe.exe'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "the probe found no game window";
    EXPECT_EQ(game.waitForExit(), std::optional<int>(143)) << game.output();
}

// Runs `probe`, a program of the Windows build's tests, under Wine beside the game, with
// `argument`; answers its exit status, or -1 when it couldn't run.
int runProbe(const std::string& probe, const std::string& argument) {
    const char* probes = std::getenv("TATTLEWICK_WINDOWS_PROBES");
    if (!probes) return -1;
    const std::string command =
        "WINEPREFIX='" TATTLEWICK_BUILD_DIR "/wine-prefix' '" + std::string(TATTLEWICK_ON_WINE) +
        "' '" TATTLEWICK_BUILD_DIR "/wine-prefix' '" + probes + "/" + probe + "' " + argument;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The pause's card in the middle of the plane (support/LiveScreenLooks.h).
bool cardShows(const Screenshot& s) { return pauseCardShowing(s) > 0.5; }
bool noCard(const Screenshot& s) { return pauseCardShowing(s) < 0.1; }

// A locked session hides every window: the round stands behind the card, silent; unlocked,
// it waits for the player until P goes on. No session locks under Wine, so the probe tells
// the game's window as the session service tells a window registered for its notices; it
// sends, so each step is taken once the probe is back.
TEST_F(LiveScreenRound, ALockedSessionPausesTheRoundUntilThePlayerGoesOn) {
    ASSERT_NE(std::getenv("TATTLEWICK_WINDOWS_PROBES"), nullptr)
        << "TATTLEWICK_WINDOWS_PROBES names no folder";
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    // Locked while a sheet slides, which would otherwise end within its two seconds.
    ASSERT_TRUE(game.waitForScreen([](const Screenshot& s) {
        return sheetShowing(s) > 0.05 && sheetShowing(s) < 0.85;
    })) << game.saveScreenshot(currentTestName() + "-no-slide");
    // Some sound the device mixed before the lock may still come: a fifth of a second of
    // it, as for a minimised window.
    const long margin = kAudioBytesPerSecond / 5;

    ASSERT_EQ(runProbe("session_lock_probe.exe", "lock"), 0) << "the probe found no game window";
    Screenshot paused;
    ASSERT_TRUE(game.waitForScreen(cardShows, GameProcess::kPatience, &paused))
        << game.saveScreenshot(currentTestName() + "-no-card");
    const long silentFrom = audioSize() + margin;
    ASSERT_TRUE(waitForAudio(silentFrom + kAudioBytesPerSecond));
    EXPECT_EQ(loudest(silentFrom, audioSize()), 0) << "heard while locked";
    EXPECT_EQ(psnr(paused, game.screenshot()), 100) << "the round moved while locked";

    ASSERT_EQ(runProbe("session_lock_probe.exe", "unlock"), 0);
    const long waitingFrom = audioSize();
    ASSERT_TRUE(waitForAudio(waitingFrom + kAudioBytesPerSecond));
    EXPECT_EQ(loudest(waitingFrom, audioSize()), 0) << "heard before the player went on";
    EXPECT_TRUE(cardShows(game.screenshot())) << game.saveScreenshot(currentTestName() + "-gone");

    game.key(XK_p);
    const long heardFrom = audioSize() + margin;
    EXPECT_TRUE(game.waitForScreen(noCard)) << game.saveScreenshot(currentTestName() + "-card");
    ASSERT_TRUE(waitForAudio(heardFrom + kAudioBytesPerSecond));
    EXPECT_GT(loudest(heardFrom, heardFrom + kAudioBytesPerSecond), 0.005) << "no music again";
}

// Where the installer puts the game for the user the tests run as.
fs::path installedFolder(const std::string& prefix) {
    std::error_code error;
    for (const auto& user : fs::directory_iterator(prefix + "/drive_c/users", error)) {
        const fs::path folder = user.path() / "AppData/Local/Programs/Tattlewick";
        if (fs::exists(folder / "Tattlewick.exe", error)) return folder;
    }
    return {};
}

// A silent install, as a player's double-click would do it: the installed game plays to
// the live screen, and a silent uninstall takes its folder away again.
TEST_F(LiveScreenRound, TheInstalledGamePlaysAndUninstallsClean) {
    const char* installer = std::getenv("TATTLEWICK_WINDOWS_INSTALLER");
    ASSERT_NE(installer, nullptr) << "TATTLEWICK_WINDOWS_INSTALLER names no installer";
    const std::string prefix = TATTLEWICK_BUILD_DIR "/wine-prefix";
    ASSERT_EQ(runUnderWine(std::string("'") + installer + "' /S"), 0);
    const fs::path folder = installedFolder(prefix);
    ASSERT_FALSE(folder.empty()) << "no Tattlewick.exe installed under " << prefix;

    game.arguments = {prefix, (folder / "Tattlewick.exe").string()};
    game.hostPathPrefix = "Z:";
    ASSERT_TRUE(game.start(folder.string(), TATTLEWICK_ON_WINE));
    ASSERT_TRUE(game.waitForWindow("Tattlewick")) << game.output();
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    game.click(400, 300);
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg"));
    game.click(400, 300);
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/playAgain.png")) << game.output();
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return boardShowing(s) > 0.9; }))
        << game.saveScreenshot(currentTestName() + "-installed");
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();

    ASSERT_EQ(runUnderWine("'" + (folder / "uninstall.exe").string() + "' /S"), 0);
    EXPECT_TRUE(pollUntil([&] { return !fs::exists(folder); }, GameProcess::kPatience))
        << folder << " is still there";
}

}  // namespace
