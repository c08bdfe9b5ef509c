// The sound bank heard for real: SDL's disk driver writes what the mixer would send to
// the speakers into a file, which the tests read back as 16-bit stereo samples.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/SoundBank.h"
#include "support/DamagedData.h"
#include "support/GlContext.h"
#include "support/Polling.h"
#include "support/StdoutCapture.h"

namespace {

using std::chrono::seconds;

constexpr int kRate = 44100;
// A tone's length, in seconds: long enough to find in the output, short enough that the
// real-time disk driver gets through it quickly.
constexpr double kToneSeconds = 0.2;

// A mono 16-bit WAV file of a 440 Hz sine at half of full scale.
void writeTone(const std::string& path, double secondsLong) {
    writeBytes(path, toneWav(secondsLong));
}

// Where the loud part of an output lies, in frames from the start of the file.
struct Heard {
    long first = -1;  // first non-silent frame, -1 if none
    long last = -1;  // last non-silent frame
    long frames = 0;  // frames read
    long longestGap = 0;  // longest run of silent frames between first and last
};

class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's own bank, in the static live screen, opens the mixer before main.
        // Close it, so the bank under test opens the device onto this test's file.
        while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
        while (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);

        char pattern[] = "/tmp/tattlewick-sound-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        output_ = dir_ + "/heard.raw";
        tone_ = dir_ + "/tone.wav";
        writeTone(tone_, kToneSeconds);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }

    void TearDown() override {
        bank_.close();
        std::remove(tone_.c_str());
        std::remove(output_.c_str());
        rmdir(dir_.c_str());
    }

    // Opens the bank and checks the device is what the tests read back.
    void open() {
        StdoutCapture out;
        bank_.init();
        ASSERT_EQ(out.finish(), "");
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
        ASSERT_EQ(Mix_AllocateChannels(-1), SoundBank::kSlotCount);
    }

    static long bytesFor(double secondsLong) { return static_cast<long>(secondsLong * kRate) * 4; }

    long outputBytes() const {
        struct stat st {};
        return stat(output_.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
    }

    // Waits until the disk driver has written `more` seconds past what it had written so
    // far, so that everything mixed until now is in the file.
    void letTimePass(double more) {
        const long target = outputBytes() + bytesFor(more);
        ASSERT_TRUE(pollUntil([&] { return outputBytes() >= target; }, seconds(10)));
    }

    Heard listen() const {
        std::ifstream in(output_, std::ios::binary);
        std::vector<int16_t> pcm(static_cast<size_t>(outputBytes() / 2));
        in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(2 * pcm.size()));
        pcm.resize(static_cast<size_t>(in.gcount() / 2));
        Heard h;
        h.frames = static_cast<long>(pcm.size() / 2);
        long gap = 0;
        for (long f = 0; f < h.frames; ++f) {
            const bool loud = std::abs(pcm[2 * f]) > 1000 || std::abs(pcm[2 * f + 1]) > 1000;
            if (!loud) {
                ++gap;
                continue;
            }
            if (h.first < 0)
                h.first = f;
            else if (gap > h.longestGap)
                h.longestGap = gap;
            h.last = f;
            gap = 0;
        }
        return h;
    }

    SoundBank bank_;
    std::string dir_, output_, tone_;
};

TEST_F(SoundBankTest, LoadsReportOneLineEachAndFillSlotsInOrder) {
    open();
    StdoutCapture out;
    bank_.loadLoop(tone_.c_str(), "bg");
    bank_.loadSound(tone_.c_str(), "slide");
    bank_.loadSound("/nonexistent/laugh.mp3", "laugh");
    EXPECT_EQ(out.finish(),
              "Loaded loop bg\nLoaded Sound slide\nCouldn't load sound /nonexistent/laugh.mp3\n");
    EXPECT_EQ(bank_.count, 3);
    EXPECT_STREQ(bank_.slots[2].name, "laugh");
    // The loop is a stream; the one-shot a whole sample.
    EXPECT_NE(bank_.slots[0].music, nullptr);
    EXPECT_EQ(bank_.slots[0].sample, nullptr);
    EXPECT_NE(bank_.slots[1].sample, nullptr);
    EXPECT_EQ(bank_.slots[1].music, nullptr);
    EXPECT_EQ(bank_.slots[2].sample, nullptr);
    EXPECT_EQ(bank_.slots[2].music, nullptr);
    EXPECT_TRUE(bank_.slots[0].loop);
    EXPECT_FALSE(bank_.slots[1].loop);
    EXPECT_STREQ(bank_.slots[3].name, "");
}

