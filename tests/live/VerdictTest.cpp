#include <ostream>
#include <vector>

#include "LiveTest.h"

namespace {

std::vector<float> rgba(const float* c) { return {c[0], c[1], c[2], c[3]}; }

// Crushes of the hand-made cast: 1 is liked by 4 and 6, 4 by 0 and 1; nobody likes 3 or 7.
const int kCrushes[8] = {4, 4, 5, 6, 1, 0, 1, 2};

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

}  // namespace

class VerdictTest : public LiveTest {
protected:
    // Opens the panel, chooses and confirms through clicks.
    void guess(int liker, int liked) {
        openPanel();
        choose(liker, liked);
        clickConfirm();
        ASSERT_EQ(live.phase, Phase::Verdict);
    }
};

class VerdictText : public VerdictTest, public ::testing::WithParamInterface<Guess> {};

TEST_P(VerdictText, AnswersTheGuess) {
    const Guess& g = GetParam();
    setCast(kCrushes);
    // Others learn the liker's crush, from classmate 0 up, skipping the liker.
    if (g.liker < 8) {
        int knowers = 1;
        for (int k = 0; k < 8 && knowers < g.knowers; ++k) {
            if (k == g.liker) continue;
            live.cast[k].knows[g.liker] = true;
            ++knowers;
        }
    }
    guess(g.liker, g.liked);
    EXPECT_EQ(textOf(*live.conversationText), g.answer);
}

INSTANTIATE_TEST_SUITE_P(Guesses, VerdictText, ::testing::ValuesIn(kGuesses),
                         [](const auto& info) { return std::string(info.param.name); });

// Knowledge of other crushes does not count towards everyone knowing this one.
TEST_F(VerdictTest, OnlyKnowersOfTheLikersCrushCount) {
    setCast(kCrushes);
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 8; ++j) live.cast[k].knows[j] = j != 2 || k < 6;
    guess(2, 5);
    EXPECT_EQ(textOf(*live.conversationText), "How did you know that?\n\nI'm so embarrased I could die");
}

TEST_F(VerdictTest, TheBubbleFadesInThenALaughEndsTheRound) {
    // Early in the second turn: the first rumor is answered and counting down, the
    // sheet waits where the first turn's slide left it.
    tick(1);
    ASSERT_GT(ticksToNextTurn(), 0);
    tick(2);
    ASSERT_EQ(live.rumors.size(), 2u);
    forgetPlays();
    guess(1, 2);

    EXPECT_EQ(pictureOf(live.sheet), "./img/speech1.png");
    EXPECT_EQ(live.sheet.scaleX, 500);
    EXPECT_EQ(live.sheet.scaleY, 250);
    EXPECT_EQ(live.sheet.scaleZ, 500);
    EXPECT_EQ(live.sheet.x, 0);
    EXPECT_EQ(live.sheet.y, 0);
    EXPECT_EQ(live.sheet.z, 0);
    EXPECT_EQ(rgba(live.sheet.color), (std::vector<float>{1, 1, 1, 0}));
    const TextSprite& text = *live.conversationText;
    EXPECT_EQ(text.x, -150);
    EXPECT_EQ(text.y, 75);
    EXPECT_EQ(rgba(text.color), (std::vector<float>{0.2f, 0.2f, 0.2f, 0}));
    EXPECT_FALSE(live.runningInterval) << "the conversation goes on";
    ASSERT_TRUE(live.pendingInterval);
    EXPECT_EQ(live.rumors.size(), 2u) << "the rumors stay";

    const int countdown = live.rumors[0].countdown;
    tick(1);  // the verdict takes over; nothing moves yet
    EXPECT_EQ(live.sheet.color[3], 0);
    for (int ticks = 1; ticks <= 16; ++ticks) {
        tick(1);
        SCOPED_TRACE(ticks);
        EXPECT_NEAR(live.sheet.color[3], ticks * 0.03f / 0.5f, 1e-4f);
        EXPECT_NEAR(text.color[3], ticks * 0.03f / 0.5f, 1e-4f);
        ASSERT_EQ(live.phase, Phase::Verdict);
        EXPECT_FALSE(played("laugh"));
    }
    EXPECT_EQ(live.rumors[0].countdown, countdown > 17 ? countdown - 17 : 0)
        << "countdowns keep falling during the verdict";
    tick(1);
    EXPECT_EQ(live.sheet.color[3], 1);
    EXPECT_EQ(text.color[3], 1);
    EXPECT_TRUE(played("laugh"));
    EXPECT_EQ(live.phase, Phase::RoundOver);
    // The bubble stays put: no turn follows.
    EXPECT_FALSE(played("slide"));
    tick(400);
    EXPECT_EQ(live.sheet.x, 0);
    EXPECT_EQ(text.x, -150);
    EXPECT_EQ(live.phase, Phase::RoundOver);
}
