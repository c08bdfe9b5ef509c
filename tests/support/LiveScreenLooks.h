#pragma once

#include "support/Rgb.h"
#include "support/Screenshot.h"

// What the live screen shows, read from regions of a screenshot of the window at its
// first size of 800 by 600: the background's chalkboard, which the paper sheet and the
// panel cover when they are in, the panel's header and the play-again button.

// Fraction of the points of a window region, every tenth pixel each way, that pass `test`.
template <class Test>
double fraction(const Screenshot& shot, int x0, int y0, int x1, int y1, Test test) {
    if (shot.empty()) return 0;
    int hits = 0, all = 0;
    for (int y = y0; y <= y1; y += 10)
        for (int x = x0; x <= x1; x += 10) {
            ++all;
            if (test(shot.pixel(x, y))) ++hits;
        }
    return static_cast<double>(hits) / all;
}

inline bool isLight(Rgb c) { return c.r > 140 && c.g > 140 && c.b > 140; }
inline bool isBoard(Rgb c) { return c.g > c.r + 25 && c.g < 160; }
inline bool isTeal(Rgb c) { return c.g > c.r + 70 && c.b > c.r + 60; }

// The chalkboard band above where the sheet's text starts and the bubble's top.
inline double boardShowing(const Screenshot& s) { return fraction(s, 260, 110, 540, 160, isBoard); }
inline double sheetShowing(const Screenshot& s) { return fraction(s, 260, 110, 540, 160, isLight); }
// The panel's red header.
inline double panelShowing(const Screenshot& s) {
    return fraction(s, 340, 60, 400, 80, [](Rgb c) { return c.r > 200 && c.r > c.g + 20; });
}
// The notices' cards (the mute switch's, the pause's): the pictures' plum, a little
// see-through, behind white words.
inline bool isCard(Rgb c) { return c.r < 110 && c.b > c.g + 15 && c.r + c.g + c.b < 330; }
// The pause's card, in the middle of the plane.
inline double pauseCardShowing(const Screenshot& s) {
    return fraction(s, 250, 250, 550, 350, isCard);
}
// A strip of the play-again button between its arrow and its words.
inline double playAgainShowing(const Screenshot& s) {
    return fraction(s, 330, 480, 330, 510, isTeal);
}
