#pragma once

#include "GameTest.h"

// The game started in a folder whose splash and instructions pictures are two flat
// colours, so any pixel of the start screen tells which picture is showing. Set-up ends
// once the splash fills the window.
class SolidStartScreen : public GameTest {
protected:
    static constexpr Rgb kSplash{200, 60, 40};
    static constexpr Rgb kInstructions{40, 90, 200};
    // The window's centre at its first size of 800 by 600.
    static constexpr int kCentreX = 400;
    static constexpr int kCentreY = 300;

    void SetUp() override;

    // True when the whole of `shot` shows `colour`.
    static bool fills(const Screenshot& shot, Rgb colour);

    // Resizes the window to 1000 by 500 and waits for a frame at the 1000 by 750 the game
    // asks for; true if that frame shows only `colour`. The resize queues behind every
    // event sent before it, so that frame shows the screen after the game handled them all.
    bool afterResizeShows(Rgb colour);
};
