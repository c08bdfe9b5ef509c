/*
 * Checks how a Sequence hands time from one child to the next, using tables of steps and single
 * cases for ownership, length, restart and pause. A step moves the sequence's clock and its
 * running child; time left over when a child ends goes on to the next child within the same step.
 * Landing exactly on an end is the special case that many rows aim at, because it differs from
 * passing the end. The targets log what the children do, and taking the log empties it between
 * checks.
 */
#include "anim/BlendInterval.h"
#include "anim/Func.h"
#include "anim/Func1.h"
#include "anim/Interval.h"
#include "anim/Parallel.h"
#include "anim/Sequence.h"

#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Blend = BlendInterval<Prop, float>;

struct SequenceRow {
    Row row;
    // Index of the running child after the row.
    int current;
};

struct SequenceCase {
    const char* name;
    // The caller owns the sequence returned, and the sequence owns its children. The Targets must
    // outlive both, as the children point into it.
    std::function<Sequence*(Targets&)> build;
    // playsLeft set right after start(), which resets it to 1.
    int plays;
    // What the targets saw in start().
    Events onStart;
    // Run in order on one sequence, so a row's expected clock includes the steps of the rows
    // before it.
    std::vector<SequenceRow> rows;
};

Interval* wait(float seconds) { return new Interval(seconds, 1); }
Interval* nextTurn(Targets& t) { return new Func<Game>(&t.game, &Game::nextTurn); }
Interval* finishRound(Targets& t) { return new Func<Game>(&t.game, &Game::finishRound); }

const std::vector<SequenceCase> sequenceCases = {
    {"a wait then a call, by quarters: the wait is passed as it lands on its end",
     [](Targets& t) { return new Sequence(wait(0.5f), nextTurn(t), nullptr); },
     1,
     {},
     {{stepRow(0.25f, true, 0.25f, false, {}), 0},
      {stepRow(0.25f, true, 0.5f, false, {}), 1},
      {stepRow(0.25f, true, 0.5f, true, {call("nextTurn")}), 2},
      {stepRow(0.25f, false, 0.5f, true, {}), 2}}},
    {"a wait then a call, by 0.3: the left-over time reaches the call in the same step",
     [](Targets& t) { return new Sequence(wait(0.5f), nextTurn(t), nullptr); },
     1,
     {},
     {{stepRow(0.3f, true, 0.3f, false, {}), 0},
      {stepRow(0.3f, true, 0.5f, true, {call("nextTurn")}), 2},
      {stepRow(0.3f, false, 0.5f, true, {}), 2}}},
    {"a nested sequence passed on landing exactly never makes its end call",
     [](Targets& t) {
         // The inner sequence is 0.5 long, so the second quarter lands on its end and the outer
         // one moves on to index 1. The inner nextTurn was still waiting for another step and is
         // lost; only finishRound is logged.
         return new Sequence(new Sequence(wait(0.5f), nextTurn(t), nullptr), finishRound(t),
                             nullptr);
     },
     1,
     {},
     {{stepRow(0.25f, true, 0.25f, false, {}), 0},
      {stepRow(0.25f, true, 0.5f, false, {}), 1},
      {stepRow(0.25f, true, 0.5f, true, {call("finishRound")}), 2},
      {stepRow(0.25f, false, 0.5f, true, {}), 2}}},
    {"steps of 0 or below move only the sequence's own clock",
     [](Targets& t) {
         // The step of -0.25 takes the clock below zero while the blend stays at 0. The next 0.5
         // brings the clock to 0.25 but the blend to 0.5, hence x = 0.5 * 4 = 2.
         return new Sequence(new Blend(&t.a, &Prop::setX, 1, 0, 4, nullptr), nextTurn(t), nullptr);
     },
     1,
     {{"a.x", 0}},
     {{stepRow(0, true, 0, false, {}), 0},
      {stepRow(-0.25f, true, -0.25f, false, {}), 0},
      {stepRow(0.5f, true, 0.25f, false, {{"a.x", 2}}), 0}}},
    {"finish while the first child runs finishes every child in order",
     [](Targets& t) {
         // finish() jumps the clock to the end and sets done, but leaves the index at 0. After a
         // finish, done is what tells that the sequence is over, not the index.
         return new Sequence(new Blend(&t.a, &Prop::setAlpha, 1, 0, 1, nullptr), nextTurn(t),
                             finishRound(t), nullptr);
     },
     1,
     {{"a.alpha", 0}},
     {{stepRow(0.25f, true, 0.25f, false, {{"a.alpha", 0.25f}}), 0},
      {finishRow(1, {{"a.alpha", 1}, call("nextTurn"), call("finishRound")}), 0},
      {stepRow(0.25f, false, 1, true, {}), 0}}},
    {"an endless sequence restarts with the overshoot and calls once per play",
     [](Targets& t) { return new Sequence(wait(0.5f), nextTurn(t), nullptr); },
     -1,
     {},
     {{stepRow(0.375f, true, 0.375f, false, {}), 0},
      {stepRow(0.375f, true, 0.25f, false, {call("nextTurn")}), 0},
      {stepRow(0.375f, true, 0.125f, false, {call("nextTurn")}), 0},
      {stepRow(0.375f, true, 0.5f, false, {}), 1},
      {stepRow(0.375f, true, 0.375f, false, {call("nextTurn")}), 0}}},
    {"a repeating sequence of length 0 ends instead of looping",
     [](Targets& t) { return new Sequence(nextTurn(t), nullptr); },
     -1,
     {},
     {{stepRow(0.03f, true, 0, true, {call("nextTurn")}), 1},
      {stepRow(0.03f, false, 0, true, {}), 1}}},
    {"children still to come when the clock runs out are finished, not dropped",
     [](Targets& t) {
         // Slowed after the sequence took its length: it needs 2 s, the sequence allows 1.
         Interval* slow = new Blend(&t.a, &Prop::setX, 1, 0, 4, nullptr);
         // The length is fixed here, while the blend still runs at rate 1: 1 s plus 0 for the
         // call.
         Sequence* sequence = new Sequence(slow, nextTurn(t), nullptr);
         // At half rate the first 0.75 s moves the blend to 0.375, so x = 1.5. The second takes it
         // to 0.75 and x = 3, and there the sequence's clock runs out: the blend is finished at 4
         // and the call is made.
         slow->rate = 0.5f;
         return sequence;
     },
     1,
     {{"a.x", 0}},
     {{stepRow(0.75f, true, 0.75f, false, {{"a.x", 1.5f}}), 0},
      {stepRow(0.75f, true, 1, true, {{"a.x", 3}, {"a.x", 4}, call("nextTurn")}), 2},
      {stepRow(0.75f, false, 1, true, {}), 2}}},
};