TEST_F(SoundBankTest, AOneShotIsHeardOnceAndThenStops) {
    open();
    bank_.loadSound(tone_.c_str(), "slide");
    StdoutCapture out;
    bank_.play("slide");
    EXPECT_EQ(out.finish(), "");
    const int channel = bank_.slots[0].channel;
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(pollUntil([&] { return Mix_Playing(channel) == 0; }, seconds(10)));
    letTimePass(0.2);

    const Heard h = listen();
    ASSERT_GE(h.first, 0) << "nothing was heard";
    const double heardSeconds = static_cast<double>(h.last - h.first + 1) / kRate;
    EXPECT_NEAR(heardSeconds, kToneSeconds, 0.01);
    EXPECT_LT(h.longestGap, 50);
    EXPECT_GE(h.frames - 1 - h.last, static_cast<long>(0.1 * kRate)) << "no silence after the tone";
}

TEST_F(SoundBankTest, ALoopPlaysPastItsLengthUntilStopAllSilencesIt) {
    open();
    bank_.loadLoop(tone_.c_str(), "bg");
    bank_.play("bg");
    EXPECT_EQ(bank_.slots[0].channel, SoundBank::kNoChannel) << "a loop is streamed";
    letTimePass(4 * kToneSeconds);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    bank_.stopAll();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    letTimePass(0.2);

    const Heard h = listen();
    ASSERT_GE(h.first, 0) << "nothing was heard";
    EXPECT_GT(static_cast<double>(h.last - h.first) / kRate, 3 * kToneSeconds);
    EXPECT_LT(h.longestGap, 50) << "the loop stuttered";
    EXPECT_GE(h.frames - 1 - h.last, static_cast<long>(0.1 * kRate)) << "still heard after stopAll";
}

// Muted, the loop and the one-shots play on unheard, later plays too; unmuted, the loop
// that kept playing is heard again.
TEST_F(SoundBankTest, MutingSilencesTheLoopAndOneShotsUntilUnmuted) {
    open();
    EXPECT_TRUE(bank_.hasSound());
    bank_.loadLoop(tone_.c_str(), "bg");
    bank_.loadSound(tone_.c_str(), "slide");
    bank_.play("bg");
    letTimePass(2 * kToneSeconds);
    const long loudUntil = listen().last;
    ASSERT_GE(loudUntil, 0) << "nothing was heard before muting";

    bank_.setMuted(true);
    EXPECT_TRUE(bank_.muted());
    // Mixed before the mute: the device's buffer, about 23 ms, may still sound.
    letTimePass(0.05);
    const long mutedFrom = outputBytes() / 4;
    bank_.play("slide");
    bank_.stopAll();
    bank_.play("bg");
    letTimePass(3 * kToneSeconds);
    const long mutedTo = outputBytes() / 4;
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the loop plays on, unheard";
    EXPECT_LT(listen().last, mutedFrom) << "heard while muted";

    bank_.setMuted(false);
    letTimePass(2 * kToneSeconds);
    EXPECT_GT(listen().last, mutedTo) << "the loop is not heard again after unmuting";
}

TEST_F(SoundBankTest, PlayingAgainStartsAnotherChannelAndRemembersTheLatest) {
    open();
    const std::string longTone = dir_ + "/long.wav";
    writeTone(longTone, 2);
    bank_.loadSound(longTone.c_str(), "laugh");
    bank_.play("laugh");
    const int first = bank_.slots[0].channel;
    bank_.play("laugh");
    const int second = bank_.slots[0].channel;
    std::remove(longTone.c_str());
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(Mix_Playing(first), 1);
    EXPECT_EQ(Mix_Playing(second), 1);
}

