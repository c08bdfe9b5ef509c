/*
 * Joins the shell's start-up to the browser page: one function sets up signals and keys, the other
 * pointer, finger, canvas size (reported through onReshape) and graphics context.
 */
#include "shell/Platform.h"

#include <GL/glut.h>

#include "shell/Callbacks.h"
#include "shell/SignalExit.h"
#include "shell/web/ContextLoss.h"
#include "shell/web/PageCalls.h"

const char* const kStartHint =
    "the page's tattlewick.data holds them; reload the page, and if this line comes again,"
    " build the site again with \"make web\"";

void prepareProcess() {
    SignalExit::catchSignals();
    tattlewickKeepTheBrowsersKeys();
}

void prepareWindow() {
    tattlewickFollowThePointer();
    tattlewickFollowTheFinger();
    tattlewickFitTheCanvas(onReshape);
    followTheContext();
}
