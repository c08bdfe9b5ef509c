#include "shell/FramePacing.h"

// The browser paces the page: the main loop ticks on its animation frames (MainLoop.cpp),
// which follow the display's refresh, and the browser swaps in step with it. Nothing is
// waited for or asked here.

void startFramePacing() {}

void followRefreshRate() {}

bool waitForFrameTick() { return true; }

// The frame clock's fallback step where no counter answers; the page's clock always does.
int frameRate() { return kDefaultFrameRate; }