TEST_F(SoundBankTest, ALoopPlayedAgainStartsOverOnTheOneStream) {
    open();
    bank_.loadLoop(tone_.c_str(), "bg");
    bank_.loadLoop(tone_.c_str(), "other");
    bank_.play("bg");
    bank_.play("bg");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    bank_.play("other");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "no loop takes a mixing channel";
    bank_.stopAll();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SoundBankTest, PlayReportsMissingSamplesAndUnknownNames) {
    open();
    bank_.loadSound("/nonexistent/laugh.mp3", "laugh");
    bank_.loadSound(tone_.c_str(), "laugh");
    bank_.loadLoop(tone_.c_str(), "bg");
    const struct {
        const char* name;
        std::string lines;
    } cases[] = {
        // The first slot of the name has no sample; the later one plays.
        {"laugh", "ERROR: No sample associated with laugh\n"},
        {"Laugh", "ERROR: Sample Laugh not found\n"},
        // The empty name matches the 29 slots never filled.
        {"",
         [] {
             std::string s;
             for (int i = 0; i < 29; ++i) s += "ERROR: No sample associated with \n";
             return s + "ERROR: Sample  not found\n";
         }()},
    };
    for (const auto& c : cases) {
        StdoutCapture out;
        bank_.play(c.name);
        EXPECT_EQ(out.finish(), c.lines) << "name \"" << c.name << "\"";
    }
    EXPECT_EQ(bank_.slots[0].channel, SoundBank::kNoChannel);
    ASSERT_GE(bank_.slots[1].channel, 0);
    EXPECT_EQ(Mix_Playing(bank_.slots[1].channel), 1);
}

TEST_F(SoundBankTest, ThirtyTwoSlotsAllStopAndAThirtyThirdLoadIsRefused) {
    open();
    std::vector<std::string> names;
    for (int i = 0; i < SoundBank::kSlotCount; ++i) names.push_back("sound" + std::to_string(i));
    // Nothing played yet: every slot's channel is skipped.
    bank_.stopAll();
    for (const std::string& name : names) bank_.loadSound(tone_.c_str(), name.c_str());
    for (const std::string& name : names) bank_.play(name.c_str());
    EXPECT_EQ(Mix_Playing(-1), SoundBank::kSlotCount);

    Mix_Chunk* const last = bank_.slots[31].sample;
    StdoutCapture out;
    bank_.loadSound(tone_.c_str(), "extra");
    EXPECT_EQ(out.finish(), "ERROR: No free sound slot for extra (all 32 are taken)\n");
    EXPECT_EQ(bank_.count, SoundBank::kSlotCount);
    EXPECT_EQ(bank_.slots[31].name, names[31].c_str());
    EXPECT_EQ(bank_.slots[31].sample, last);

    bank_.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundBankTest, StopAllLeavesAChannelThatAnotherSoundTookOver) {
    open();
    const std::string longTone = dir_ + "/long.wav";
    writeTone(longTone, 2);
    bank_.loadSound(tone_.c_str(), "slide");
    bank_.loadSound(longTone.c_str(), "laugh");
    std::remove(longTone.c_str());
    bank_.play("slide");
    const int slideChannel = bank_.slots[0].channel;
    ASSERT_TRUE(pollUntil([&] { return Mix_Playing(slideChannel) == 0; }, seconds(10)));
    // The free channel goes to the next play: the laugh now sounds on the slide's channel.
    bank_.play("laugh");
    ASSERT_EQ(bank_.slots[1].channel, slideChannel);
    bank_.play("laugh");
    const int latest = bank_.slots[1].channel;

    bank_.stopAll();
    EXPECT_EQ(Mix_Playing(latest), 0);
    EXPECT_EQ(Mix_Playing(slideChannel), 1)
        << "the slide's slot cut the laugh that took its channel";
}

TEST_F(SoundBankTest, WithoutADeviceSoundIsOffAndEverythingElseWorks) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    StdoutCapture out;
    bank_.init();
    const std::string opening = out.finish();
    EXPECT_EQ(opening.rfind("Sound is off", 0), 0u) << opening;
    EXPECT_EQ(std::count(opening.begin(), opening.end(), '\n'), 1);
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    EXPECT_FALSE(bank_.hasSound()) << "the silent driver is no sound of the player's";

    StdoutCapture rest;
    bank_.loadLoop(tone_.c_str(), "bg");
    bank_.loadSound(tone_.c_str(), "slide");
    for (int i = 0; i < 3; ++i) {
        bank_.play("bg");
        bank_.play("slide");
    }
    bank_.stopAll();
    EXPECT_EQ(rest.finish(), "Loaded loop bg\nLoaded Sound slide\n");
    EXPECT_GE(bank_.slots[1].channel, 0);
}

