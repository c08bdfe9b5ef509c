#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "shell/FramePacer.h"

namespace {

// One period of 1000 ns keeps the numbers readable; the pacer knows no other unit.
constexpr std::int64_t kPeriod = 1000;

struct Step {
    std::int64_t now;
    bool due;
    std::int64_t toDeadline;  // after the step
};

void play(const char* name, std::int64_t start, const std::vector<Step>& steps) {
    FramePacer pacer(kPeriod);
    // The first tick is due at once, whenever it comes.
    ASSERT_TRUE(pacer.tickDue(start)) << name;
    for (const Step& s : steps) {
        EXPECT_EQ(pacer.tickDue(s.now), s.due) << name << " at " << s.now;
        EXPECT_EQ(pacer.timeToDeadline(s.now), s.toDeadline) << name << " at " << s.now;
    }
}

TEST(FramePacerTest, TicksOnAFixedGridAndALateFrameCatchesUpWithoutABurst) {
    // On time, or a little late: the next deadline stays on the grid from the start, so
    // frames that take varying time do not make the rate drift.
    play("steady", 5000,
         {{5500, false, 500},
          {6000, true, 1000},
          {6999, false, 1},
          {7300, true, 700},
          {8000, true, 1000},
          {8999, false, 1},
          {9000, true, 1000}});
    // A whole period late or more (a stall, a dragged window): one tick now, then the
    // usual spacing from now, not a run of ticks to make up for the ones missed.
    play("stalled", 0,
         {{1000, true, 1000},
          {4500, true, 1000},
          {4600, false, 900},
          {5499, false, 1},
          {5500, true, 1000}});
}

TEST(FramePacerTest, ANewPeriodStartsAFreshGrid) {
    FramePacer pacer(kPeriod);
    ASSERT_TRUE(pacer.tickDue(100));
    pacer.setPeriod(250);
    EXPECT_EQ(pacer.period(), 250);
    EXPECT_TRUE(pacer.tickDue(150)) << "the first tick at the new rate is due at once";
    EXPECT_FALSE(pacer.tickDue(399));
    EXPECT_TRUE(pacer.tickDue(400));
}

}  // namespace
