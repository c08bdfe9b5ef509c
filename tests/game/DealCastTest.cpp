#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "game/GivenNames.h"
#include "game/GossipRules.h"
#include "support/HandCast.h"

namespace {

constexpr unsigned kSeeds = 3000;

int tableIndexOf(const char* name) {
    for (int e = 0; e < kGivenNameCount; ++e)
        if (givenNames[e] == name) return e;
    return -1;
}

TEST(GivenNames, AreCapitalisedAsciiNamesOfThreeToElevenLetters) {
    for (int e = 0; e < kGivenNameCount; ++e) {
        const char* name = givenNames[e];
        ASSERT_NE(name, nullptr) << "entry " << e;
        const std::size_t length = std::strlen(name);
        EXPECT_GE(length, 3u) << name;
        EXPECT_LE(length, 11u) << name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (std::size_t c = 1; c < length; ++c)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[c]))) << name;
        EXPECT_EQ(std::strchr(name, '%'), nullptr) << name;
    }
}

TEST(GivenNames, OfferAHundredDifferentNamesToEachGender) {
    for (int half = 0; half < 2; ++half) {
        std::set<std::string> names;
        for (int k = 0; k < kGivenNameCount / 2; ++k) names.insert(givenNames[2 * k + half]);
        EXPECT_EQ(names.size(), 100u) << (half ? "girls" : "boys");
    }
}

// The rules of a deal that hold whatever the seed.
TEST(DealCast, KeepsItsRulesOverManySeeds) {
    static const int expectedKnowers[kCastSize] = {6, 6, 5, 5, 4, 4, 3, 3};
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        const int unloved = drawsAfter(seed, 1)[0] % kCastSize;
        Character cast[kCastSize];
        dealCast(cast);

        bool liked[kCastSize] = {};
        for (int i = 0; i < kCastSize; ++i) {
            ASSERT_GE(cast[i].crush, 0);
            ASSERT_LT(cast[i].crush, kCastSize);
            EXPECT_NE(cast[i].crush, i);
            EXPECT_NE(cast[i].crush, unloved);
            liked[cast[i].crush] = true;

            const int entry = tableIndexOf(cast[i].name);
            ASSERT_NE(entry, -1) << "name not from the table";
            EXPECT_EQ(entry % 2, i < 4 ? 0 : 1) << "boys take even entries, girls odd";
            for (int k = 0; k < i; ++k) EXPECT_STRNE(cast[k].name, cast[i].name);
        }
        EXPECT_FALSE(liked[unloved]);

        for (int j = 0; j < kCastSize; ++j) {
            int knowers = 0;
            for (int k = 0; k < kCastSize; ++k) knowers += cast[k].knows[j];
            EXPECT_TRUE(cast[j].knows[j]);
            EXPECT_EQ(knowers, expectedKnowers[j]) << "subject " << j;
        }
    }
}

TEST(DealCast, DealsTheSameCastFromTheSameSeed) {
    for (unsigned seed : {1u, 77u, 1700000000u}) {
        Character first[kCastSize];
        Character second[kCastSize];
        dice.seed(seed);
        dealCast(first);
        dice.next();  // a deal must not depend on what came before the seed
        dice.seed(seed);
        dealCast(second);
        for (int i = 0; i < kCastSize; ++i) {
            EXPECT_EQ(first[i].name, second[i].name);
            EXPECT_EQ(first[i].crush, second[i].crush);
        }
        EXPECT_TRUE(sameKnowledge(first, second));
    }
}

TEST(DealCast, OverwritesEverythingAnEarlierRoundLeft) {
    Character cast[kCastSize];
    handCast(cast);
    for (Character& c : cast)
        for (bool& flag : c.knows) flag = true;
    dice.seed(5);
    dealCast(cast);
    Character fresh[kCastSize];
    dice.seed(5);
    dealCast(fresh);
    EXPECT_TRUE(sameKnowledge(cast, fresh));
}

// The crush draw skips the classmate and the unloved one; when they are the same, it
// skips twice at that index, so i + 1 is never chosen.
TEST(DealCast, CrushDrawSkipsOneselfAndTheUnloved) {
    for (int i = 0; i < kCastSize; ++i) {
        for (int unloved = 0; unloved < kCastSize; ++unloved) {
            SCOPED_TRACE(::testing::Message() << "i " << i << " unloved " << unloved);
            std::set<int> crushes;
            for (int c = 0; c < 6; ++c) crushes.insert(crushFromDraw(i, unloved, c));
            std::set<int> expected;
            for (int x = 0; x < kCastSize; ++x) {
                if (unloved != i && x != i && x != unloved) expected.insert(x);
                if (unloved == i && (x < i || x > i + 1)) expected.insert(x);
            }
            if (unloved == i && i >= 6) expected = {0, 1, 2, 3, 4, 5};
            EXPECT_EQ(crushes, expected);
        }
    }
    EXPECT_EQ(crushFromDraw(5, 5, 5), 7);
    EXPECT_EQ(crushFromDraw(2, 5, 4), 6);
}

// The first seed from `from` on whose deal, drawn without looking at the names already
// dealt, gives two classmates one name.
unsigned seedWithARepeatedName(unsigned from) {
    for (unsigned seed = from;; ++seed) {
        const std::vector<int> d = drawsAfter(seed, 17);
        std::set<std::string> names;
        for (int i = 0; i < kCastSize; ++i)
            names.insert(givenNames[(d[1 + 2 * i] % 100) * 2 + i / 4]);
        if (names.size() < kCastSize) return seed;
    }
}

// One seed must deal the same cast as every other copy of the game: the draws come in
// the fixed order unloved, then name and crush for each classmate, then the knowers
// subject by subject, drawing again while the drawn one already knows. A name already
// dealt is drawn again before the crush.
TEST(DealCast, TakesItsDrawsInTheFixedOrder) {
    for (unsigned seed :
         {3u, 2024u, 99991u, seedWithARepeatedName(0), seedWithARepeatedName(5000)}) {
        SCOPED_TRACE(seed);
        const std::vector<int> d = drawsAfter(seed, 500);
        Character cast[kCastSize];
        dealCast(cast);
        const int afterDeal = dice.next();

        const int unloved = d[0] % 8;
        std::size_t next = 1;
        std::set<std::string> dealt;
        for (int i = 0; i < kCastSize; ++i) {
            const char* name = givenNames[(d[next++] % 100) * 2 + i / 4];
            while (dealt.count(name)) name = givenNames[(d[next++] % 100) * 2 + i / 4];
            dealt.insert(name);
            EXPECT_EQ(cast[i].name, name);
            EXPECT_EQ(cast[i].crush, crushFromDraw(i, unloved, d[next++] % 6));
        }
        bool knows[kCastSize][kCastSize] = {};
        for (int i = 0; i < kCastSize; ++i) knows[i][i] = true;
        for (int j = 0; j < kCastSize; ++j) {
            for (int n = 5 - j / 2; n > 0; --n) {
                int k = d[next++] % 8;
                while (knows[k][j]) k = d[next++] % 8;
                knows[k][j] = true;
            }
        }
        for (int k = 0; k < kCastSize; ++k)
            for (int j = 0; j < kCastSize; ++j) EXPECT_EQ(cast[k].knows[j], knows[k][j]);
        EXPECT_EQ(afterDeal, d[next]) << "the deal draws nothing more";
    }
}

}  // namespace
