#include <gtest/gtest.h>

#include <vector>

#include "game/GossipRules.h"
#include "support/HandCast.h"

namespace {

struct ReplyCase {
    const char* what;
    int teller, listener, subject, guess;
    bool tellerKnows, listenerKnows;
    ReplyKind expected;
};

// handCast's crushes: 0->4, 1->4, 2->7, 3->5, 4->1, 5->1, 6->0, 7->2.
const ReplyCase kReplyCases[] = {
    {"news the listener knew", 0, 1, 2, 3, true, true, ReplyKind::AlreadyKnew},
    {"news the listener did not know", 0, 1, 2, 3, true, false, ReplyKind::Amazed},
    {"right guess, listener knows", 0, 1, 2, 7, false, true, ReplyKind::Confirm},
    {"wrong guess, listener knows", 0, 1, 2, 3, false, true, ReplyKind::Contradict},
    {"nobody knows", 0, 1, 2, 7, false, false, ReplyKind::DontKnow},
    {"teller is the subject, listener unaware", 3, 6, 3, 0, false, false, ReplyKind::Amazed},
    {"teller is the subject, listener aware", 3, 6, 3, 0, false, true, ReplyKind::AlreadyKnew},
    {"listener is the subject, right guess", 6, 4, 4, 1, false, false, ReplyKind::Confirm},
    {"listener is the subject, wrong guess", 6, 4, 4, 6, false, false, ReplyKind::Contradict},
    {"listener is the subject, news", 6, 4, 4, 2, true, false, ReplyKind::AlreadyKnew},
    {"guess names the teller, rightly", 0, 7, 6, 0, false, true, ReplyKind::Confirm},
    {"guess names the listener, rightly", 6, 1, 4, 1, false, true, ReplyKind::Confirm},
    {"guess names the listener, wrongly", 2, 3, 0, 3, false, true, ReplyKind::Contradict},
};

// Answering a pending rumor sets its reply from what teller and listener know, flips its
// side, gives it a countdown of 10 to 29 ticks, keeps it queued and teaches nobody yet.
TEST(RumorRules, AnswersFromWhatTellerAndListenerKnow) {
    for (const ReplyCase& c : kReplyCases) {
        for (bool side : {false, true}) {
            SCOPED_TRACE(c.what);
            Character cast[kCastSize];
            handCast(cast);
            if (c.tellerKnows) cast[c.teller].knows[c.subject] = true;
            if (c.listenerKnows) cast[c.listener].knows[c.subject] = true;
            Character before[kCastSize];
            std::copy(cast, cast + kCastSize, before);

            std::vector<Rumor> rumors = {Rumor{c.teller, c.listener, c.subject, c.guess}};
            rumors[0].side = side;
            endShownRumor(cast, rumors, 0);

            ASSERT_EQ(rumors.size(), 1u);
            EXPECT_EQ(rumors[0].reply, c.expected);
            EXPECT_EQ(rumors[0].side, !side);
            EXPECT_GE(rumors[0].countdown, 10);
            EXPECT_LE(rumors[0].countdown, 29);
            EXPECT_TRUE(sameKnowledge(cast, before));
        }
    }
}

struct LessonCase {
    ReplyKind reply;
    // Who learns the subject's crush once the reply has been shown; -1 for nobody.
    int learner;
};

// teller 2 tells/asks listener 5 about subject 6.
// clang-format off
const LessonCase kLessonCases[] = {
    {ReplyKind::Contradict, 2},
    {ReplyKind::Confirm, 2},
    {ReplyKind::DontKnow, -1},
    {ReplyKind::Amazed, 5},
    {ReplyKind::AlreadyKnew, 5},
};
// clang-format on

// Ending a shown answer passes on exactly one flag (none for "I don't know") and takes
// the rumor out of the queue from the middle, the others keeping their order.
TEST(RumorRules, ShownAnswerTeachesAndLeavesTheQueue) {
    for (const LessonCase& c : kLessonCases) {
        SCOPED_TRACE(static_cast<int>(c.reply));
        Character cast[kCastSize];
        handCast(cast);
        std::vector<Rumor> rumors = {Rumor{0, 1, 2, 3, ReplyKind::Confirm},
                                     Rumor{2, 5, 6, 1, c.reply},
                                     Rumor{7, 0, 4, 0, ReplyKind::DontKnow}};
        endShownRumor(cast, rumors, 1);

        ASSERT_EQ(rumors.size(), 2u);
        EXPECT_EQ(rumors[0].teller, 0);
        EXPECT_EQ(rumors[1].teller, 7);
        Character expected[kCastSize];
        handCast(expected);
        if (c.learner != -1) expected[c.learner].knows[6] = true;
        EXPECT_TRUE(sameKnowledge(cast, expected));
    }
}

TEST(RumorRules, EndingNothingChangesNothing) {
    for (int shown : {-1, 2, 7}) {
        Character cast[kCastSize];
        handCast(cast);
        std::vector<Rumor> rumors = {Rumor{0, 1, 2, 3, ReplyKind::Confirm},
                                     Rumor{2, 5, 6, 1, ReplyKind::Amazed}};
        endShownRumor(cast, rumors, shown);
        EXPECT_EQ(rumors.size(), 2u) << shown;
        Character fresh[kCastSize];
        handCast(fresh);
        EXPECT_TRUE(sameKnowledge(cast, fresh)) << shown;
    }
}

// One question, turn by turn: answered at the start of the turn after it was shown,
// shown again once its countdown has run out, and only then does the teller learn.
TEST(RumorRules, KnowledgeMovesOnlyAfterTheAnswerWasShown) {
    Character cast[kCastSize];
    handCast(cast);
    cast[1].knows[2] = true;
    std::vector<Rumor> rumors = {Rumor{0, 1, 2, 7}};
    dice.seed(11);

    int shown = advanceTurn(cast, rumors, 0);
    EXPECT_EQ(rumors[0].reply, ReplyKind::Confirm);
    EXPECT_FALSE(cast[0].knows[2]) << "answered, not yet shown";
    EXPECT_EQ(shown, 1) << "the answered question rests; a new rumor is made";

    for (int tick = 0; tick < 30; ++tick) countDownRumors(rumors, 0.03f);
    shown = advanceTurn(cast, rumors, shown);
    EXPECT_EQ(shown, 0) << "the rested answer is shown";
    EXPECT_FALSE(cast[0].knows[2]) << "on show, not yet ended";

    for (int tick = 0; tick < 30; ++tick) countDownRumors(rumors, 0.03f);
    shown = advanceTurn(cast, rumors, shown);
    EXPECT_TRUE(cast[0].knows[2]);
    EXPECT_EQ(rumors.size(), 1u);
    EXPECT_EQ(shown, 0);
}

TEST(RumorRules, FirstTurnMakesANewRumor) {
    Character cast[kCastSize];
    handCast(cast);
    std::vector<Rumor> rumors;
    dice.seed(4);
    EXPECT_EQ(advanceTurn(cast, rumors, -1), 0);
    ASSERT_EQ(rumors.size(), 1u);
    EXPECT_EQ(rumors[0].reply, ReplyKind::Pending);
}

struct ChoiceCase {
    std::vector<int> countdowns;
    int expected;
};

TEST(RumorRules, ChoosesTheOldestReadyRumor) {
    // clang-format off
    const ChoiceCase cases[] = {
        {{}, -1},
        {{1, 29}, -1},
        {{5, 0}, 1},
        {{0, 0}, 0},
        {{3, 0, 0}, 1},
        {{2, -1, 0}, 1},
    };
    // clang-format on
    for (const ChoiceCase& c : cases) {
        std::vector<Rumor> rumors;
        for (int countdown : c.countdowns) {
            rumors.push_back(Rumor{0, 1, 2, 3, ReplyKind::DontKnow});
            rumors.back().countdown = countdown;
        }
        EXPECT_EQ(chooseNextRumor(rumors), c.expected) << ::testing::PrintToString(c.countdowns);
    }
}

struct TickCase {
    int countdown;
    ReplyKind reply;
    float delta;
    int expected;
};

// The countdown counts ticks: any positive delta takes one off, none goes below zero,
// and a pending rumor's countdown is left alone.
TEST(RumorRules, CountdownFallsByOnePerTick) {
    // clang-format off
    const TickCase cases[] = {
        {29, ReplyKind::Confirm, 0.03f, 28},
        {12, ReplyKind::Amazed, 0.016f, 11},
        {1, ReplyKind::DontKnow, 0.03f, 0},
        {0, ReplyKind::Contradict, 0.03f, 0},
        {5, ReplyKind::AlreadyKnew, 0.0f, 5},
        {29, ReplyKind::Confirm, 1e-7f, 28},
        {7, ReplyKind::Pending, 0.03f, 7},
    };
    // clang-format on
    for (const TickCase& c : cases) {
        std::vector<Rumor> rumors = {Rumor{0, 1, 2, 3, c.reply}, Rumor{4, 5, 6, 7, c.reply}};
        rumors[0].countdown = c.countdown;
        rumors[1].countdown = c.countdown;
        countDownRumors(rumors, c.delta);
        EXPECT_EQ(rumors[0].countdown, c.expected) << c.countdown << " - " << c.delta;
        EXPECT_EQ(rumors[1].countdown, c.expected) << c.countdown << " - " << c.delta;
    }
}

// Draws that equal the teller move on by one, so the classmate after the teller is drawn
// twice as often (there being no draw of 7), and 7 listens only when 6 tells.
TEST(RumorRules, ListenerDrawFavoursTheClassmateAfterTheTeller) {
    for (int teller = 0; teller < kCastSize; ++teller) {
        int count[kCastSize] = {};
        for (int l = 0; l < 7; ++l) ++count[listenerFromDraw(teller, l)];
        for (int x = 0; x < kCastSize; ++x) {
            int expected = 1;
            if (x == teller)
                expected = 0;
            else if (x == 7)
                expected = teller == 6 ? 1 : 0;
            else if (x == teller + 1)
                expected = 2;
            EXPECT_EQ(count[x], expected) << "teller " << teller << " listener " << x;
        }
    }
}

// A new rumor takes five draws in the fixed order teller, listener, side, subject,
// guess; answering takes one, for the countdown.
TEST(RumorRules, TakesItsDrawsInTheFixedOrder) {
    for (unsigned seed = 0; seed < 500; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<int> d = drawsAfter(seed, 7);
        std::vector<Rumor> rumors;
        Character cast[kCastSize];
        handCast(cast);
        ASSERT_EQ(makeRumor(rumors), 0);
        const Rumor& r = rumors[0];
        EXPECT_EQ(r.teller, d[0] % 8);
        EXPECT_EQ(r.listener, listenerFromDraw(d[0] % 8, d[1] % 7));
        EXPECT_EQ(r.side, d[2] % 2 == 0);
        EXPECT_EQ(r.subject, d[3] % 8);
        const int guess = d[4] % 7;
        EXPECT_EQ(r.guess, guess >= r.subject ? guess + 1 : guess);
        EXPECT_EQ(r.reply, ReplyKind::Pending);

        endShownRumor(cast, rumors, 0);
        EXPECT_EQ(rumors[0].countdown, d[5] % 20 + 10);
        EXPECT_EQ(dice.next(), d[6]);
    }
}

// The guess never names the subject but may name anyone else, teller and listener too.
TEST(RumorRules, GuessIsAnyoneButTheSubject) {
    bool namedTeller = false;
    bool namedListener = false;
    dice.seed(8);
    for (int n = 0; n < 5000; ++n) {
        std::vector<Rumor> rumors;
        makeRumor(rumors);
        const Rumor& r = rumors[0];
        ASSERT_NE(r.guess, r.subject);
        ASSERT_GE(r.guess, 0);
        ASSERT_LT(r.guess, kCastSize);
        namedTeller |= r.guess == r.teller;
        namedListener |= r.guess == r.listener;
    }
    EXPECT_TRUE(namedTeller);
    EXPECT_TRUE(namedListener);
}

}  // namespace
