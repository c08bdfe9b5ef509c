#include "shell/FrameClock.h"

#include <GL/glut.h>

#include <cmath>

#include "platform/MonotonicClock.h"

namespace {

int glutMillis() { return glutGet(GLUT_ELAPSED_TIME); }

// Counter ticks per second; 0 when there is no counter and GLUT's time is used.
std::int64_t counterFrequency = 0;
std::int64_t lastCounter = 0;
// Milliseconds at the previous fallback tick; 0 also means the clock is not set up yet.
int lastMillis = 0;

// While held: the time from the last tick to the hold, in the counter's ticks (or in
// milliseconds where there is none); -1 while not held.
std::int64_t heldAfterTick = -1;

}  // namespace

bool (*queryCounterFrequency)(std::int64_t*) = monotonicFrequency;
bool (*queryCounter)(std::int64_t*) = monotonicCounter;
int (*elapsedMillis)() = glutMillis;

float longestFrameAt(int frameRate) { return 1.5f / static_cast<float>(frameRate); }

void holdFrameClock() {
    // Not yet set up, or held already: the first tick, or the first hold, says it all.
    if (lastMillis == 0 || heldAfterTick >= 0) return;
    if (counterFrequency > 0) {
        std::int64_t now = 0;
        queryCounter(&now);
        heldAfterTick = now - lastCounter;
    } else {
        heldAfterTick = elapsedMillis() - lastMillis;
    }
}

void releaseFrameClock() {
    if (heldAfterTick < 0) return;
    if (counterFrequency > 0) {
        std::int64_t now = 0;
        queryCounter(&now);
        lastCounter = now - heldAfterTick;
    } else {
        lastMillis = elapsedMillis() - static_cast<int>(heldAfterTick);
    }
    heldAfterTick = -1;
}

void updateFrameClock(float longestFrame) {
    if (lastMillis == 0) {
        if (queryCounterFrequency(&counterFrequency))
            queryCounter(&lastCounter);
        else
            counterFrequency = 0;
        // Should GLUT still say 0 ms, this runs again next tick.
        lastMillis = elapsedMillis();
    }

    if (counterFrequency > 0) {
        std::int64_t now = 0;
        queryCounter(&now);
        frameDelta = static_cast<float>(now - lastCounter) / static_cast<float>(counterFrequency);
        elapsedSeconds = static_cast<int>(now / counterFrequency);
        lastCounter = now;
    } else {
        const int now = elapsedMillis();
        frameDelta = static_cast<float>(now - lastMillis) / 1000.0f;
        lastMillis = now;
        elapsedSeconds = now / 1000;
    }

    frameSteps = 1;
    if (frameDelta <= kFrameDeltaCap) return;
    if (frameDelta > longestFrame) {
        frameDelta = kFrameDeltaCap;
        return;
    }
    frameSteps = static_cast<int>(std::ceil(frameDelta / kFrameDeltaCap));
    frameDelta = frameDelta / static_cast<float>(frameSteps);
}
