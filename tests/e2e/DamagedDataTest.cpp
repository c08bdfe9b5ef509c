// The real game in a copy of data/ where every file is damaged, in a mix of ways: cut in
// half, emptied, garbage, missing, another kind of file under its name, and an 8000 by
// 8000 picture in place of a small one. Each file it meets is reported in one line (or
// loads as it should), and a whole round still plays through to a second one, with
// invisible pictures and text where they could not load, and Esc ends it cleanly.
#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "LiveScreenRound.h"
#include "support/DamagedData.h"
#include "support/Polling.h"

namespace {

namespace fs = std::filesystem;

// Every file of data/ the game reads, and what is done to it.
const std::map<std::string, Damage> kDamage = {
    {"comic.ttf", Damage::Truncated},
    {"img/splash.jpg", Damage::OtherType},
    {"img/instructions.jpg", Damage::Truncated},
    {"img/end.jpg", Damage::Garbage},
    {"img/bg.jpg", Damage::Oversized},
    {"img/paper.png", Damage::OtherType},
    {"img/button.png", Damage::Oversized},
    {"img/button2.png", Damage::Missing},
    {"img/cancel.png", Damage::Empty},
    {"img/cancel2.png", Damage::OtherType},
    {"img/chooseBox.png", Damage::Garbage},
    {"img/confirm.png", Damage::Truncated},
    {"img/confirm2.png", Damage::Oversized},
    {"img/playAgain.png", Damage::Empty},
    {"img/speech1.png", Damage::OtherType},
    {"sounds/bg.mp3", Damage::Garbage},
    {"sounds/slide.mp3", Damage::OtherType},
    {"sounds/laugh.mp3", Damage::Truncated},
};

// The line of an 8000 by 8000 picture, which then loads at the largest side kept.
std::string scaledDown(const std::string& picture) {
    return "Texture ./" + picture +
           " is 8000x8000 pixels, more than 4096 a side: scaled down to 4096x4096";
}

class DamagedDataRound : public LiveScreenRound {
protected:
    // Copies data/ into the test's folder and damages every file the game reads.
    void damageEveryFile() {
        ASSERT_FALSE(data.path().empty());
        fs::copy(TATTLEWICK_DATA_DIR, data.path(), fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(TATTLEWICK_DATA_DIR)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".png" && ext != ".jpg" && ext != ".ttf" && ext != ".mp3") continue;
            const std::string relative =
                fs::relative(entry.path(), TATTLEWICK_DATA_DIR).generic_string();
            // The larger pictures stay whole: a window of 800 by 600 draws none of them.
            if (relative.rfind("img/2x/", 0) == 0 || relative.rfind("img/4x/", 0) == 0) continue;
            ASSERT_EQ(1u, kDamage.count(relative)) << relative << " has no damage chosen";
        }
        for (const auto& [relative, damage] : kDamage)
            ASSERT_TRUE(writeDamaged(std::string(TATTLEWICK_DATA_DIR) + "/" + relative,
                                     data.path() + "/" + relative, damage))
                << relative;
    }

    // Waits until the game's sound, from byte `from` of the audio file on, gets loud.
    bool waitForLoudSound(long from) {
        return pollUntil([&] { return loudest(from, audioSize()) > 0.1; }, GameProcess::kPatience);
    }
};

