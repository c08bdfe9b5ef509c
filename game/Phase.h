#pragma once

#include <cstdint>

// Where a round of the live screen stands; decides what is drawn, whether the
// conversation runs, and what a click does.
enum class Phase : std::int32_t {
    // Notes slide by; the guess button opens the panel.
    Conversation = 0,
    // The guess panel is open; the conversation stands still.
    Choosing = 1,
    // The classmate guessed about answers in the bubble.
    Verdict = 2,
    // The answer stays up with the play-again button; any left click deals a new cast.
    RoundOver = 3,
};
