#include "platform/SpokenLines.h"

#include "platform/web/PageCalls.h"

// The page's live region is always there: a screen reader reads it whether or not the
// player asked, so the page takes every line.
SpokenLineSink openSpokenLines(int, char**) { return tattlewickGiveSpokenLine; }
