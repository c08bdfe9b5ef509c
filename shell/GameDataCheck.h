#pragma once

// The game reads its font, pictures and sounds relative to the working directory. When
// none of them is there, every load fails with a line of its own; this prints one line
// before them all, saying where the game looked and how to start it so that it finds
// them. Answers whether any of the game's data was found.
bool checkGameData();