TEST(SequenceTest, StepsFollowTheTables) {
    for (const SequenceCase& c : sequenceCases) {
        SCOPED_TRACE(c.name);
        Targets t;
        std::unique_ptr<Sequence> sequence(c.build(t));
        sequence->start();
        sequence->playsLeft = c.plays;
        EXPECT_EQ(t.log.take(), c.onStart);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            // One row at a time, so that the index can be checked after each row and not just at
            // the end of the case.
            runRows(*sequence, t.log, {c.rows[i].row});
            EXPECT_EQ(sequence->current, c.rows[i].current);
        }
    }
}

TEST(SequenceTest, AChildLandingExactlyOnItsEndIsPassedUnfinished) {
    Targets t;
    Sequence sequence(wait(0.5f), nextTurn(t), nullptr);
    // Only borrowed: the sequence keeps owning the child, even after passing it.
    Interval* first = sequence.children[0].get();
    sequence.start();
    for (int i = 0; i < 4; ++i) sequence.step(0.25f);
    // The sequence itself has ended by now, yet its end does not go back to finish children it
    // already passed.
    EXPECT_FALSE(first->done);
    EXPECT_EQ(first->time, 0.5f);
}

TEST(SequenceTest, TheVerdictFadesThenCallsOnTheSameFrame) {
    Targets t;
    Sequence verdict(new Parallel(new Blend(&t.a, &Prop::setAlpha, 0.5f, 0, 1, nullptr),
                                  new Blend(&t.b, &Prop::setAlpha, 0.5f, 0, 1, nullptr), nullptr),
                     new Func1<Game, char*>(&t.game, &Game::playSound, const_cast<char*>("laugh")),
                     finishRound(t), nullptr);
    verdict.start();
    EXPECT_EQ(t.log.take(), (Events{{"a.alpha", 0}, {"b.alpha", 0}}));
    // The fade lasts 0.5 s, and 16 frames of 0.03 s come to 0.48, so both alphas are still short
    // of 1 at 0.96.
    for (int frame = 1; frame <= 16; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_TRUE(verdict.step(0.03f));
        Events events = t.log.take();
        // Fatal on a mismatch, because the lines below index both events.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].what, "a.alpha");
        // 0.03 has no exact binary form, so the summed clock may be off by a rounding error.
        EXPECT_NEAR(events[0].value, 0.06f * frame, 1e-6);
        EXPECT_EQ(events[1], (Event{"b.alpha", events[0].value}));
    }
    // Frame 17 reaches 0.51 and passes the end of the fade. The 0.01 left over carries through
    // both calls, which take no time.
    EXPECT_TRUE(verdict.step(0.03f));
    EXPECT_EQ(
        t.log.take(),
        (Events{{"a.alpha", 1}, {"b.alpha", 1}, call("playSound laugh"), call("finishRound")}));
    EXPECT_TRUE(verdict.done);
    EXPECT_FALSE(verdict.step(0.03f));
    EXPECT_EQ(t.log.take(), Events{});
}

