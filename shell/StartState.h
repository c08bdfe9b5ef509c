#pragma once

#include "media/Sprite.h"
#include "shell/State.h"

// The splash picture, then on the first left click (or Enter, or Space) the instructions,
// then on the next the game.
class StartState : public State {
public:
    // next: the screen a click leads to; not owned, and may be built later than this one.
    StartState(const char* name, State* next);
    ~StartState() override;

    bool enter(State* previous) override;
    void display() override;
    void mouse(int button, int state, int x, int y) override;
    // Enter or Space moves on as a click does.
    void keyAction(KeyAction action) override;

    State* next;
    // The current picture: the splash, then the instructions.
    Sprite sprite;
    // 0 while the splash shows, 1 once the instructions show.
    int showingInstructions = 0;

private:
    // What a click does: the instructions after the splash, then the game.
    void moveOn();
};
