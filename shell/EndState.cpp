/*
 * Draws one sprite and moves on to the next screen when the left button is released after the
 * guard time.
 */
#include "shell/EndState.h"

#include "shell/FrameTime.h"
#include "shell/TitleLayout.h"

namespace {
// Seconds the picture shows before a click may leave it.
constexpr float kGuardSeconds = 3;
}

EndState::EndState(const char* name, State* next) : State(name), next(next) {}
EndState::~EndState() = default;

bool EndState::enter(State*) {
    place(sprite, kEnd);
    enteredAt = static_cast<float>(elapsedSeconds);
    return true;
}

void EndState::display() { sprite.draw(); }

void EndState::mouse(int button, int state, int, int) {
    if (button != kLeftButton || state != kButtonUp) return;
    // elapsedSeconds holds whole seconds: entered at 10, a release at 13 is ignored and one at 14
    // passes.
    if (static_cast<float>(elapsedSeconds) - enteredAt > kGuardSeconds) switchState(next);
}
