#include "shell/EndState.h"

#include "shell/Callbacks.h"
#include "shell/FrameClock.h"
#include "shell/Program.h"

namespace {
// Seconds the picture shows before a click may leave it.
constexpr float kGuardSeconds = 3;
}

EndState::EndState(const char* name) : State(name) {}
EndState::~EndState() = default;

bool EndState::enter(State*) {
    sprite = Sprite();
    sprite.scaleX = sprite.scaleY = sprite.scaleZ = 800;
    sprite.setImage("./img/end.jpg");
    enteredAt = static_cast<float>(elapsedSeconds);
    return true;
}

void EndState::display() { sprite.draw(); }

void EndState::mouse(int button, int state, int, int) {
    if (button != kLeftButton || state != kButtonUp) return;
    if (static_cast<float>(elapsedSeconds) - enteredAt > kGuardSeconds) switchState(&liveMode);
}
