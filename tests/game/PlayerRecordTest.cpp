#include <gtest/gtest.h>

#include "game/PlayerRecord.h"
#include "game/VerdictText.h"

// Guesses one after another: the run counts right guesses in a row, a wrong one ends it,
// and the best run stays the longest yet.
TEST(PlayerRecordTest, RunsCountRightGuessesInARow) {
    struct Step {
        bool right;
        int guessed, rightCount, run, best;
    };
    const Step steps[] = {
        {false, 1, 0, 0, 0}, {true, 2, 1, 1, 1},  {true, 3, 2, 2, 2},
        {true, 4, 3, 3, 3},  {false, 5, 3, 0, 3}, {true, 6, 4, 1, 3},
        {true, 7, 5, 2, 3},  {true, 8, 6, 3, 3},  {true, 9, 7, 4, 4},
    };
    PlayerRecord record;
    for (const Step& s : steps) {
        record = withGuess(record, s.right);
        SCOPED_TRACE(record.guessed);
        EXPECT_EQ(record.guessed, s.guessed);
        EXPECT_EQ(record.right, s.rightCount);
        EXPECT_EQ(record.run, s.run);
        EXPECT_EQ(record.best, s.best);
    }
    EXPECT_EQ(recordLine(record), "Right 7 of 9, best run 4");
    EXPECT_EQ(recordLine(withGuess(withGuess(PlayerRecord{}, true), false)),
              "Right 1 of 2, best run 1");
}

// A guess is right when the liker's crush is the one named; "No one" is right for a
// classmate nobody likes.
TEST(PlayerRecordTest, AGuessIsRightWhenItNamesTheCrush) {
    Character cast[kCastSize];
    // 1 is liked by 4 and 6, 4 by 0 and 1; nobody likes 3 or 7.
    const int crushes[kCastSize] = {4, 4, 5, 6, 1, 0, 1, 2};
    for (int k = 0; k < kCastSize; ++k) cast[k].crush = crushes[k];
    EXPECT_TRUE(guessIsRight(cast, 0, 4));
    EXPECT_TRUE(guessIsRight(cast, 6, 1));
    EXPECT_FALSE(guessIsRight(cast, 6, 7));
    EXPECT_TRUE(guessIsRight(cast, kNoOne, 3));
    EXPECT_TRUE(guessIsRight(cast, kNoOne, 7));
    EXPECT_FALSE(guessIsRight(cast, kNoOne, 1));
}
