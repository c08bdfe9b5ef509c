#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/GossipRules.h"
#include "shell/FrameClock.h"
#include "support/HandCast.h"

namespace {

constexpr int kTurns = 4000;
// A turn animates for nine seconds in steps of at most 0.03 s: at least 300 idle ticks.
constexpr int kTicksPerTurn = 300;
constexpr float kTick = kFrameDeltaCap;

bool sameRumor(const Rumor& a, const Rumor& b) {
    return a.teller == b.teller && a.listener == b.listener && a.subject == b.subject &&
           a.guess == b.guess;
}

// The answer must follow from what teller and listener knew when it was given.
void expectAnswerFits(const Character known[kCastSize], const Rumor& r) {
    const bool tellerKnew = known[r.teller].knows[r.subject];
    const bool listenerKnew = known[r.listener].knows[r.subject];
    const bool rightGuess = known[r.subject].crush == r.guess;
    switch (r.reply) {
    case ReplyKind::AlreadyKnew:
        EXPECT_TRUE(tellerKnew && listenerKnew);
        break;
    case ReplyKind::Amazed:
        EXPECT_TRUE(tellerKnew && !listenerKnew);
        break;
    case ReplyKind::Confirm:
        EXPECT_TRUE(!tellerKnew && listenerKnew && rightGuess);
        break;
    case ReplyKind::Contradict:
        EXPECT_TRUE(!tellerKnew && listenerKnew && !rightGuess);
        break;
    case ReplyKind::DontKnow:
        EXPECT_TRUE(!tellerKnew && !listenerKnew);
        break;
    case ReplyKind::Pending:
        ADD_FAILURE() << "not answered";
        break;
    }
}

// Who learns the subject's crush when a rumor with this reply leaves the screen.
int learnerOf(const Rumor& r) {
    switch (r.reply) {
    case ReplyKind::Contradict:
    case ReplyKind::Confirm:
        return r.teller;
    case ReplyKind::Amazed:
    case ReplyKind::AlreadyKnew:
        return r.listener;
    default:
        return -1;
    }
}

void expectWellFormed(const Rumor& r) {
    for (int index : {r.teller, r.listener, r.subject, r.guess}) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, kCastSize);
    }
    EXPECT_NE(r.listener, r.teller);
    EXPECT_NE(r.guess, r.subject);
}

// Thousands of turns from a seeded deal, with the countdowns ticking between turns as
// the idle loop ticks them: the shows run in pairs (A, B, A answered, B answered), the
// queue never holds more than two, each answer fits what was known and comes in from
// the other side, and knowledge grows one flag at a time, only when an answer leaves.
TEST(ConversationRun, KeepsEveryRuleOverThousandsOfTurns) {
    for (unsigned seed : {1u, 43u, 31337u}) {
        SCOPED_TRACE(seed);
        dice.seed(seed);
        Character cast[kCastSize];
        dealCast(cast);
        Character dealt[kCastSize];
        std::copy(cast, cast + kCastSize, dealt);

        std::vector<Rumor> rumors;
        int shown = -1;
        Rumor pair[2];
        int replies[5] = {};
        for (int turn = 0; turn < kTurns; ++turn) {
            SCOPED_TRACE(turn);
            Character before[kCastSize];
            std::copy(cast, cast + kCastSize, before);
            const int ended = shown;
            const Rumor ending = ended != -1 ? rumors[ended] : Rumor{};

            shown = advanceTurn(cast, rumors, shown);
            ASSERT_LE(rumors.size(), 2u);
            ASSERT_GE(shown, 0);
            ASSERT_LT(shown, static_cast<int>(rumors.size()));

            const int learner = ended != -1 ? learnerOf(ending) : -1;
            for (int a = 0; a < kCastSize; ++a) {
                EXPECT_EQ(cast[a].name, dealt[a].name);
                EXPECT_EQ(cast[a].crush, dealt[a].crush);
                for (int b = 0; b < kCastSize; ++b) {
                    const bool taught = a == learner && b == ending.subject;
                    EXPECT_EQ(cast[a].knows[b], before[a].knows[b] || taught)
                        << "knows[" << a << "][" << b << "]";
                }
            }

            if (ended != -1 && ending.reply == ReplyKind::Pending) {
                const Rumor& answered = rumors[ended];
                ASSERT_TRUE(sameRumor(answered, ending));
                expectAnswerFits(before, answered);
                EXPECT_EQ(answered.side, !ending.side);
                EXPECT_GE(answered.countdown, 10);
                EXPECT_LE(answered.countdown, 29);
            }

            const Rumor& now = rumors[shown];
            expectWellFormed(now);
            const int beat = turn % 4;
            if (beat < 2) {
                EXPECT_EQ(now.reply, ReplyKind::Pending);
                EXPECT_EQ(shown, beat);
                pair[beat] = now;
            } else {
                const Rumor& first = pair[beat - 2];
                EXPECT_EQ(shown, 0);
                EXPECT_TRUE(sameRumor(now, first));
                EXPECT_NE(now.reply, ReplyKind::Pending);
                EXPECT_EQ(now.side, !first.side);
                ++replies[static_cast<int>(now.reply)];
            }
            if (::testing::Test::HasFailure()) return;

            for (int tick = 0; tick < kTicksPerTurn; ++tick) countDownRumors(rumors, kTick);
        }

        for (int kind = 0; kind < 5; ++kind)
            EXPECT_GT(replies[kind], 0) << "reply " << kind << " never came up";
    }
}

}  // namespace
