#pragma once

// The game reads its font, pictures and sounds relative to the working directory. When
// none of them is there, every load fails with a line of its own; building this prints
// one line before them all, saying where the game looked and how to start it so that it
// finds them. The program builds one, as a static object before any that loads.
class GameDataCheck {
public:
    GameDataCheck();
};
