/*
 * Squeezes the blanks out of a text and hands the line to the sink, if one is set.
 */
#include "shell/Speech.h"

void (*spokenLineSink)(const char* line) = nullptr;

void speak(const std::string& text) {
    if (!spokenLineSink) return;
    std::string line;
    bool gap = false;
    for (char c : text) {
        if (c == '\n' || c == ' ') {
            // A space is owed, and written only before another character: " a \n b " gives "a b".
            gap = !line.empty();
            continue;
        }
        if (gap) line += ' ';
        gap = false;
        line += c;
    }
    if (!line.empty()) spokenLineSink(line.c_str());
}