TEST_F(DamagedDataRound, PlaysARoundWithEveryDataFileDamaged) {
    damageEveryFile();
    ASSERT_FALSE(HasFatalFailure());
    launch(data.path());
    ASSERT_FALSE(HasFatalFailure());

    const std::string font =
        "Font ./comic.ttf is damaged: 52 of the 52 letters A-Z, a-z have no shape, so text may "
        "not show";
    EXPECT_TRUE(game.waitForOutputLine(font)) << game.output();
    // A PNG under the splash's .jpg name: it shows, as the picture it is.
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) {
        return !s.allCloseTo(Rgb{}, 0) && !s.allCloseTo(s.centre(), 10);
    })) << game.saveScreenshot(currentTestName() + "-splash");

    game.click(windowPoint(0, 0));
    // The first half of a JPEG: it shows as far as its data goes.
    EXPECT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg")) << game.output();
    game.click(windowPoint(0, 0));
    // The live screen: the 8000 by 8000 background is scaled down.
    ASSERT_TRUE(game.waitForOutputLine(scaledDown("img/bg.jpg"))) << game.output();
    EXPECT_TRUE(game.waitForOutputLine("Loaded texture ./img/bg.jpg")) << game.output();
    ASSERT_TRUE(game.waitForOutputLine("Couldn't load texture ./img/playAgain.png"))
        << game.output();
    EXPECT_TRUE(game.waitForOutputLine("Couldn't load sound ./sounds/bg.mp3")) << game.output();
    EXPECT_TRUE(game.waitForOutputLine("Loaded Sound slide")) << game.output();
    EXPECT_TRUE(game.waitForOutputLine("Loaded Sound laugh")) << game.output();
    const long entered = audioSize();

    // The first turn's sheet slides in with its sound, a WAV under the .mp3 name.
    ASSERT_TRUE(waitForLoudSound(entered)) << "no slide heard; " << game.output();
    game.saveScreenshot(currentTestName() + "-sheet");

    // The guess button, its picture a huge one scaled down, opens the panel; only there
    // does the cancel button take the pointer and load its lit picture.
    game.click(windowPoint(kGuessButton));
    game.moveMouse(windowPoint(kCancel));
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/cancel2.png")) << game.output();
    game.click(panelRowPoint(kLikerColumnX, 0));
    game.click(panelRowPoint(kLikedColumnX, 1));
    game.moveMouse(windowPoint(kConfirm));
    ASSERT_TRUE(game.waitForOutputLine(scaledDown("img/confirm2.png"))) << game.output();
    game.saveScreenshot(currentTestName() + "-panel");
    const long guessed = audioSize();
    game.click(windowPoint(kConfirm));
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/speech1.png")) << game.output();
    // The laugh, the first half of the real one, comes with the verdict.
    EXPECT_TRUE(waitForLoudSound(guessed)) << "no laugh heard";
    game.saveScreenshot(currentTestName() + "-verdict");
    ASSERT_TRUE(waitForAudio(audioSize() + 2 * kAudioBytesPerSecond));
    ASSERT_TRUE(game.running()) << game.output();

    // A click on the round-over screen deals a new round, which starts the music again.
    EXPECT_EQ(1, game.countOutputLines("ERROR: No sample associated with bg")) << game.output();
    game.click(windowPoint(0, 200));
    EXPECT_TRUE(
        pollUntil([&] { return game.countOutputLines("ERROR: No sample associated with bg") == 2; },
                  GameProcess::kPatience))
        << game.output();
    ASSERT_TRUE(game.running()) << game.output();

    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
    // Every file the round met, said once.
    for (const std::string& once : {
             font,
             std::string("Loaded texture ./img/splash.jpg"),
             std::string("Loaded texture ./img/instructions.jpg"),
             scaledDown("img/bg.jpg"),
             std::string("Loaded texture ./img/paper.png"),
             scaledDown("img/button.png"),
             std::string("Couldn't load texture ./img/button2.png"),
             std::string("Couldn't load texture ./img/cancel.png"),
             std::string("Loaded texture ./img/cancel2.png"),
             std::string("Couldn't load texture ./img/chooseBox.png"),
             std::string("Couldn't load texture ./img/confirm.png"),
             scaledDown("img/confirm2.png"),
             std::string("Couldn't load texture ./img/playAgain.png"),
             std::string("Loaded texture ./img/speech1.png"),
             std::string("Couldn't load sound ./sounds/bg.mp3"),
             std::string("Loaded Sound slide"),
             std::string("Loaded Sound laugh"),
         })
        EXPECT_EQ(game.countOutputLines(once), 1) << once << "\n" << game.output();
}

}  // namespace