TEST(SequenceTest, LengthIsTheSumOfTheChildrenAtTheirRates) {
    EventLog log;
    Interval* fast = new Interval(1, 1);
    // Only the size of the rate counts: 1 / 2 = 0.5.
    fast->rate = -2;
    // Stands after the null that ends the list, so the sequence never takes it over and the test
    // must delete it.
    Interval* stray = new Tracked(7, "stray", &log);
    Sequence sequence(fast, new Interval(0.3f, 1), new Interval(0, 1), nullptr, stray);
    EXPECT_EQ(sequence.duration, 0.5f + 0.3f);
    EXPECT_EQ(sequence.children.size(), 3u) << "nothing after the null is read";
    EXPECT_EQ(sequence.current, 0);
    EXPECT_EQ(sequence.playsLeft, 1);
    delete stray;
}

// An interval class whose Interval part does not start its object: the containers must
// convert such a pointer, not read its address back as an Interval's.
struct Labelled {
    virtual ~Labelled() = default;
    const char* label = "labelled";
};
// Labelled must stay the first base: it moves the Interval part away from the start of the object,
// so converting the pointer changes its address.
struct LabelledWait : Labelled, Interval {
    explicit LabelledWait(float seconds) : Interval(seconds, 1) {}
};

// Anything but a pointer to an interval is refused when the tree is built.
static_assert(!std::is_constructible_v<Sequence, Interval*, int, std::nullptr_t>);
static_assert(!std::is_constructible_v<Parallel, Interval*, const char*, std::nullptr_t>);

TEST(SequenceTest, ChildrenOfAnyIntervalClassAreTakenAsIntervals) {
    Targets t;
    Sequence sequence(new LabelledWait(0.5f), new Parallel(new LabelledWait(1), nullptr),
                      nextTurn(t), nullptr);
    EXPECT_EQ(sequence.duration, 1.5f);
    sequence.start();
    // Uses up the 0.5 wait and 0.75 of the parallel. The next 0.5 passes the total of 1.5 and
    // reaches the call.
    EXPECT_TRUE(sequence.step(1.25f));
    EXPECT_EQ(t.log.take(), Events{});
    EXPECT_TRUE(sequence.step(0.5f));
    EXPECT_EQ(t.log.take(), Events{call("nextTurn")});
    EXPECT_TRUE(sequence.done);
}

TEST(SequenceTest, DeletingARunningTreeFreesEveryIntervalInOrderAndCallsNothing) {
    Targets t;
    Interval* tree = new Sequence(new Tracked(1, "first", &t.log),
                                  new Parallel(new Tracked(1, "left", &t.log),
                                               new Tracked(1, "right", &t.log), nullptr),
                                  nextTurn(t), new Tracked(1, "last", &t.log), nullptr);
    tree->start();
    // Ends halfway through the parallel: one child passed, two running and two not yet reached, so
    // the delete meets children in each state.
    tree->step(1.5f);
    EXPECT_EQ(t.log.take(), Events{});
    delete tree;
    EXPECT_EQ(t.log.take(), (Events{call("~first"), call("~left"), call("~right"), call("~last")}));
}

TEST(SequenceTest, WithoutChildrenNothingHappens) {
    Sequence empty(nullptr);
    EXPECT_EQ(empty.duration, 0);
    empty.start();
    EXPECT_FALSE(empty.step(0.03f));
    // A false from step() does not mean done: an empty sequence has nothing to step and becomes
    // done only through finish().
    EXPECT_FALSE(empty.done);
    empty.finish();
    EXPECT_TRUE(empty.done);
    EXPECT_FALSE(empty.step(0.03f));
}

TEST(SequenceTest, StartReplaysFromTheFirstChild) {
    Targets t;
    Sequence sequence(wait(0.5f), nextTurn(t), nullptr);
    sequence.start();
    // Longer than the whole sequence, so a single step runs it to its end.
    sequence.step(0.75f);
    EXPECT_EQ(t.log.take(), Events{call("nextTurn")});
    ASSERT_TRUE(sequence.done);
    sequence.start();
    EXPECT_EQ(sequence.current, 0);
    EXPECT_FALSE(sequence.done);
    EXPECT_TRUE(sequence.step(0.75f));
    EXPECT_EQ(t.log.take(), Events{call("nextTurn")});
}

TEST(SequenceTest, PausedStepsNothing) {
    Targets t;
    Sequence sequence(new Blend(&t.a, &Prop::setX, 1, 0, 4, nullptr), nullptr);
    sequence.start();
    t.log.take();
    sequence.paused = true;
    EXPECT_FALSE(sequence.step(0.5f));
    EXPECT_EQ(sequence.time, 0);
    EXPECT_EQ(t.log.take(), Events{});
}

}  // namespace
