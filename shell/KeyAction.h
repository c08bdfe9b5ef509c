#pragma once

// What a key asks of the current screen, whatever the platform calls the key: the window's
// callbacks turn the keys a screen may answer into these (shell/Callbacks.cpp), so that a
// whole round is playable with keys alone.
enum class KeyAction {
    // Enter or Space: what a click on the thing in focus does.
    Press,
    // Tab, and Shift+Tab: the next or the previous thing in focus.
    Next,
    Previous,
    // G: the focus to the guess button.
    Guess,
    // The arrow keys.
    Up,
    Down,
    Left,
    Right,
};
