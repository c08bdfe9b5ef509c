/*
 * Checks when a blend writes its target's property and which value it writes. The table rows drive
 * start, step and finish through runRows, while the Prop records its setter calls in an EventLog.
 * The other tests cover edits to a running blend, deletion halfway and a curve that reshapes the
 * progress. Expected values follow from + delta * progress, so a slide from -800 to 0 over 2 s
 * stands at -600 after 0.5 s.
 */
#include "anim/BlendInterval.h"

#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Blend = BlendInterval<Prop, float>;

struct BlendCase {
    const char* name;
    // Builds the blend on the given target.
    std::function<Blend*(Prop*)> build;
    // Played in order on one blend, so each row depends on the clock the row before it left. A
    // step row gives the step's length, its result, the clock and done after it, then the writes.
    std::vector<Row> rows;
};

// The "p." prefix must match the name the tests give their Prop, or no expected write would equal
// a recorded one.
Event x(float v) { return {"p.x", v}; }
Event alpha(float v) { return {"p.alpha", v}; }

// clang-format off
const std::vector<BlendCase> blendCases = {
    {"a fade over 0.5 s in quarter steps",
     [](Prop* p) { return new Blend(p, &Prop::setAlpha, 0.5f, 0, 1, nullptr); },
     {startRow(0, {alpha(0)}),
      stepRow(0.25f, true, 0.25f, false, {alpha(0.5f)}),
      stepRow(0.25f, true, 0.5f, false, {alpha(1)}),
      stepRow(0.25f, true, 0.5f, true, {alpha(1)}),
      stepRow(0.25f, false, 0.5f, true, {})}},
    {"a slide in from the left",
     [](Prop* p) { return new Blend(p, &Prop::setX, 2, -800, 0, nullptr); },
     {startRow(0, {x(-800)}),
      stepRow(0.5f, true, 0.5f, false, {x(-600)}),
      stepRow(0.5f, true, 1, false, {x(-400)}),
      stepRow(0.5f, true, 1.5f, false, {x(-200)}),
      stepRow(0.5f, true, 2, false, {x(0)}),
      stepRow(0.5f, true, 2, true, {x(0)}),
      stepRow(0.5f, false, 2, true, {})}},
    {"the slide played backwards",
     [](Prop* p) {
         Blend* blend = new Blend(p, &Prop::setX, 2, -800, 0, nullptr);
         // A negative rate makes start place the clock at the end, so the first write is 0 and the
         // clock then runs down to -800.
         blend->rate = -1;
         return blend;
     },
     {startRow(2, {x(0)}),
      stepRow(0.5f, true, 1.5f, false, {x(-200)}),
      stepRow(1.5f, true, 0, false, {x(-800)}),
      stepRow(0.5f, true, 0, true, {x(-800)}),
      stepRow(0.5f, false, 0, true, {})}},
    {"finish halfway writes the end value at once",
     [](Prop* p) { return new Blend(p, &Prop::setX, 2, -800, 0, nullptr); },
     {startRow(0, {x(-800)}),
      stepRow(1, true, 1, false, {x(-400)}),
      finishRow(2, {x(0)}),
      stepRow(0.5f, false, 2, true, {})}},
    {"finishing a blend never started writes its end value",
     [](Prop* p) { return new Blend(p, &Prop::setX, 2, -800, 0, nullptr); },
     {finishRow(2, {x(0)})}},
    {"the start value read from the target",
     [](Prop* p) {
         // Set directly rather than through setX, because the log must still be empty after
         // building.
         p->x = 5;
         Blend* blend = new Blend(p, &Prop::setX, 1, 0, 10, nullptr);
         blend->getter = &Prop::getX;
         // Start now takes 5 from the getter in place of the 0 given above; halfway to 10 that
         // makes 5 + 5 * 0.5 = 7.5.
         blend->fromTarget = true;
         return blend;
     },
     {startRow(0, {x(5)}), stepRow(0.5f, true, 0.5f, false, {x(7.5f)})}},
    {"a blend of length 0 sits at its end instead of dividing by 0",
     [](Prop* p) { return new Blend(p, &Prop::setX, 0, -800, 0, nullptr); },
     {startRow(0, {x(0)}), stepRow(0.03f, true, 0, true, {x(0)})}},
};
// clang-format on