// The music is streamed and starts over from its file at its end: the join must carry on
// the waveform as the piece's own samples do, with no click, gap or repeat.
TEST_F(SoundBankTest, TheGamesMusicLoopJoinsWithoutAClick) {
    const std::string bg = TATTLEWICK_DATA_DIR "/sounds/bg.mp3";
    if (access(bg.c_str(), R_OK) != 0) GTEST_SKIP() << "no " << bg << " yet";
    // The disk driver writes as fast as the mixer mixes, not in real time.
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    open();
    bank_.loadLoop(bg.c_str(), "bg");
    ASSERT_NE(bank_.slots[0].music, nullptr);
    const double length = Mix_MusicDuration(bank_.slots[0].music);
    ASSERT_GT(length, 1.0);
    // The device mixes silence from the moment it opens, and goes on until the music is
    // picked up: on a busy machine, seconds of it. The music's first sample is the first
    // that isn't silent after play; the file is read until it holds a second beyond
    // the join.
    const long before = outputBytes();
    bank_.play("bg");
    std::vector<int16_t> pcm;
    auto left = [&](long frame) { return static_cast<int>(pcm[static_cast<size_t>(2 * frame)]); };
    long start = before / 4, seam = 0;
    for (long wanted = before + bytesFor(length + 2);;) {
        ASSERT_TRUE(pollUntil([&] { return outputBytes() >= wanted; }, seconds(60)));
        std::ifstream in(output_, std::ios::binary);
        pcm.resize(static_cast<size_t>(wanted / 2));
        in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(2 * pcm.size()));
        ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(2 * pcm.size()));
        while (start < static_cast<long>(pcm.size() / 2) && left(start) == 0) ++start;
        seam = start + std::lround(length * kRate);
        if (seam + kRate + 1 <= static_cast<long>(pcm.size() / 2)) break;
        wanted = (seam + kRate + 1) * 4;
    }
    bank_.stopAll();
    auto largestStep = [&](long from, long to) {
        int largest = 0;
        for (long f = from; f < to; ++f)
            largest = std::max(largest, std::abs(left(f + 1) - left(f)));
        return largest;
    };
    const int inThePiece = largestStep(start, seam - kRate);
    EXPECT_GT(inThePiece, 0);
    EXPECT_LE(largestStep(seam - 64, seam + 64), inThePiece) << "a click where the loop joins";
    // After the join the piece plays again from its first sample.
    int differs = 0;
    for (long f = 0; f < kRate; ++f)
        differs = std::max(differs, std::abs(left(seam + f) - left(start + f)));
    EXPECT_LE(differs, 2) << "the second time round is not the piece from its start";
}

TEST_F(SoundBankTest, TheGamesOwnSoundsLoadAndPlay) {
    const std::string sounds = TATTLEWICK_DATA_DIR "/sounds/";
    for (const char* file : {"bg.mp3", "slide.mp3", "laugh.mp3"})
        if (access((sounds + file).c_str(), R_OK) != 0)
            GTEST_SKIP() << "no " << sounds << file << " yet";
    const std::string bg = sounds + "bg.mp3", slide = sounds + "slide.mp3",
                      laugh = sounds + "laugh.mp3";
    open();
    StdoutCapture out;
    bank_.loadLoop(bg.c_str(), "bg");
    bank_.loadSound(slide.c_str(), "slide");
    bank_.loadSound(laugh.c_str(), "laugh");
    EXPECT_EQ(out.finish(), "Loaded loop bg\nLoaded Sound slide\nLoaded Sound laugh\n");
    EXPECT_EQ(bank_.count, 3);

    for (const char* name : {"slide", "laugh", "bg"}) {
        SCOPED_TRACE(name);
        const long before = outputBytes();
        bank_.play(name);
        ASSERT_TRUE(pollUntil(
            [&] {
                const Heard h = listen();
                return h.last >= before / 4;
            },
            seconds(10)))
            << "nothing heard";
        bank_.stopAll();
    }
}

}  // namespace
