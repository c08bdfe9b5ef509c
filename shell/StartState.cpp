/*
 * Shows two pictures in turn through one sprite, then switches to next. Clicks and keys both go
 * through moveOn, which steps by showingInstructions; enter resets that, so each entry starts at
 * the splash.
 */
#include "shell/StartState.h"

#include "shell/Redraw.h"
#include "shell/TitleLayout.h"

StartState::StartState(const char* name, State* next) : State(name), next(next) {}
StartState::~StartState() = default;

bool StartState::enter(State*) {
    // Placed now, with the window's context current, so its picture loads into a texture.
    place(sprite, kSplash);
    showingInstructions = 0;
    return true;
}

void StartState::display() { sprite.draw(); }

void StartState::mouse(int button, int state, int, int) {
    if (button != kLeftButton || state != kButtonUp) return;
    moveOn();
}

void StartState::keyAction(KeyAction action) {
    if (action == KeyAction::Press) moveOn();
}

void StartState::moveOn() {
    if (showingInstructions == 0) {
        showingInstructions = 1;
        sprite.setImage(kInstructions.picture);
        // Needed only in this branch, as switchState asks for a redraw itself.
        requestRedraw();
    } else {
        switchState(next);
    }
}
