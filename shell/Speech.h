#pragma once

#include <string>

// What a player who can't see the picture is told as the game goes: the words a screen
// shows, in the same order, given to the platform's spoken lines (platform/SpokenLines.h).

// Says `text`, the words as drawn: each run of line breaks and spaces becomes one space,
// and nothing is said for text with no words.
void speak(const std::string& text);

// Where each line goes; main sets it once, tests may catch the lines. Null: nowhere.
extern void (*spokenLineSink)(const char* line);
