#pragma once

#include <string>

// The player's record over every round they guessed in, kept from one run to the next:
// a plain record of counts.
struct PlayerRecord {
    // Rounds guessed, and guessed right.
    int guessed = 0;
    int right = 0;
    // Right guesses in a row up to the last, and the longest such run yet.
    int run = 0;
    int best = 0;
};

// The record after one more guess, right or not.
PlayerRecord withGuess(PlayerRecord record, bool right);

// The verdict's line of the record: "Right 3 of 5, best run 2".
std::string recordLine(const PlayerRecord& record);
