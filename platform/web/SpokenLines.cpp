#include "platform/SpokenLines.h"

#include "platform/web/PageCalls.h"

// The page's live region is always there to be given lines: a screen reader reads it
// whether or not the player asked, so there is nothing to turn on.
void openSpokenLines(int, char**) {}

void giveSpokenLine(const char* line) { tattlewickGiveSpokenLine(line); }
