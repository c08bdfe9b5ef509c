#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/Dice.h"
#include "game/GossipRules.h"

namespace {

constexpr int kFirstDraws = 5;

struct KnownSequence {
    unsigned seed;
    int first[kFirstDraws];
    // The 1000th draw.
    int thousandth;
};

// What glibc 2.36's rand() gave after srand(seed), written down so that the dice are
// checked where there is no glibc to ask. Seed 0 gives seed 1's sequence; seeds of 2^31
// and more are read as negative numbers in the seeding.
// clang-format off
const KnownSequence kKnownSequences[] = {
    {0u, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}, 1143565421},
    {1u, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}, 1143565421},
    {2u, {1505335290, 1738766719, 190686788, 260874575, 747983061}, 2057566690},
    {42u, {71876166, 708592740, 1483128881, 907283241, 442951012}, 896784309},
    {2147483647u, {1065668062, 2142264300, 1066566375, 1064012770, 2141034222}, 1698607095},
    {2147483648u, {1336741213, 1210407648, 1447044896, 337392383, 82502902}, 193932953},
    {3000000000u, {2058147116, 854483408, 922419988, 286396165, 2068523933}, 973692164},
    {UINT_MAX, {254925627, 1205188300, 366127624, 1401405153, 76053476}, 1892540048},
};
// clang-format on

TEST(Dice, GivesGlibcsSequenceForEachSeed) {
    for (const KnownSequence& known : kKnownSequences) {
        SCOPED_TRACE(known.seed);
        Dice d;
        d.seed(known.seed);
        for (int i = 0; i < kFirstDraws; ++i) EXPECT_EQ(d.next(), known.first[i]) << "draw " << i;
        for (int i = kFirstDraws; i < 999; ++i) d.next();
        EXPECT_EQ(d.next(), known.thousandth);
    }
}

TEST(Dice, StartsAsSeededWithOne) {
    Dice fresh;
    Dice one;
    one.seed(1);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(fresh.next(), one.next()) << "draw " << i;
}

TEST(Dice, ReseedingStartsTheSequenceAgain) {
    Dice d;
    d.seed(7);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(d.next());
    d.seed(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(d.next(), first[i]) << "draw " << i;
}

TEST(Dice, DrawsFromZeroToMax) {
    EXPECT_EQ(Dice::kMax, 2147483647);
    for (unsigned seed : {0u, 5u, 0x80000000u, UINT_MAX}) {
        Dice d;
        d.seed(seed);
        for (int i = 0; i < 100000; ++i) {
            const int draw = d.next();
            ASSERT_GE(draw, 0) << seed;
            ASSERT_LE(draw, Dice::kMax) << seed;
        }
    }
}

#ifdef __GLIBC__
// Where the C library is glibc, its rand() is the reference itself.
TEST(Dice, MatchesGlibcRandDrawForDraw) {
    for (unsigned seed : {0u, 1u, 2u, 42u, 12345u, 1700000000u, 2147483647u, 2147483648u,
                          3000000000u, 4294967294u, UINT_MAX}) {
        SCOPED_TRACE(seed);
        Dice d;
        d.seed(seed);
        std::srand(seed);
        for (int i = 0; i < 20000; ++i) ASSERT_EQ(d.next(), std::rand()) << "draw " << i;
    }
    // And many seeds spread over the whole range, a few draws each.
    for (unsigned n = 0; n < 5000; ++n) {
        const unsigned seed = n * 858993u + n;
        SCOPED_TRACE(seed);
        Dice d;
        d.seed(seed);
        std::srand(seed);
        for (int i = 0; i < 40; ++i) ASSERT_EQ(d.next(), std::rand()) << "draw " << i;
    }
}
#endif

struct ShownRumor {
    int position;
    int teller, listener, subject, guess;
    bool side;
    ReplyKind reply;
    // The countdown the turn gave the rumor it answered; -1 when it answered none.
    int answerCountdown;
};

// Seed 42's round as the Linux build dealt it with glibc's rand(): the cast, then the
// first eight turns as the live screen plays them, every rumor resting until it is ready.
// The same round must come out wherever the game is built.
TEST(Dice, Seed42DealsTheSameRoundOnEveryPlatform) {
    // The fourth boy's first draw repeats "Benjamin", so he is drawn again, and every
    // later draw comes one place on.
    static const char* const names[kCastSize] = {"Benjamin", "Samuel", "Peter", "Stephen",
                                                 "Frances",  "Emily",  "Marie", "Diana"};
    static const int crushes[kCastSize] = {7, 5, 1, 7, 7, 0, 2, 0};
    // knows[i][j] as a row of digits per classmate i.
    static const char* const knows[kCastSize] = {"11110101", "11110001", "11100110", "11011100",
                                                 "01001000", "11001100", "00110010", "10111011"};
    // clang-format off
    static const ShownRumor turns[] = {
        {0, 6, 5, 5, 6, true, ReplyKind::Pending, -1},
        {1, 1, 3, 7, 1, true, ReplyKind::Pending, 11},
        {0, 6, 5, 5, 6, false, ReplyKind::Contradict, 10},
        {0, 1, 3, 7, 1, false, ReplyKind::Amazed, -1},
        {0, 7, 1, 2, 7, false, ReplyKind::Pending, -1},
        {1, 2, 6, 5, 3, true, ReplyKind::Pending, 25},
        {0, 7, 1, 2, 7, true, ReplyKind::AlreadyKnew, 21},
        {0, 2, 6, 5, 3, false, ReplyKind::AlreadyKnew, -1},
    };
    // clang-format on

    dice.seed(42);
    Character cast[kCastSize];
    dealCast(cast);
    for (int i = 0; i < kCastSize; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(cast[i].name, names[i]);
        EXPECT_EQ(cast[i].crush, crushes[i]);
        std::string row;
        for (int j = 0; j < kCastSize; ++j) row += cast[i].knows[j] ? '1' : '0';
        EXPECT_EQ(row, knows[i]);
    }

    std::vector<Rumor> rumors;
    int shown = -1;
    int turn = 0;
    for (const ShownRumor& expected : turns) {
        SCOPED_TRACE(::testing::Message() << "turn " << turn++);
        const int ended = shown;
        const bool answers = ended != -1 && rumors[ended].reply == ReplyKind::Pending;
        shown = advanceTurn(cast, rumors, shown);
        ASSERT_EQ(shown, expected.position);
        const Rumor& r = rumors[shown];
        EXPECT_EQ(r.teller, expected.teller);
        EXPECT_EQ(r.listener, expected.listener);
        EXPECT_EQ(r.subject, expected.subject);
        EXPECT_EQ(r.guess, expected.guess);
        EXPECT_EQ(r.side, expected.side);
        EXPECT_EQ(r.reply, expected.reply);
        EXPECT_EQ(answers ? rumors[ended].countdown : -1, expected.answerCountdown);
        // Long enough for any answer's countdown (at most 29 ticks) to run out.
        for (int tick = 0; tick < 30; ++tick) countDownRumors(rumors, 0.03f);
    }
}

}  // namespace
