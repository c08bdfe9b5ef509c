#include "platform/web/ContextLoss.h"

#include <GL/glut.h>
#include <emscripten.h>

#include "media/SoundBank.h"
#include "platform/web/ContextCalls.h"
#include "shell/Callbacks.h"
#include "shell/GlRemake.h"
#include "shell/Pause.h"

namespace {

// How long the page waits, while shown, for a lost context to come back before it
// gives up. A browser gives one back within a second or two of a GPU reset, or never.
constexpr int kWaitMillis = 20000;

// The input callbacks of registerCallbacks, all of them or none: a screen never sees a
// click or key of a moment it couldn't show.
void takeInput(bool take) {
    glutMouseFunc(take ? onMouse : nullptr);
    glutMotionFunc(take ? onMotion : nullptr);
    glutPassiveMotionFunc(take ? onPassiveMotion : nullptr);
    glutKeyboardFunc(take ? onKeyboard : nullptr);
    glutKeyboardUpFunc(take ? onKeyboardUp : nullptr);
    glutSpecialFunc(take ? onSpecial : nullptr);
    glutSpecialUpFunc(take ? onSpecialUp : nullptr);
}

// The pause's hold stops the game's time and its sound; the player's pause, or a page
// out of sight, may hold it too, and still does once the context is back.
void standStill() {
    emscripten_pause_main_loop();
    takeInput(false);
    gamePause.hold(Pause::kContextLost, true);
}

int goOn() {
    if (!remakeGlObjects()) return 0;
    takeInput(true);
    gamePause.hold(Pause::kContextLost, false);
    emscripten_resume_main_loop();
    return 1;
}

// The loop stays paused and the input off; the page is left with its notice.
void stop() { SoundBank::haltAll(); }

}  // namespace

void followTheContext() { tattlewickFollowTheContext(standStill, goOn, stop, kWaitMillis); }
