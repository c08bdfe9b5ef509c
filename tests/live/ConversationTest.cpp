#include <ostream>
#include <vector>

#include "LiveTest.h"
#include "game/GossipRules.h"
#include "game/SheetColours.h"

namespace {

// Ticks of kFrameDeltaCap into a turn's animation, counted from the tick that made it run.
int at(float seconds) { return static_cast<int>(seconds / kFrameDeltaCap + 0.5f); }

}  // namespace

class ConversationTest : public LiveTest {
protected:
    // Replaces the round's first turn with one showing `r`, already waiting its turn.
    void showOnly(Rumor r) {
        live.rumors.assign(1, r);
        live.currentRumor = -1;
        live.nextTurn();
        ASSERT_EQ(live.currentRumor, 0);
        tick(1);  // the new turn becomes the running one
    }
};

TEST_F(ConversationTest, ATurnLastsNineSecondsOfTicks) {
    ASSERT_EQ(ticksToNextTurn(), 1) << "the first tick makes the first turn run";
    const Interval* first = live.runningInterval.get();
    tick(299);
    EXPECT_EQ(live.runningInterval.get(), first) << "the turn ended before 9 s";
    EXPECT_EQ(live.rumors.size(), 1u);
    tick(2);
    EXPECT_NE(live.runningInterval.get(), first) << "the turn did not end at 9 s";
    EXPECT_EQ(live.rumors.size(), 2u);
    EXPECT_FALSE(live.pendingInterval);
}

TEST_F(ConversationTest, TicksOfNoTimeMoveNothing) {
    tick(1);
    tick(100);
    const float x = live.sheet.x;
    const Interval* running = live.runningInterval.get();
    tick(1000, 0.0f);
    EXPECT_EQ(live.sheet.x, x);
    EXPECT_EQ(live.runningInterval.get(), running);
    EXPECT_NEAR(ticksToNextTurn(), 300 - 100, 1);
}

// The shows run in pairs: A new, B new, A answered, B answered, then the next new one.
TEST_F(ConversationTest, RumorsShowInPairsAndComeBackFromTheOtherSide) {
    tick(1);
    struct Show {
        int teller, listener, subject;
        bool side;
        ReplyKind reply;
    };
    std::vector<Show> shows;
    std::vector<size_t> queueLengths;
    for (int turn = 0; turn < 5; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn + 1));
        ASSERT_GE(live.currentRumor, 0);
        const Rumor& r = live.rumors[static_cast<size_t>(live.currentRumor)];
        shows.push_back({r.teller, r.listener, r.subject, r.side, r.reply});
        queueLengths.push_back(live.rumors.size());
        EXPECT_EQ(rgba(live.sheet.color), rgba(sheetColours[r.teller]));
        // Half-way into the slide the sheet comes from the rumor's side.
        tick(at(3.0f));
        if (r.side)
            EXPECT_NEAR(live.sheet.x, -400, 1);
        else
            EXPECT_NEAR(live.sheet.x, 400, 1);
        ASSERT_GT(ticksToNextTurn(), 0);
    }
    EXPECT_EQ(queueLengths, (std::vector<size_t>{1, 2, 2, 1, 1}));
    EXPECT_EQ(shows[0].reply, ReplyKind::Pending);
    EXPECT_EQ(shows[1].reply, ReplyKind::Pending);
    EXPECT_NE(shows[2].reply, ReplyKind::Pending);
    EXPECT_NE(shows[3].reply, ReplyKind::Pending);
    EXPECT_EQ(shows[4].reply, ReplyKind::Pending);
    for (int again : {2, 3}) {
        const Show& first = shows[static_cast<size_t>(again - 2)];
        const Show& second = shows[static_cast<size_t>(again)];
        EXPECT_EQ(second.teller, first.teller);
        EXPECT_EQ(second.listener, first.listener);
        EXPECT_EQ(second.subject, first.subject);
        EXPECT_NE(second.side, first.side) << "show " << again + 1;
    }
}

struct StillPhase {
    Phase phase;
    const char* name;
};
// Test listings show the phase by name.
void PrintTo(const StillPhase& still, std::ostream* out) { *out << still.name; }

class StandingStill : public ConversationTest, public ::testing::WithParamInterface<StillPhase> {};

// With the panel open or the round over, neither the animation nor the countdowns move,
// and the conversation goes on from where it stood.
TEST_P(StandingStill, IdleDoesNothing) {
    tick(1);
    ASSERT_GT(ticksToNextTurn(), 0);
    ASSERT_EQ(live.rumors.size(), 2u);
    tick(at(3.0f));
    const Rumor answered = live.rumors[0];
    ASSERT_NE(answered.reply, ReplyKind::Pending);
    ASSERT_GE(answered.countdown, 0);
    const float sheetX = live.sheet.x;
    const float textX = live.conversationText->x;
    const Interval* running = live.runningInterval.get();
    const float time = running->time;

    live.phase = GetParam().phase;
    tick(500);
    EXPECT_EQ(live.sheet.x, sheetX);
    EXPECT_EQ(live.conversationText->x, textX);
    EXPECT_EQ(live.runningInterval.get(), running);
    EXPECT_EQ(running->time, time);
    EXPECT_EQ(live.rumors[0].countdown, answered.countdown);

    live.phase = Phase::Conversation;
    EXPECT_NEAR(ticksToNextTurn(), 300 - at(3.0f), 1);
}

// Right after enter, too, the first turn waits in its slot until the panel closes.
TEST_P(StandingStill, TheFirstTurnWaitsInItsSlot) {
    live.phase = GetParam().phase;
    tick(10);
    EXPECT_FALSE(live.runningInterval);
    EXPECT_TRUE(live.pendingInterval);
}

