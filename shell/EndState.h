#pragma once

#include "media/Sprite.h"
#include "shell/State.h"

// A closing picture that leads back to the game after a few seconds' guard.
// Nothing in the game switches to it.
class EndState : public State {
public:
    // next: the screen a click leads to; not owned, and may be built later than this one.
    EndState(const char* name, State* next);
    ~EndState() override;

    bool enter(State* previous) override;
    void display() override;
    void mouse(int button, int state, int x, int y) override;

    State* next;
    Sprite sprite;
    // elapsedSeconds when the screen was entered.
    float enteredAt = 0;
};
