#include <X11/keysym.h>

#include <chrono>

#include "LiveScreenRound.h"
#include "support/Polling.h"

namespace {

// Whether the notice shows in a screenshot of the window at its first size: its card
// (isCard, the pause's plum) in the plane's top left corner, its left margin, beside the words, from its top to below the first line.
bool noticeShows(const Screenshot& s) { return fraction(s, 15, 15, 15, 55, isCard) == 1; }

// The share of points, every tenth pixel each way, where two screenshots differ.
double differingShare(const Screenshot& a, const Screenshot& b) {
    int differing = 0, all = 0;
    for (int y = 0; y < a.height(); y += 10)
        for (int x = 0; x < a.width(); x += 10) {
            ++all;
            if (!closeTo(a.pixel(x, y), b.pixel(x, y), GameProcess::kColourTolerance)) ++differing;
        }
    return all ? static_cast<double>(differing) / all : 0;
}

}  // namespace

// M on the live screen: the music goes silent and a notice says so for a moment; M again
// brings the music back.
TEST_F(LiveScreenRound, MMutesAndUnmutesAllSound) {
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForAudio(audioSize() + kAudioBytesPerSecond));

    const auto pressed = std::chrono::steady_clock::now();
    game.key(XK_m);
    ASSERT_TRUE(game.waitForScreen(noticeShows))
        << game.saveScreenshot(currentTestName() + "-no-notice");
    game.saveScreenshot(currentTestName() + "-sound-off");
    // A tenth of a second for what the device had mixed before the key.
    const long muted = audioSize() + kAudioBytesPerSecond / 10;
    ASSERT_TRUE(waitForAudio(muted + 2 * kAudioBytesPerSecond));
    EXPECT_EQ(loudest(muted, muted + 2 * kAudioBytesPerSecond), 0) << "heard while muted";
    // Gone after its moment, and not before about a second and a half.
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return !noticeShows(s); }));
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(1400));

    game.key(XK_m);
    EXPECT_TRUE(game.waitForScreen(noticeShows)) << "no notice that sound is on";
    const long unmuted = audioSize() + kAudioBytesPerSecond / 10;
    ASSERT_TRUE(waitForAudio(unmuted + kAudioBytesPerSecond));
    EXPECT_GT(loudest(unmuted, unmuted + kAudioBytesPerSecond), 0.005) << "no music after unmuting";
}

// With no sound device there is nothing to mute: M shows nothing.
TEST_F(GameTest, WithoutASoundDeviceMDoesNothing) {
    game.extraEnvironment = {"SDL_AUDIODRIVER=no-such-driver"};
    launch(TATTLEWICK_DATA_DIR);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    ASSERT_TRUE(pollUntil([&] { return game.output().find("Sound is off") != std::string::npos; },
                          GameProcess::kPatience))
        << game.output();
    Screenshot splash;
    ASSERT_TRUE(game.waitForScreen(
        [](const Screenshot& s) { return !noticeShows(s) && isLight(s.centre()); },
        GameProcess::kPatience, &splash));
    game.key(XK_m);
    // The click queues behind the key: the first frame of the instructions comes after the
    // game handled both.
    game.click(400, 300);
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg"));
    ASSERT_TRUE(
        game.waitForScreen([&](const Screenshot& s) { return differingShare(s, splash) > 0.2; }));
    EXPECT_FALSE(noticeShows(game.screenshot())) << game.saveScreenshot(currentTestName());
    EXPECT_TRUE(game.running());
}
