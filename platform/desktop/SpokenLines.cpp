#include "platform/SpokenLines.h"

#include <cstdio>
#include <cstring>

namespace {
// Set by --describe; off by default, so the game's output stays as it was.
bool describing = false;
}  // namespace

void openSpokenLines(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--describe") == 0) describing = true;
}

void giveSpokenLine(const char* line) {
    if (!describing) return;
    std::printf("%s\n", line);
    // A listener reads the lines as they come, not when the buffer fills.
    std::fflush(stdout);
}
