#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/VerdictText.h"
#include "support/HandCast.h"

namespace {

const char* const kNames[kCastSize] = {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7"};
// Crushes of the hand-made cast: 1 is liked by 4 and 6, 4 by 0 and 1; nobody likes 3 or 7.
const int kCrushes[kCastSize] = {4, 4, 5, 6, 1, 0, 1, 2};

struct Guess {
    const char* name;
    int liker;
    int liked;
    // Classmates who know the liker's crush, the liker included.
    int knowers;
    const char* answer;
};
// Test listings show the case by name.
void PrintTo(const Guess& guess, std::ostream* out) { *out << guess.name; }

const Guess kGuesses[] = {
    {"NoOneForTwoAdmirersNamesTheLastOne", 8, 4, 1, "That's not true,\nN1 likes N4!!\n\n(oops)"},
    {"NoOneForTheFirstOfTwoAdmirers", 8, 1, 1, "That's not true,\nN6 likes N1!!\n\n(oops)"},
    {"NoOneForTheOnlyAdmirer", 8, 2, 1, "That's not true,\nN7 likes N2!!\n\n(oops)"},
    {"NoOneForTheUnliked", 8, 3, 1, "*Sob* How can nobody\nlike me?"},
    {"NoOneForTheLastUnliked", 8, 7, 1, "*Sob* How can nobody\nlike me?"},
    {"RightKnownByOne", 2, 5, 1, "How did you know that?\n\nI'm so embarrased I could die"},
    {"RightKnownBySix", 7, 2, 6, "How did you know that?\n\nI'm so embarrased I could die"},
    {"RightKnownBySeven", 7, 2, 7, "Well duh...\n\nEveryone knows THAT"},
    {"RightKnownByAll", 0, 4, 8, "Well duh...\n\nEveryone knows THAT"},
    {"WrongEvenWhenKnownByAll", 0, 5, 8, "N5???\nEww, no!\n\nI like N4\n(oops)"},
    {"Wrong", 6, 7, 1, "N7???\nEww, no!\n\nI like N1\n(oops)"},
    {"WrongAboutThemselves", 3, 3, 1, "N3???\nEww, no!\n\nI like N6\n(oops)"},
};

class VerdictTextTest : public ::testing::TestWithParam<Guess> {};

TEST_P(VerdictTextTest, AnswersTheGuess) {
    const Guess& g = GetParam();
    Character cast[kCastSize];
    fillCast(cast, kNames, kCrushes);
    // Others learn the liker's crush, from classmate 0 up, skipping the liker.
    if (g.liker < kNoOne) {
        int knowers = 1;
        for (int k = 0; k < kCastSize && knowers < g.knowers; ++k) {
            if (k == g.liker) continue;
            cast[k].knows[g.liker] = true;
            ++knowers;
        }
    }
    EXPECT_EQ(verdictText(cast, g.liker, g.liked), g.answer);
}

INSTANTIATE_TEST_SUITE_P(Guesses, VerdictTextTest, ::testing::ValuesIn(kGuesses),
                         [](const auto& info) { return std::string(info.param.name); });

// Knowledge of other crushes does not count towards everyone knowing this one.
TEST(VerdictTextTest, OnlyKnowersOfTheLikersCrushCount) {
    Character cast[kCastSize];
    fillCast(cast, kNames, kCrushes);
    for (int k = 0; k < kCastSize; ++k)
        for (int j = 0; j < kCastSize; ++j) cast[k].knows[j] = j != 2 || k < 6;
    EXPECT_EQ(verdictText(cast, 2, 5), "How did you know that?\n\nI'm so embarrased I could die");
}

}  // namespace
