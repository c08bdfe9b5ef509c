/*
 * Checks the clock that the other animation classes build on: how step moves time, ends or repeats
 * a play, and reports whether it ran. Table cases compare all the visible state after each step;
 * the remaining tests cover start, finish, pausing and the lengths derived from the rate. A play
 * ends only when the clock passes its end, not when it lands on it, so a length of 0.5 stepped by
 * 0.25 needs a third step.
 */
#include "anim/Interval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What must hold after one step of a plain interval.
struct ClockRow {
    float dt;
    // True also for the step that ends the interval; only the next one returns false.
    bool result;
    float time;
    bool done;
    // Stays at -1 for endless play, and drops to 0 when a step ends the last play.
    int playsLeft;
    // Counts the plays that wrapped into another one. The last play is not counted, so three plays
    // finish with 2 here.
    int playsCompleted;
};

struct ClockCase {
    const char* name;
    float duration;
    int plays;
    // Multiplies dt; a negative rate runs the clock down towards 0.
    float rate;
    // False for the cases that count plays: start() would reset playsLeft to 1.
    bool started;
    std::vector<ClockRow> rows;
};

// clang-format off
const std::vector<ClockCase> clockCases = {
    {"length 0 ends on the first positive step", 0, 1, 1, true,
     {{0.03f, true, 0, true, 0, 0}, {0.03f, false, 0, true, 0, 0}}},
    {"length 0 stays running on a step of 0", 0, 1, 1, true,
     {{0, true, 0, false, 1, 0}, {0.03f, true, 0, true, 0, 0}, {0.03f, false, 0, true, 0, 0}}},
    {"the end is strict forwards", 0.5f, 1, 1, true,
     {{0.25f, true, 0.25f, false, 1, 0},
      {0.25f, true, 0.5f, false, 1, 0},
      {0.25f, true, 0.5f, true, 0, 0},
      {0.25f, false, 0.5f, true, 0, 0}}},
    {"backwards from the end, strict at 0", 1, 1, -1, true,
     {{0.375f, true, 0.625f, false, 1, 0},
      {0.375f, true, 0.25f, false, 1, 0},
      {0.25f, true, 0, false, 1, 0},
      {0.25f, true, 0, true, 0, 0},
      {0.25f, false, 0, true, 0, 0}}},
    {"half rate takes twice as long", 1, 1, 0.5f, true,
     {{1, true, 0.5f, false, 1, 0}, {1, true, 1, false, 1, 0}, {0.25f, true, 1, true, 0, 0}}},
    {"three plays: one long step ends one play only", 1, 3, 1, false,
     {{2.5f, true, 0.5f, false, 2, 1},
      {0.75f, true, 0.25f, false, 1, 2},
      {1, true, 1, true, 0, 2},
      {1, false, 1, true, 0, 2}}},
    {"endless play never ends", 1, -1, 1, false,
     {{0.75f, true, 0.75f, false, -1, 0},
      {0.5f, true, 0.25f, false, -1, 1},
      {2.5f, true, 0.75f, false, -1, 2},
      // So large that subtracting one duration no longer changes the clock.
      {1e9f, true, 0, false, -1, 3}}},
    {"endless backwards wraps through the start", 1, -1, -1, false,
     {{0.25f, true, 0.75f, false, -1, 1}, {1.5f, true, 0.25f, false, -1, 2}}},
    {"repeating length 0 ends instead of looping", 0, -1, 1, false,
     {{0.03f, true, 0, true, 0, 0}, {0.03f, false, 0, true, 0, 0}}},
    {"repeating length 0 backwards ends too", 0, 5, -1, false,
     {{0.03f, true, 0, true, 0, 0}}},
};
// clang-format on

