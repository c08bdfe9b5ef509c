#include "platform/WindowSight.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include "platform/linux/WindowStateWatch.h"

namespace {

// How often the watch's events are taken, in milliseconds: soon enough that a minimised
// game falls silent at once to the player's ear, rarely enough to cost nothing.
constexpr unsigned kLookMillis = 50;

WindowStateWatch watch;
void (*tell)(bool seen) = nullptr;
bool seen = true;

void look(int) {
    const bool now = watch.takeEvents();
    if (now != seen) {
        seen = now;
        tell(seen);
    }
    glutTimerFunc(kLookMillis, look, 0);
}

}  // namespace

void followWindowSight(void (*changed)(bool seen)) {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window || !watch.start(DisplayString(display), window)) return;
    tell = changed;
    glutTimerFunc(kLookMillis, look, 0);
}
