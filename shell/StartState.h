#pragma once

#include "media/Sprite.h"
#include "shell/State.h"

// The splash picture, then on the first left click the instructions, then on the next
// left click the game.
class StartState : public State {
public:
    explicit StartState(const char* name);
    ~StartState() override;

    bool enter(State* previous) override;
    void display() override;
    void mouse(int button, int state, int x, int y) override;

    // The current picture, 800 by 800 logical units at the centre.
    Sprite sprite;
    // 0 while the splash shows, 1 once the instructions show.
    int showingInstructions = 0;
};
