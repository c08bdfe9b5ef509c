#pragma once

#include "shell/NoticeCard.h"

class Font;

// What the player's pause shows (Pause.h): "Paused", and below it how to go on, on the
// mute switch's card, in the middle of the plane. Lives as long as the game; made once
// the window exists, as its sprites need a GL context.
class PauseCard {
public:
    // font is the game's, not owned; it outlives the card.
    explicit PauseCard(Font* font);

    // The card's words: its title, and below it how to go on.
    static constexpr const char* kTitle = "Paused";
    static constexpr const char* kHint = "Press P or click to go on";

    // Over whatever the screen drew.
    void draw() { card.draw(); }

private:
    NoticeCard card;
};
