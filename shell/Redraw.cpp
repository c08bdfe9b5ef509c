#include "shell/Redraw.h"

namespace {
// True at start: the first tick draws the first frame.
bool redrawRequested = true;
}  // namespace

void requestRedraw() { redrawRequested = true; }

bool takeRedrawRequest() {
    const bool requested = redrawRequested;
    redrawRequested = false;
    return requested;
}

bool redrawAsked() { return redrawRequested; }
