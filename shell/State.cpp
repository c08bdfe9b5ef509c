/*
 * Gives screens handlers that do nothing and defaults that let every change through, and holds the
 * current screen. switchState runs the handover, which only allowLeave can refuse.
 */
#include "shell/State.h"

#include "shell/Redraw.h"

State::State(const char* name) : name(name) {}
State::~State() = default;

bool State::enter(State*) { return true; }
bool State::allowLeave(State*) { return true; }
bool State::leave(State*) { return true; }
void State::display() {}
void State::idle() {}
void State::mouse(int, int, int, int) {}
void State::motion(int, int) {}
void State::passiveMotion(int, int) {}
void State::keyboard(unsigned char, int, int) {}
void State::keyboardUp(unsigned char, int, int) {}
void State::special(int, int, int) {}
void State::specialUp(int, int, int) {}
void State::keyAction(KeyAction) {}
bool State::pausable() const { return false; }

State* currentState = nullptr;

bool switchState(State* next) {
    State* previous = currentState;
    if (previous) {
        if (!previous->allowLeave(next)) return false;
        // From here the switch goes through: what leave and enter return is ignored.
        previous->leave(next);
    }
    next->enter(previous);
    // Set after enter, during which currentState is still the previous screen.
    currentState = next;
    requestRedraw();
    return true;
}
