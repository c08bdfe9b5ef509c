/*
 * Judges a guess and words the answer from the cast's crush and knows fields. The two functions
 * test for a right guess separately, so a change to that rule must be made in both, or the bubble
 * and the record would disagree.
 */
#include "game/VerdictText.h"

#include "game/Formatted.h"

namespace {

// Knowers of a crush (the liker included) from which everyone is taken to know it.
constexpr int kEveryone = 7;

}  // namespace

std::string verdictText(const Character cast[kCastSize], int liker, int liked) {
    if (liker == kNoOne) {
        int admirer = -1;
        // Runs to the end without a break: with admirers at 2 and 5, admirer ends as 5.
        for (int k = 0; k < kCastSize; ++k)
            if (cast[k].crush == liked) admirer = k;
        if (admirer != -1)
            return formatted("That's not true,\n%s likes %s!!\n\n(oops)", cast[admirer].name,
                             cast[liked].name);
        return "*Sob* How can nobody\nlike me?";
    }
    if (cast[liker].crush == liked) {
        int knowers = 0;
        for (int k = 0; k < kCastSize; ++k)
            if (cast[k].knows[liker]) ++knowers;
        if (knowers >= kEveryone) return "Well duh...\n\nEveryone knows THAT";
        return "How did you know that?\n\nI'm so embarrased I could die";
    }
    return formatted("%s???\nEww, no!\n\nI like %s\n(oops)", cast[liked].name,
                     cast[cast[liker].crush].name);
}

bool guessIsRight(const Character cast[kCastSize], int liker, int liked) {
    if (liker != kNoOne) return cast[liker].crush == liked;
    // One admirer is enough to make "no one" wrong, so this search can stop at the first.
    for (int k = 0; k < kCastSize; ++k)
        if (cast[k].crush == liked) return false;
    return true;
}
