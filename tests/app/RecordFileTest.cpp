/*
 * Checks that a PlayerRecord survives being written as text and read back, and that damaged text
 * still gives counts that agree with each other. Each case pairs a text with the record and the
 * damage flag expected from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RecordFile.h"

namespace {
std::string describe(const PlayerRecord& r) {
    return std::to_string(r.right) + " of " + std::to_string(r.guessed) + ", run " +
           std::to_string(r.run) + ", best " + std::to_string(r.best);
}
}  // namespace

// The record's file as written reads back the same; a bad count is 0 alone, and counts
// that contradict each other are cut to what the others allow.
TEST(RecordFileTest, CountsReadBackAndBadOnesFallBackAlone) {
    struct Case {
        const char* what;
        std::string text;
        PlayerRecord expected;
        bool damaged;
    };
    // Right is cut to guessed, and run and best to right, so 2, 5, 5, 5 becomes all 2. An
    // unreadable guessed counts as 0 and pulls the others down with it. The junk text needs its
    // length of 14, or the string would end at its first zero byte.
    const Case cases[] = {
        {"as written", recordText({12, 7, 2, 4}), {12, 7, 2, 4}, false},
        {"a first start", "", {}, false},
        {"unknown keys", "guessed=3\nright=1\nstreak=9\nrun=1\nbest=1\n", {3, 1, 1, 1}, false},
        {"a negative count", "guessed=3\nright=-1\n", {3, 0, 0, 0}, true},
        {"no number", "guessed=three\nright=1\nbest=1\n", {0, 0, 0, 0}, true},
        {"more right than guessed", "guessed=2\nright=5\nrun=5\nbest=5\n", {2, 2, 2, 2}, true},
        {"a run beyond the best", "guessed=9\nright=5\nrun=4\nbest=3\n", {9, 5, 3, 3}, true},
        {"a line cut short", "guessed=9\nright=5\nru", {9, 5, 0, 0}, true},
        {"binary junk", std::string("\0\0\x01\x02guessed=4\n", 14), {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        // Starts as the wrong answer, so the check fails if the reader leaves the flag unset.
        bool damaged = !c.damaged;
        const PlayerRecord read = recordFromText(c.text, &damaged);
        EXPECT_EQ(describe(read), describe(c.expected)) << c.what;
        EXPECT_EQ(damaged, c.damaged) << c.what;
    }
    EXPECT_EQ(recordText({12, 7, 2, 4}),
              "# Tattlewick's record\nguessed=12\nright=7\nrun=2\nbest=4\n");
}
