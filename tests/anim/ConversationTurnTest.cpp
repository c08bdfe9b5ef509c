#include "anim/BlendInterval.h"
#include "anim/Func.h"
#include "anim/Func1.h"
#include "anim/Interval.h"
#include "anim/Parallel.h"
#include "anim/Sequence.h"

#include "Recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Blend = BlendInterval<Prop, float>;

// One conversation turn with the sheet coming in from the left: wait 2 s, "slide", slide
// in for 2 s, hold 3 s, "slide", slide out for 2 s, next turn. The text keeps 200 units
// left of the sheet's centre. A tree of the live screen's shape, built here so the
// animation classes are checked on their own; the live screen's own turn is checked by
// the tests in tests/live.
Sequence* conversationTurn(Prop* sheet, Prop* text, Game* game) {
    char* slide = const_cast<char*>("slide");
    return new Sequence(
        new Interval(2.0f, 1),
        new Func1<Game, char*>(game, &Game::playSound, slide),
        new Parallel(new Blend(sheet, &Prop::setX, 2.0f, -800.0f, 0.0f, nullptr),
                     new Blend(text, &Prop::setX, 2.0f, -1000.0f, -200.0f, nullptr), nullptr),
        new Interval(3.0f, 1),
        new Func1<Game, char*>(game, &Game::playSound, slide),
        new Parallel(new Blend(sheet, &Prop::setX, 2.0f, 0.0f, 800.0f, nullptr),
                     new Blend(text, &Prop::setX, 2.0f, -200.0f, 600.0f, nullptr), nullptr),
        new Func<Game>(game, &Game::nextTurn), nullptr);
}

// Where the sheet should be t seconds into the turn, free of rounding.
double idealSheetX(double t) {
    if (t < 4)
        return -800 + 400 * (t - 2);
    if (t < 7)
        return 0;
    if (t < 9)
        return 400 * (t - 7);
    return 800;
}

// The frames on which something other than a plain move happens, with all that the
// targets see on them. The values in between come from the 32-bit clocks: the turn's
// children run a little behind the turn's own clock, which passes nine seconds on
// frame 300 while the slide out is a few microseconds short of its end.
struct KeyFrame {
    int frame;
    Events events;
};

const std::vector<KeyFrame> keyFrames = {
    {67,
     {{"playSound slide", 0},
      {"sheet.x", -800},
      {"text.x", -1000},
      {"sheet.x", -796.0005493164062f},
      {"text.x", -996.0005493164062f}}},
    {134, {{"sheet.x", 0}, {"text.x", -200}}},
    {234,
     {{"playSound slide", 0},
      {"sheet.x", 0},
      {"text.x", -200},
      {"sheet.x", 7.997905254364014f},
      {"text.x", -192.00209045410156f}}},
    {300,
     {{"sheet.x", 799.997314453125f},
      {"text.x", 599.997314453125f},
      {"sheet.x", 800},
      {"text.x", 600},
      {"nextTurn", 0}}},
};

TEST(ConversationTurnTest, SteppedByTheCappedFrameTimeSlidesAndCallsFrameByFrame) {
    Targets t;
    Prop sheet("sheet", &t.log);
    Prop text("text", &t.log);
    std::unique_ptr<Sequence> turn(conversationTurn(&sheet, &text, &t.game));
    EXPECT_EQ(turn->duration, 9);
    turn->start();
    EXPECT_EQ(t.log.take(), Events{});

    size_t nextKey = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_TRUE(turn->step(0.03f));
        Events events = t.log.take();
        if (nextKey < keyFrames.size() && keyFrames[nextKey].frame == frame) {
            EXPECT_EQ(events, keyFrames[nextKey].events);
            ++nextKey;
            continue;
        }
        bool moving = (frame > 67 && frame < 134) || frame > 234;
        if (!moving) {
            EXPECT_EQ(events, Events{});
            continue;
        }
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].what, "sheet.x");
        EXPECT_EQ(events[1].what, "text.x");
        EXPECT_NEAR(sheet.x, idealSheetX(0.03 * frame), 0.01);
        EXPECT_NEAR(text.x, sheet.x - 200, 0.001);
    }
    EXPECT_EQ(nextKey, keyFrames.size());
    EXPECT_TRUE(turn->done);
    EXPECT_FALSE(turn->step(0.03f));
    EXPECT_EQ(t.log.take(), Events{});
}

TEST(ConversationTurnTest, DeletingATurnHalfwayCallsNothingAndLeavesTheSheet) {
    Targets t;
    Prop sheet("sheet", &t.log);
    Prop text("text", &t.log);
    Sequence* turn = conversationTurn(&sheet, &text, &t.game);
    turn->start();
    for (int frame = 1; frame <= 100; ++frame)
        turn->step(0.03f);
    t.log.take();
    float sheetX = sheet.x;
    delete turn;
    EXPECT_EQ(t.log.take(), Events{});
    EXPECT_EQ(sheet.x, sheetX);
}

}  // namespace