TEST(IntervalTest, StepsFollowTheClockTables) {
    for (const ClockCase& c : clockCases) {
        SCOPED_TRACE(c.name);
        Interval interval(c.duration, c.plays);
        // Must come before start, which picks the starting end by the rate's sign. Cases that skip
        // start begin at 0 even backwards: a first step of 0.25 gives -0.25, which wraps to 0.75.
        interval.rate = c.rate;
        if (c.started) interval.start();
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const ClockRow& row = c.rows[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            EXPECT_EQ(interval.step(row.dt), row.result);
            // Compared exactly: the tables use steps and lengths that binary floats hold without
            // rounding, and the 0.03 steps occur only with length 0, where the clock stays at 0.
            EXPECT_EQ(interval.time, row.time);
            EXPECT_EQ(interval.done, row.done);
            EXPECT_EQ(interval.playsLeft, row.playsLeft);
            EXPECT_EQ(interval.playsCompleted, row.playsCompleted);
        }
    }
}

TEST(IntervalTest, ConstructionSetsTheFieldsAndStartPlaysOnce) {
    Interval interval(2, 3);
    EXPECT_EQ(interval.duration, 2);
    EXPECT_EQ(interval.time, 0);
    EXPECT_EQ(interval.rate, 1);
    EXPECT_EQ(interval.playsLeft, 3);
    EXPECT_EQ(interval.playsCompleted, 0);
    EXPECT_FALSE(interval.paused);
    EXPECT_FALSE(interval.done);

    // Passes the end once, leaving time 0.5, two plays left and one completed, so that start has
    // something to reset.
    interval.step(2.5f);
    interval.paused = true;
    interval.start();
    EXPECT_EQ(interval.time, 0);
    EXPECT_EQ(interval.playsLeft, 1);
    EXPECT_EQ(interval.playsCompleted, 0);
    EXPECT_FALSE(interval.paused);

    // Backwards, start puts the clock at the duration instead of 0.
    interval.rate = -1;
    interval.start();
    EXPECT_EQ(interval.time, 2);
}

TEST(IntervalTest, FinishJumpsToTheEndAndStartReplays) {
    Interval interval(1, 1);
    interval.start();
    interval.step(0.25f);
    interval.finish();
    EXPECT_TRUE(interval.done);
    EXPECT_EQ(interval.time, 1);
    // Finish leaves the play count alone, so it is done that makes the next step return false.
    EXPECT_EQ(interval.playsLeft, 1);

    EXPECT_FALSE(interval.step(0.25f));
    EXPECT_EQ(interval.time, 1);

    interval.start();
    EXPECT_FALSE(interval.done);
    EXPECT_TRUE(interval.step(0.25f));
    EXPECT_EQ(interval.time, 0.25f);

    // With a negative rate the end is 0, and finish jumps there from 0.25.
    interval.rate = -1;
    interval.finish();
    EXPECT_EQ(interval.time, 0);
}

TEST(IntervalTest, PausedDoesNotMoveButCanFinish) {
    Interval interval(1, 1);
    interval.start();
    interval.step(0.25f);
    interval.paused = true;
    // A paused step returns false just as a finished one does; done tells the two apart.
    EXPECT_FALSE(interval.step(0.5f));
    EXPECT_EQ(interval.time, 0.25f);
    interval.finish();
    EXPECT_TRUE(interval.done);
    EXPECT_EQ(interval.time, 1);
}

TEST(IntervalTest, NoPlaysLeftDoesNothing) {
    // Built with no plays and not started, because start would set playsLeft to 1.
    Interval interval(1, 0);
    EXPECT_FALSE(interval.step(0.5f));
    EXPECT_EQ(interval.time, 0);
}

TEST(IntervalTest, TimeToEndAndPlayLengthFollowTheRate) {
    Interval interval(2, 1);
    interval.start();
    interval.step(0.5f);
    EXPECT_EQ(interval.timeToEnd(), 1.5f);
    EXPECT_EQ(interval.playLength(), 2);
    // Backwards, the time to the end is the clock itself over the rate's size: 0.5 / 2 = 0.25, and
    // a whole play lasts 2 / 2 = 1.
    interval.rate = -2;
    EXPECT_EQ(interval.timeToEnd(), 0.25f);
    EXPECT_EQ(interval.playLength(), 1);
    // Forwards again from 0.5, at half speed: (2 - 0.5) / 0.5 = 3 and 2 / 0.5 = 4.
    interval.rate = 0.5f;
    EXPECT_EQ(interval.timeToEnd(), 3);
    EXPECT_EQ(interval.playLength(), 4);
}

}  // namespace
