// The game keeps real time at every display rate the pacer accepts: ticks scheduled by
// the real pacer and timed by the real frame clock, which reads a counter that the test
// moves on to each tick's deadline, as a display of that rate would.
#include <cstdint>

#include "LiveTest.h"
#include "anim/Interval.h"
#include "shell/FramePacer.h"

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

std::int64_t counterNow = 0;

bool nanosecondCounterFrequency(std::int64_t* f) {
    *f = kNanosPerSecond;
    return true;
}
bool fakeCounter(std::int64_t* t) {
    *t = counterNow;
    return true;
}

// The main loop's tick at one display rate, without the window: waits out the pacer's
// deadline on the fake counter, then sets the frame time.
class Display {
public:
    explicit Display(int rate) : rate_(rate), pacer_(kNanosPerSecond / rate) {}

    void tick() {
        counterNow += pacer_.timeToDeadline(counterNow);
        ASSERT_TRUE(pacer_.tickDue(counterNow));
        updateFrameClock(longestFrameAt(rate_));
    }
    double seconds(int ticks) const {
        return static_cast<double>(ticks) * static_cast<double>(pacer_.period()) / kNanosPerSecond;
    }
    // One tick's time, and the rounding of the float seconds the game counts in.
    double slack() const { return seconds(1) * 1.001; }

private:
    int rate_;
    FramePacer pacer_;
};

using DisplayRateTest = LiveTest;

TEST_F(DisplayRateTest, IntervalsAndTurnsTakeTheirTimeWithinATickAtEveryRate) {
    queryCounterFrequency = nanosecondCounterFrequency;
    queryCounter = fakeCounter;
    counterNow = kNanosPerSecond;
    for (const int rate : {24, 30, 60, 144}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz");
        Display display(rate);
        // The pacer's first tick is due at once, and measures no time.
        display.tick();

        Interval wait(2, 1);
        wait.start();
        int ticks = 0;
        while (!wait.done && ticks < 1000) {
            display.tick();
            ++ticks;
            for (int step = 0; step < frameSteps; ++step) {
                EXPECT_LE(frameDelta, kFrameDeltaCap);
                wait.step(frameDelta);
            }
        }
        EXPECT_NEAR(display.seconds(ticks), 2.0, display.slack()) << ticks << " ticks";

        // From one turn's start to the next's, through the live screen's own idle.
        const auto ticksToNextTurn = [&] {
            const Interval* before = live.runningInterval.get();
            for (int n = 1; n <= 10000; ++n) {
                display.tick();
                live.idle();
                if (live.runningInterval.get() != before) return n;
            }
            return -1;
        };
        ASSERT_GT(ticksToNextTurn(), 0);
        const int turn = ticksToNextTurn();
        EXPECT_NEAR(display.seconds(turn), 9.0, display.slack()) << turn << " ticks";
    }
}

}  // namespace
