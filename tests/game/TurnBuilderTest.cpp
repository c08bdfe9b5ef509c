#include "game/TurnBuilder.h"

#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One conversation turn with the sheet coming in from the left: wait 2 s, "slide", slide
// in for 2 s, hold 3 s, "slide", slide out for 2 s, next turn. The text keeps 200 units
// left of the sheet's centre.
std::unique_ptr<Sequence> conversationTurn(Prop* sheet, Prop* text, Game* game) {
    return buildTurn(sheet, text, game, true);
}

// Where the sheet should be t seconds into the turn, free of rounding.
double idealSheetX(double t) {
    if (t < 4) return -800 + 400 * (t - 2);
    if (t < 7) return 0;
    if (t < 9) return 400 * (t - 7);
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
    Sequence* turn = conversationTurn(&sheet, &text, &t.game).release();
    turn->start();
    for (int frame = 1; frame <= 100; ++frame) turn->step(0.03f);
    t.log.take();
    float sheetX = sheet.x;
    delete turn;
    EXPECT_EQ(t.log.take(), Events{});
    EXPECT_EQ(sheet.x, sheetX);
}

// From the right the turn is the mirror image: in from the right edge, out by the left.
TEST(TurnBuilderTest, FromTheRightTheSheetComesInOnTheRightAndLeavesOnTheLeft) {
    Targets t;
    Prop sheet("sheet", &t.log);
    Prop text("text", &t.log);
    std::unique_ptr<Sequence> turn = buildTurn(&sheet, &text, &t.game, false);
    turn->start();
    std::vector<std::pair<float, float>> ends;  // sheet and text x at 4 s and at 9 s
    Events last;
    for (int frame = 1; frame <= 300; ++frame) {
        turn->step(0.03f);
        last = t.log.take();
        if (frame == 67) {
            ASSERT_GE(last.size(), 3u);
            EXPECT_EQ(last[1], (Event{"sheet.x", 800}));
            EXPECT_EQ(last[2], (Event{"text.x", 600}));
        }
        if (frame == 134 || frame == 300) ends.emplace_back(sheet.x, text.x);
    }
    EXPECT_EQ(ends, (std::vector<std::pair<float, float>>{{0, -200}, {-800, -1000}}));
    EXPECT_EQ(last.back(), call("nextTurn"));
    EXPECT_TRUE(turn->done);
}

// The verdict: the bubble and its text fade in over half a second, then the laugh and
// the round's end come on the same frame.
TEST(TurnBuilderTest, TheVerdictFadesInThenLaughsThenEndsTheRound) {
    Targets t;
    Prop bubble("bubble", &t.log);
    Prop text("text", &t.log);
    std::unique_ptr<Sequence> verdict = buildVerdict(&bubble, &text, &t.game);
    EXPECT_EQ(verdict->duration, 0.5f);
    verdict->start();
    EXPECT_EQ(t.log.take(), (Events{{"bubble.alpha", 0}, {"text.alpha", 0}}));
    for (int frame = 1; frame <= 16; ++frame) {
        SCOPED_TRACE(frame);
        verdict->step(0.03f);
        const Events events = t.log.take();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_NEAR(bubble.alpha, frame * 0.03f / 0.5f, 1e-4f);
        EXPECT_EQ(text.alpha, bubble.alpha);
    }
    verdict->step(0.03f);
    EXPECT_EQ(
        t.log.take(),
        (Events{
            {"bubble.alpha", 1}, {"text.alpha", 1}, {"playSound laugh", 0}, {"finishRound", 0}}));
    EXPECT_TRUE(verdict->done);
}

}  // namespace
