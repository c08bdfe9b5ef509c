// The browser's game keeps real time at every animation frame rate: the real frame clock,
// given the longest ordinary frame the web's pacing answers (kLongestAnimationFrame, as
// platform/web/FramePacing.cpp does), reads a counter that the test moves on as the page's
// performance.now() moves between animation frames.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "LiveTest.h"
#include "anim/Interval.h"
#include "platform/FramePacing.h"

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
constexpr std::int64_t kNanosPerMilli = 1'000'000;

std::int64_t counterNow = 0;

bool nanosecondCounterFrequency(std::int64_t* f) {
    *f = kNanosPerSecond;
    return true;
}
bool fakeCounter(std::int64_t* t) {
    *t = counterNow;
    return true;
}

void useTheFakeCounter() {
    queryCounterFrequency = nanosecondCounterFrequency;
    queryCounter = fakeCounter;
    counterNow = kNanosPerSecond;
}

// One tick of the page's loop after `nanos` of real time.
void tickAfter(std::int64_t nanos) {
    counterNow += nanos;
    updateFrameClock(kLongestAnimationFrame);
}

// Seconds of game time that the last tick moved on by.
float gameTime() { return frameDelta * static_cast<float>(frameSteps); }

// A page's animation frames: their lengths in nanoseconds, repeated in turn.
class AnimationFrames {
public:
    AnimationFrames(std::string name, std::vector<std::int64_t> lengths)
        : name_(std::move(name)), lengths_(std::move(lengths)) {}
    static AnimationFrames atRate(int hz) {
        return {std::to_string(hz) + " Hz", {kNanosPerSecond / hz}};
    }

    // The next frame's tick; answers its length in seconds.
    double tick() {
        const std::int64_t length = lengths_[next_++ % lengths_.size()];
        tickAfter(length);
        return static_cast<double>(length) / kNanosPerSecond;
    }
    // The longest frame, and the rounding of the float seconds the game counts in.
    double slack() const {
        std::int64_t longest = 0;
        for (const std::int64_t l : lengths_) longest = l > longest ? l : longest;
        return static_cast<double>(longest) / kNanosPerSecond * 1.001;
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::vector<std::int64_t> lengths_;
    std::size_t next_ = 0;
};

using AnimationFrameTest = LiveTest;

// The rates a browser's animation frames come at: a battery saver's 20 and 30, the usual
// 60, a fast screen's 120, and a phone drawing at a pixel ratio of 3, whose frames took
// 55 to 70 ms.
TEST_F(AnimationFrameTest, IntervalsAndTurnsTakeTheirTimeWithinAFrameAtEveryRate) {
    useTheFakeCounter();
    std::vector<AnimationFrames> pages = {
        AnimationFrames::atRate(20),
        AnimationFrames::atRate(30),
        AnimationFrames::atRate(60),
        AnimationFrames::atRate(120),
        {"55 to 70 ms", {55 * kNanosPerMilli, 70 * kNanosPerMilli, 62 * kNanosPerMilli}},
    };
    for (AnimationFrames& page : pages) {
        SCOPED_TRACE(page.name());
        page.tick();

        Interval wait(2, 1);
        wait.start();
        double seconds = 0;
        int frames = 0;
        while (!wait.done && frames < 1000) {
            seconds += page.tick();
            ++frames;
            for (int step = 0; step < frameSteps; ++step) {
                EXPECT_LE(frameDelta, kFrameDeltaCap);
                wait.step(frameDelta);
            }
        }
        EXPECT_NEAR(seconds, 2.0, page.slack()) << frames << " frames";

        // From one turn's start to the next's, through the live screen's own idle.
        const auto secondsToNextTurn = [&] {
            const Interval* before = live.runningInterval.get();
            double turn = 0;
            for (int n = 0; n < 10000; ++n) {
                turn += page.tick();
                live.idle();
                if (live.runningInterval.get() != before) return turn;
            }
            return -1.0;
        };
        ASSERT_GT(secondsToNextTurn(), 0);
        EXPECT_NEAR(secondsToNextTurn(), 9.0, page.slack());
    }
}

// A frame of up to a quarter second is time the player saw pass, counted whole in steps
// no longer than the cap; a longer one is a hidden tab or a debugger, and moves the game
// on by the cap only.
TEST(AnimationFrameClockTest, OnlyAFrameOverAQuarterSecondIsAStall) {
    useTheFakeCounter();
    tickAfter(0);
    const struct {
        std::int64_t nanos;
        float gameTime;
    } frames[] = {
        {250 * kNanosPerMilli, 0.25f},  // the longest ordinary frame, counted whole
        {251 * kNanosPerMilli, kFrameDeltaCap},  // a stall
        {100 * kNanosPerMilli, 0.1f},  // a slow frame after a stall counts whole
        {5 * kNanosPerSecond, kFrameDeltaCap},  // the tab shown again
        {16 * kNanosPerMilli, 0.016f},
    };
    for (const auto& f : frames) {
        tickAfter(f.nanos);
        EXPECT_LE(frameDelta, kFrameDeltaCap) << f.nanos << " ns";
        EXPECT_NEAR(f.gameTime, gameTime(), 1e-6f) << f.nanos << " ns";
    }
}

// While nothing moves the page ticks on a 16 ms timer (platform/web/MainLoop.cpp), and goes
// back to animation frames, here 20 a second, at the first frame asked for. The game
// keeps real time across both changes: the first animation frame is measured from the
// last timer tick, so it is neither a stall nor a burst of the whole still stretch. In a
// hidden tab the browser slows the timer to a tick a second, and each is a stall.
TEST(AnimationFrameClockTest, TheTimerOfAStillPageKeepsRealTime) {
    useTheFakeCounter();
    tickAfter(0);
    double real = 0;
    double game = 0;
    const auto run = [&](int ticks, std::int64_t nanos) {
        for (int i = 0; i < ticks; ++i) {
            tickAfter(nanos);
            real += static_cast<double>(nanos) / kNanosPerSecond;
            game += gameTime();
        }
    };
    run(30, 50 * kNanosPerMilli);
    run(60, 17 * kNanosPerMilli);
    run(40, 50 * kNanosPerMilli);
    EXPECT_NEAR(real, game, 1e-4);

    const double before = game;
    run(10, kNanosPerSecond);
    EXPECT_NEAR(10 * kFrameDeltaCap, game - before, 1e-5);
}

}  // namespace