TEST(BlendIntervalTest, WritesFollowTheClockTables) {
    for (const BlendCase& c : blendCases) {
        SCOPED_TRACE(c.name);
        EventLog log;
        Prop prop("p", &log);
        // Declared after the log and the prop, so the blend is destroyed before the target it
        // points to.
        std::unique_ptr<Blend> blend(c.build(&prop));
        EXPECT_EQ(log.take(), Events{}) << "building writes nothing";
        runRows(*blend, log, c.rows);
    }
}

TEST(BlendIntervalTest, ChangesOfFromAndToWaitForTheNextStart) {
    EventLog log;
    Prop prop("p", &log);
    Blend blend(&prop, &Prop::setX, 1, 0, 8, nullptr);
    runRows(blend, log, {startRow(0, {x(0)}), stepRow(0.5f, true, 0.5f, false, {x(4)})});
    // The new from counts at once, but the delta is worked out only in start: after the restart it
    // is 2, giving 2 + 2 * 0.5 = 3.
    blend.from = 2;
    blend.to = 4;
    // clang-format off
    // delta is still 8: 2 + 8 * 0.75.
    runRows(blend, log,
            {stepRow(0.25f, true, 0.75f, false, {x(8)}),
             startRow(0, {x(2)}),
             stepRow(0.5f, true, 0.5f, false, {x(3)})});
    // clang-format on
}

TEST(BlendIntervalTest, DestroyingARunningBlendLeavesTheProperty) {
    EventLog log;
    Prop prop("p", &log);
    Blend* blend = new Blend(&prop, &Prop::setX, 2, -800, 0, nullptr);
    blend->start();
    blend->step(0.5f);
    // Drops the writes of start and step, so that anything found later can only come from the
    // deletion.
    log.take();
    // Deleting through the base class is how a tree's owner would do it, and relies on Interval's
    // virtual destructor.
    Interval* asInterval = blend;
    delete asInterval;
    EXPECT_EQ(log.take(), Events{});
    EXPECT_EQ(prop.x, -600);
}

// Squares the progress, and tells when it is deleted and who asked.
class SquareCurve : public BlendCurve<Prop, float> {
public:
    explicit SquareCurve(bool* deleted) : deleted(deleted) {}
    ~SquareCurve() override { *deleted = true; }
    float map(float progress, Blend* blend) override {
        asker = blend;
        return progress * progress;
    }

    // Points to a flag outside the curve, since it is read after the curve is gone.
    bool* deleted;
    Blend* asker = nullptr;
};

TEST(BlendIntervalTest, ACurveReshapesTheProgressAndDiesWithTheBlend) {
    EventLog log;
    Prop prop("p", &log);
    bool deleted = false;
    // The blend takes ownership, so the test must not delete the curve itself. Squared progress
    // gives 8 * 0.25 = 2 at 0.5 s and 8 * 0.5625 = 4.5 at 0.75 s.
    SquareCurve* curve = new SquareCurve(&deleted);
    Blend* blend = new Blend(&prop, &Prop::setX, 1, 0, 8, curve);
    // clang-format off
    runRows(*blend, log,
            {startRow(0, {x(0)}),
             stepRow(0.5f, true, 0.5f, false, {x(2)}),
             stepRow(0.25f, true, 0.75f, false, {x(4.5f)}),
             finishRow(1, {x(8)})});
    // clang-format on
    EXPECT_EQ(curve->asker, blend);
    // Finishing must keep the curve, as a finished blend can be started again.
    EXPECT_FALSE(deleted);
    delete blend;
    EXPECT_TRUE(deleted);
}

}  // namespace
