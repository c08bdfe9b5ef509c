/*
 * Brings the game from launch to the live screen, each click waiting for the texture line before
 * it, and measures sound in the audio file as it grows. Positions in the sound are byte offsets: a
 * test marks one with audioSize(), waits past it with waitForAudio(), then gives the span to
 * loudest().
 */
#include "LiveScreenRound.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "support/Polling.h"

void LiveScreenRound::enterLiveScreen() {
    launch(TATTLEWICK_DATA_DIR);
    // A fatal failure in launch() returns only from launch() itself.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    game.click(windowPoint(0, 0));
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg")) << game.output();
    game.click(windowPoint(0, 0));
    // The last picture the live screen's layout loads.
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/playAgain.png")) << game.output();
    Screenshot shot;
    ASSERT_TRUE(game.waitForScreen([](const Screenshot& s) { return boardShowing(s) > 0.9; },
                                   GameProcess::kPatience, &shot))
        << "the chalkboard never showed; " << game.saveScreenshot(currentTestName() + "-entered");
}

long LiveScreenRound::audioSize() const {
    struct stat info;
    // A file that isn't there yet counts as empty.
    return stat(game.audioFile().c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

bool LiveScreenRound::waitForAudio(long bytes) {
    return pollUntil([&] { return audioSize() >= bytes; }, GameProcess::kPatience);
}

double LiveScreenRound::loudest(long from, long to) const {
    constexpr long kWindow = kAudioBytesPerSecond / 10;
    // Back to a whole 4-byte frame: 10 becomes 8.
    from -= from % 4;
    std::ifstream in(game.audioFile(), std::ios::binary);
    in.seekg(from);
    std::vector<std::int16_t> samples(static_cast<size_t>(kWindow / 2));
    double best = 0;
    // Whole windows of 17640 bytes only; a shorter span gives 0, just as silence does.
    for (long at = from; at + kWindow <= to; at += kWindow) {
        if (!in.read(reinterpret_cast<char*>(samples.data()), kWindow)) break;
        double sum = 0;
        for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
        best = std::max(best, std::sqrt(sum / static_cast<double>(samples.size())) / 32768);
    }
    return best;
}