INSTANTIATE_TEST_SUITE_P(Phases, StandingStill,
                         ::testing::Values(StillPhase{Phase::Choosing, "Choosing"},
                                           StillPhase{Phase::RoundOver, "RoundOver"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConversationTest, CountdownsFallOneATickWhileTheConversationRuns) {
    tick(1);
    ASSERT_GT(ticksToNextTurn(), 0);
    ASSERT_NE(live.rumors[0].reply, ReplyKind::Pending);
    const int countdown = live.rumors[0].countdown;
    ASSERT_GE(countdown, 3);
    tick(2);
    EXPECT_EQ(live.rumors[0].countdown, countdown - 2);
    EXPECT_EQ(live.rumors[1].countdown, 0) << "a pending rumor keeps its countdown";
    tick(40);
    EXPECT_EQ(live.rumors[0].countdown, 0);
}

struct Tint {
    int teller;
    float rgba[4];
};
// Test listings show the teller.
void PrintTo(const Tint& t, std::ostream* out) { *out << "teller " << t.teller; }

class SheetTint : public ConversationTest, public ::testing::WithParamInterface<Tint> {};

TEST_P(SheetTint, FollowsTheTeller) {
    const Tint& t = GetParam();
    showOnly(Rumor{t.teller, (t.teller + 1) % 8, (t.teller + 2) % 8, (t.teller + 3) % 8,
                   ReplyKind::Pending, true});
    EXPECT_EQ(rgba(live.sheet.color), rgba(t.rgba));
}

INSTANTIATE_TEST_SUITE_P(Tellers, SheetTint,
                         ::testing::Values(Tint{0, {1, 1, 1, 1}}, Tint{1, {1, 1, 0.75f, 1}},
                                           Tint{2, {1, 0.75f, 1, 1}}, Tint{3, {1, 0.75f, 0.75f, 1}},
                                           Tint{4, {0.75f, 1, 1, 1}}, Tint{5, {0.75f, 1, 0.75f, 1}},
                                           Tint{6, {0.75f, 0.75f, 1, 1}},
                                           Tint{7, {0.75f, 0.75f, 0.75f, 1}}));

TEST_F(ConversationTest, TheSheetCarriesTheQuestionOrTheNewsWithTheReply) {
    const int crushes[8] = {4, 5, 6, 7, 0, 1, 2, 3};
    setCast(crushes);
    // Classmate 6 likes 2; 3 does not know it and asks whether it is 1.
    showOnly(Rumor{3, 5, 6, 1, ReplyKind::Pending, true});
    EXPECT_EQ(live.conversationText->lines, (std::vector<std::string>{"Does N6 like N1?", ""}));
    showOnly(Rumor{3, 5, 6, 1, ReplyKind::Contradict, true});
    EXPECT_EQ(live.conversationText->lines,
              (std::vector<std::string>{"Does N6 like N1?", "", "No way! She likes N2"}));
    // Once the teller has learned it, the same rumor is told as news.
    live.cast[3].knows[6] = true;
    showOnly(Rumor{3, 5, 6, 1, ReplyKind::Amazed, true});
    EXPECT_EQ(live.conversationText->lines,
              (std::vector<std::string>{"Did you hear that", " N6 likes N2?", "",
                                        "No way! That's amazing!!"}));
}

struct SlideFrame {
    float seconds;
    float sheetX;  // with the rumor's side set; mirrored when clear
    float textX;  // with the side set
    float textXClear;
};

// Key frames of one turn after enter, at whole ticks: parked off-screen, sliding in, holding, sliding out.
// clang-format off
const SlideFrame kFrames[] = {
    {1.5f, -8000, -8000, -8000},
    {2.4f, -640, -840, 440},
    {3.0f, -400, -600, 200},
    {3.9f, -40, -240, -160},
    {5.5f, 0, -200, -200},
    {6.9f, 0, -200, -200},
    {8.1f, 440, 240, -640},
    {8.94f, 776, 576, -976},
};
// clang-format on

class SheetSlide : public ConversationTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SheetSlide, MovesThroughItsKeyFrames) {
    const bool side = GetParam();
    showOnly(Rumor{1, 2, 3, 4, ReplyKind::Pending, side});
    int done = 0;
    for (const SlideFrame& f : kFrames) {
        SCOPED_TRACE(f.seconds);
        tick(at(f.seconds) - done);
        done = at(f.seconds);
        const float sheetX = side || f.sheetX == -8000 ? f.sheetX : -f.sheetX;
        EXPECT_NEAR(live.sheet.x, sheetX, 0.5f);
        EXPECT_NEAR(live.conversationText->x, side ? f.textX : f.textXClear, 0.5f);
        EXPECT_EQ(live.sheet.y, 0);
        EXPECT_EQ(live.conversationText->y, 75);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, SheetSlide, ::testing::Bool(), [](const auto& info) {
    return info.param ? "FromTheLeft" : "FromTheRight";
});

TEST_F(ConversationTest, ASlideSoundsAsTheSheetStartsEachWay) {
    showOnly(Rumor{1, 2, 3, 4, ReplyKind::Pending, true});
    forgetPlays();
    tick(at(1.98f));
    EXPECT_FALSE(played("slide"));
    tick(2);
    EXPECT_TRUE(played("slide")) << "no slide at 2 s";
    tick(at(5.5f) - at(1.98f) - 2);
    forgetPlays();
    tick(at(6.99f) - at(5.5f));
    EXPECT_FALSE(played("slide"));
    tick(2);
    EXPECT_TRUE(played("slide")) << "no slide at 7 s";
    EXPECT_FALSE(played("laugh"));
}
