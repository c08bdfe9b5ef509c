#pragma once

#include <cstdio>

// Prints one diagnostic line made of up to three parts and flushes it at once, so the
// line is out even if the game is killed right after.
inline void report(const char* line, const char* detail = "", const char* tail = "") {
    std::printf("%s%s%s\n", line, detail, tail);
    std::fflush(stdout);
}
