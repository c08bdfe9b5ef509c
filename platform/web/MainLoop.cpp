#include "platform/MainLoop.h"

#include <GL/glut.h>
#include <emscripten.h>

#include "platform/web/PageCalls.h"
#include "shell/Callbacks.h"
#include "shell/Redraw.h"

// The browser runs the loop: a tick per animation frame, and a frame drawn in the same
// callback whenever the tick asks for one, so that the browser shows it at its next
// refresh. While nothing moves, animation frames are given up for a 16 ms timer: a
// browser that draws nothing still wakes its compositor for every animation frame, and
// a still title should cost next to nothing. The first frame asked for brings them back.

namespace {

// Ticks in a row that drew nothing before the loop leaves the animation frames: half a
// second, so that a pause between two moves keeps their pace.
constexpr int kStillTicks = 30;
constexpr int kStillMillis = 16;

int stillTicks = 0;
bool onAnimationFrames = true;
bool drawnOnce = false;

void tick() {
    if (!runTick()) {
        if (onAnimationFrames && ++stillTicks >= kStillTicks) {
            emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kStillMillis);
            onAnimationFrames = false;
        }
        return;
    }
    onDisplay();
    if (!drawnOnce) {
        drawnOnce = true;
        tattlewickMarkTheFirstFrame();
    }
    stillTicks = 0;
    if (!onAnimationFrames) {
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        onAnimationFrames = true;
    }
}

// GLUT here draws on an animation frame of its own whenever asked to redisplay; the
// game draws only in its tick, so GLUT's asking only notes that a frame is wanted.
void redrawAtTheNextTick() { requestRedraw(); }

// What main leaves for after the first frame opens the sound device: in a page, the
// player's first click or key is the earliest the browser lets sound start.
void (*afterTheFirstGesture)() = nullptr;

void runAfterTheFirstGesture() {
    void (*then)() = afterTheFirstGesture;
    afterTheFirstGesture = nullptr;
    if (then) then();
}

}  // namespace

void runMainLoop() {
    afterTheFirstGesture = afterFirstFrame;
    afterFirstFrame = nullptr;
    tattlewickAtTheFirstGesture(runAfterTheFirstGesture);
    glutIdleFunc(nullptr);
    glutDisplayFunc(redrawAtTheNextTick);
    // A desktop's GLUT tells the first size once the window shows; here the canvas has
    // its size already, and the page tells only its changes (Page.js).
    onReshape(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    // Hands the page back to the browser: main's frame is unwound, its static objects
    // live on, and tick runs from now on.
    emscripten_set_main_loop(tick, 0, 1);
    __builtin_unreachable();
}
