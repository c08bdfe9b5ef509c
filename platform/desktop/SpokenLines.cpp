#include "platform/SpokenLines.h"

#include <cstdio>
#include <cstring>

namespace {
void printLine(const char* line) {
    std::printf("%s\n", line);
    // A listener reads the lines as they come, not when the buffer fills.
    std::fflush(stdout);
}
}  // namespace

SpokenLineSink openSpokenLines(int argc, char** argv) {
    // Off by default, so that the game's output stays as it was.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--describe") == 0) return printLine;
    return nullptr;
}
