#include "shell/StartState.h"

#include "shell/Callbacks.h"
#include "shell/Program.h"

StartState::StartState(const char* name) : State(name) {}
StartState::~StartState() = default;

bool StartState::enter(State*) {
    // Built now, with the window's context current, so it carries the real unit quad.
    sprite = Sprite();
    // A square larger than the 600-unit-high view: its top and bottom 100 units are cut.
    sprite.scaleX = sprite.scaleY = sprite.scaleZ = 800;
    sprite.x = sprite.y = sprite.z = 0;
    sprite.setImage("./img/splash.jpg");
    showingInstructions = 0;
    return true;
}

void StartState::display() { sprite.draw(); }

void StartState::mouse(int button, int state, int, int) {
    if (button != kLeftButton || state != kButtonUp) return;
    if (showingInstructions == 0) {
        showingInstructions = 1;
        sprite.setImage("./img/instructions.jpg");
    } else {
        switchState(&liveMode);
    }
}
