/*
 * Runs Parallel through tables of steps and a few single cases, checking its clock and done flag
 * along with the order in which the children touch their targets. Targets holds what the children
 * act on and the log of what happened. Taking the log empties it, so a check sees only the events
 * since the one before. The rows of a case share one parallel, and each starts from the state the
 * last one left.
 */
#include "anim/BlendInterval.h"
#include "anim/Func.h"
#include "anim/Parallel.h"

#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Blend = BlendInterval<Prop, float>;

struct ParallelCase {
    const char* name;
    std::function<Parallel*(Targets&)> build;
    // playsLeft set right after start(), which resets it to 1.
    int plays;
    Events onStart;
    std::vector<Row> rows;
};

// A half-second and a one-second fade from 0 to 1.
Parallel* twoFades(Targets& t) {
    return new Parallel(new Blend(&t.a, &Prop::setAlpha, 0.5f, 0, 1, nullptr),
                        new Blend(&t.b, &Prop::setAlpha, 1, 0, 1, nullptr), nullptr);
}

Event a(float v) { return {"a.alpha", v}; }
Event b(float v) { return {"b.alpha", v}; }

// In the wrap case 0.75 + 0.5 passes the length of 1 and leaves the clock at 0.25. The child
// restarts, hence a(0), then gets the full 0.5, so it runs 0.25 ahead of its parent.
const std::vector<ParallelCase> parallelCases = {
    {"the shorter child ends alone; the last step still reaches the longer one",
     twoFades,
     1,
     {a(0), b(0)},
     {stepRow(0.6f, true, 0.6f, false, {a(1), b(0.6f)}), stepRow(0.6f, true, 1, true, {b(1)}),
      stepRow(0.6f, false, 1, true, {})}},
    {"finish finishes only the children not yet done",
     twoFades,
     1,
     {a(0), b(0)},
     {stepRow(0.6f, true, 0.6f, false, {a(1), b(0.6f)}), finishRow(1, {b(1)})}},
    {"a wrap restarts the children and steps them by the whole step",
     [](Targets& t) {
         return new Parallel(new Blend(&t.a, &Prop::setAlpha, 1, 0, 1, nullptr), nullptr);
     },
     -1,
     {a(0)},
     {stepRow(0.75f, true, 0.75f, false, {a(0.75f)}),
      stepRow(0.5f, true, 0.25f, false, {a(0), a(0.5f)})}},
    {"a repeating parallel of length 0 ends instead of looping",
     [](Targets& t) { return new Parallel(new Func<Game>(&t.game, &Game::nextTurn), nullptr); },
     -1,
     {},
     {stepRow(0.03f, true, 0, true, {call("nextTurn")}), stepRow(0.03f, false, 0, true, {})}},
};

TEST(ParallelTest, StepsFollowTheTables) {
    for (const ParallelCase& c : parallelCases) {
        SCOPED_TRACE(c.name);
        // Declared before the parallel so that it outlives it: the children point into it.
        Targets t;
        std::unique_ptr<Parallel> parallel(c.build(t));
        parallel->start();
        parallel->playsLeft = c.plays;
        EXPECT_EQ(t.log.take(), c.onStart);
        runRows(*parallel, t.log, c.rows);
    }
}

TEST(ParallelTest, LengthIsTheLongestChildAtItsRate) {
    Interval* slow = new Interval(1, 1);
    // Set before the parallel is built, since the length is taken then. The sign is ignored: 1 /
    // 0.25 = 4, longer than 2 and 0.5.
    slow->rate = -0.25f;
    Parallel parallel(new Interval(2, 1), slow, new Interval(0.5f, 1), nullptr);
    EXPECT_EQ(parallel.duration, 4);
    EXPECT_EQ(parallel.children.size(), 3u);
}

TEST(ParallelTest, PlaysForwardWhateverItsRate) {
    Targets t;
    std::unique_ptr<Parallel> parallel(twoFades(t));
    parallel->start();
    t.log.take();
    parallel->rate = -1;
    // After 0.25 s the half-second fade is halfway and the one-second fade a quarter through.
    EXPECT_TRUE(parallel->step(0.25f));
    EXPECT_EQ(parallel->rate, 1);
    EXPECT_EQ(parallel->time, 0.25f);
    EXPECT_EQ(t.log.take(), (Events{a(0.5f), b(0.25f)}));
}

TEST(ParallelTest, PausedStepsNoChild) {
    Targets t;
    std::unique_ptr<Parallel> parallel(twoFades(t));
    parallel->start();
    t.log.take();
    parallel->paused = true;
    EXPECT_FALSE(parallel->step(0.25f));
    EXPECT_EQ(t.log.take(), Events{});
}

TEST(ParallelTest, DeletingARunningParallelCallsNothing) {
    Targets t;
    Interval* parallel = new Parallel(new Func<Game>(&t.game, &Game::nextTurn),
                                      new Tracked(1, "wait", &t.log), nullptr);
    // A Func fires in a step, not in start(), so nextTurn must be missing from the log below.
    parallel->start();
    delete parallel;
    EXPECT_EQ(t.log.take(), Events{call("~wait")});
}

}  // namespace
