#include <gtest/gtest.h>

#include "platform/FramePacing.h"
#include "shell/FrameClock.h"

// Each test case runs in a process of its own, so the clock starts uninitialised.
namespace {

std::int64_t counterNow = 0;
int millisNow = 0;

bool fakeFrequency(std::int64_t* f) {
    *f = 1000000000;
    return true;
}
bool noCounter(std::int64_t*) { return false; }
bool fakeCounter(std::int64_t* t) {
    *t = counterNow;
    return true;
}
int fakeMillis() { return millisNow; }

TEST(FrameClockTest, CounterDeltasAreCappedOnlyAboveThreeHundredths) {
    queryCounterFrequency = fakeFrequency;
    queryCounter = fakeCounter;
    elapsedMillis = fakeMillis;
    counterNow = 5'000'000'000;
    millisNow = 7;
    updateFrameClock(longestFrameAt(kDefaultFrameRate));
    EXPECT_EQ(0.0f, frameDelta) << "the first tick measures two reads of the same instant";

    struct Step {
        std::int64_t nanoseconds;
        float expected;
    } steps[] = {
        {500'000'000, 0.03f},  // a stall
        {10'000'000, 0.01f},
        {30'000'000, 0.03f},  // exactly the cap stays
        {0, 0.0f},
        {2'000'000'000, 0.03f},
    };
    int lastSeconds = elapsedSeconds;
    for (const Step& s : steps) {
        counterNow += s.nanoseconds;
        updateFrameClock(longestFrameAt(kDefaultFrameRate));
        EXPECT_FLOAT_EQ(s.expected, frameDelta) << s.nanoseconds << " ns";
        EXPECT_GE(elapsedSeconds, lastSeconds);
        lastSeconds = elapsedSeconds;
    }
    EXPECT_EQ(static_cast<int>(counterNow / 1'000'000'000), elapsedSeconds);
}

// A display slower than one frame in kFrameDeltaCap: an ordinary frame, or one a little
// late, moves the game on by all its time in even steps no longer than the cap; a tick
// later than half a period is a stall, and one capped step.
TEST(FrameClockTest, FramesOfASlowDisplayAreSteppedThroughWhole) {
    queryCounterFrequency = fakeFrequency;
    queryCounter = fakeCounter;
    counterNow = 1'000'000'000;
    updateFrameClock(longestFrameAt(30));
    const struct {
        int rate;
        std::int64_t nanoseconds;
        int steps;
        float delta;
    } ticks[] = {
        {30, 33'333'333, 2, 0.033333333f / 2},
        {30, 40'000'000, 2, 0.02f},
        {30, 50'000'000, 2, 0.025f},
        {30, 51'000'000, 1, 0.03f},
        {24, 41'666'667, 2, 0.041666667f / 2},
        {24, 61'000'000, 3, 0.061f / 3},
        {24, 500'000'000, 1, 0.03f},
        {60, 16'666'667, 1, 0.016666667f},
        {60, 31'000'000, 1, 0.03f},
        {144, 6'944'444, 1, 0.006944444f},
    };
    for (const auto& t : ticks) {
        counterNow += t.nanoseconds;
        updateFrameClock(longestFrameAt(t.rate));
        EXPECT_EQ(t.steps, frameSteps) << t.rate << " Hz, " << t.nanoseconds << " ns";
        EXPECT_FLOAT_EQ(t.delta, frameDelta) << t.rate << " Hz, " << t.nanoseconds << " ns";
    }
}

TEST(FrameClockTest, WithoutACounterGlutMillisecondsAreUsed) {
    queryCounterFrequency = noCounter;
    queryCounter = fakeCounter;
    elapsedMillis = fakeMillis;
    millisNow = 0;
    // GLUT still says 0 ms: the set-up runs again next tick.
    updateFrameClock(longestFrameAt(kDefaultFrameRate));
    millisNow = 1980;
    updateFrameClock(longestFrameAt(kDefaultFrameRate));
    EXPECT_EQ(0.0f, frameDelta);
    millisNow = 2000;
    updateFrameClock(longestFrameAt(kDefaultFrameRate));
    EXPECT_FLOAT_EQ(0.02f, frameDelta);
    EXPECT_EQ(2, elapsedSeconds);
    millisNow = 2999;
    updateFrameClock(longestFrameAt(kDefaultFrameRate));
    EXPECT_FLOAT_EQ(0.03f, frameDelta);
    EXPECT_EQ(2, elapsedSeconds);
    millisNow = 3001;
    updateFrameClock(longestFrameAt(kDefaultFrameRate));
    EXPECT_FLOAT_EQ(0.002f, frameDelta);
    EXPECT_EQ(3, elapsedSeconds);
}

TEST(FrameClockTest, TheMonotonicClockNeverRunsBackwards) {
    std::int64_t f = 0, a = 0, b = 0;
    ASSERT_TRUE(queryCounterFrequency(&f));
    // Ticks of a microsecond or finer, to pace frames by: nanoseconds on Linux, where the
    // counter is clock_gettime's; Windows' performance counter runs at 10 MHz.
    EXPECT_GE(f, 1'000'000);
    queryCounter(&a);
    queryCounter(&b);
    EXPECT_GT(a, 0);
    EXPECT_GE(b, a);
}

}  // namespace
