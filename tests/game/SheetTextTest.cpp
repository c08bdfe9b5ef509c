/*
 * Checks the exact wording sheetText gives a rumor, using handCast's fixed crushes, and the
 * pronoun for each classmate. The upper part of the text depends on whether the teller knows the
 * subject's crush when it is shown, the lower part on the reply.
 */
#include <gtest/gtest.h>

#include "game/SheetText.h"
#include "support/HandCast.h"

namespace {

struct SheetCase {
    const char* what;
    // The guess reaches the text only while the teller doesn't know: with 2, 3, 4, 0 and a knowing
    // teller, the sheet names Carl, Anna's crush, not Ben.
    int teller, listener, subject, guess;
    // Pending adds no words, but the text still ends in the blank line that precedes a reply.
    ReplyKind reply;
    // Whether the teller knows the subject's crush at the moment of showing.
    bool tellerKnows;
    const char* expected;
};

// handCast: Ben Carl Dan Eli (boys 0-3), Anna Beth Cora Dina (girls 4-7);
// Beth (5) likes Carl (1), Eli (3) likes Beth (5), Anna (4) likes Carl (1).
const SheetCase kSheetCases[] = {
    {"first showing of a question", 0, 1, 5, 2, ReplyKind::Pending, false,
     "Does Beth like Dan?\n\n"},
    {"first showing of news", 5, 0, 5, 2, ReplyKind::Pending, false,
     "Did you hear that\n Beth likes Carl?\n\n"},
    {"contradicted about a girl, by a boy", 6, 0, 5, 2, ReplyKind::Contradict, false,
     "Does Beth like Dan?\n\nNo way! She likes Carl"},
    {"contradicted about a boy, by a girl", 0, 7, 3, 4, ReplyKind::Contradict, false,
     "Does Eli like Anna?\n\nNo way! He likes Beth"},
    {"confirmed about a boy, to a girl", 4, 7, 3, 5, ReplyKind::Confirm, false,
     "Does Eli like Beth?\n\nHe totally does!!"},
    {"confirmed about a girl, by a boy", 1, 2, 4, 1, ReplyKind::Confirm, false,
     "Does Anna like Carl?\n\nShe totally does!!"},
    {"nobody knew", 2, 3, 4, 0, ReplyKind::DontKnow, false, "Does Anna like Ben?\n\nI don't know"},
    {"news to the listener", 2, 3, 4, 0, ReplyKind::Amazed, true,
     "Did you hear that\n Anna likes Carl?\n\nNo way! That's amazing!!"},
    {"old news", 2, 3, 4, 0, ReplyKind::AlreadyKnew, true,
     "Did you hear that\n Anna likes Carl?\n\nOf course I knew that"},
    {"teller learned between the showings", 2, 3, 4, 0, ReplyKind::Contradict, true,
     "Did you hear that\n Anna likes Carl?\n\nNo way! She likes Carl"},
};

TEST(SheetText, WritesTheQuestionOrTheNewsAndTheReply) {
    for (const SheetCase& c : kSheetCases) {
        Character cast[kCastSize];
        handCast(cast);
        // The flag is only ever set, never cleared, so Beth telling about herself is news even
        // with tellerKnows false.
        if (c.tellerKnows) cast[c.teller].knows[c.subject] = true;
        Rumor rumor;
        rumor.teller = c.teller;
        rumor.listener = c.listener;
        rumor.subject = c.subject;
        rumor.guess = c.guess;
        rumor.reply = c.reply;
        EXPECT_EQ(sheetText(cast, rumor), c.expected) << c.what;
    }
}

// The table above has only subjects 3, 4 and 5; this covers all eight.
TEST(SheetText, CallsBoysHeAndGirlsShe) {
    for (int subject = 0; subject < kCastSize; ++subject)
        EXPECT_STREQ(pronounOf(subject), subject < 4 ? "He" : "She") << subject;
}

}  // namespace
