#include "platform/MainLoop.h"

#include <GL/glut.h>

#include <cstdlib>

#include "platform/SignalExit.h"
#include "platform/desktop/DisplayPacing.h"
#include "platform/desktop/HeapTrim.h"
#include "platform/desktop/IdleTick.h"
#include "shell/Callbacks.h"
#include "shell/FrameTime.h"
#include "shell/State.h"

namespace {

// The screen the last tick ran; not owned.
const State* lastTickedState = nullptr;

// What main leaves for after the first frame; the display's rate is read then too.
void (*gameAfterFirstFrame)() = nullptr;

void afterTheFirstFrame() {
    followRefreshRate();
    if (gameAfterFirstFrame) gameAfterFirstFrame();
}

}  // namespace

void onIdle() {
    SignalExit::endIfSignalled();
    if (!waitForFrameTick()) return;
    if (runTick()) glutPostRedisplay();
    // What the last screen left freed, and the decoding buffers of the pictures the new
    // one loaded, go back to the system. At start the first picture's buffer was the
    // heap's first large block, which the C library hands back by itself.
    if (currentState != lastTickedState) {
        if (lastTickedState) trimHeap();
        lastTickedState = currentState;
    }
    trimHeapNowAndThen(elapsedSeconds);
}

void runMainLoop() {
    gameAfterFirstFrame = afterFirstFrame;
    afterFirstFrame = afterTheFirstFrame;
    glutIdleFunc(onIdle);
    glutMainLoop();
    // GLUT exits on its own when the window closes (FreeglutWindow.h); this is only for
    // a GLUT whose loop returns.
    std::exit(0);
}
