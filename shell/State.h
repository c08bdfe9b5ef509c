#pragma once

#include "shell/KeyAction.h"

// A screen of the game. The window's events reach the current screen through the
// window callbacks; screens change only through switchState.
// Mouse and key arguments are GLUT's: window pixels from the top left, y down.
class State {
public:
    // name: a short label that must outlive the screen (a string literal); not owned.
    explicit State(const char* name);
    virtual ~State();

    // previous is null on the very first switch.
    virtual bool enter(State* previous);
    virtual bool allowLeave(State* next);
    virtual bool leave(State* next);
    virtual void display();
    virtual void idle();
    virtual void mouse(int button, int state, int x, int y);
    virtual void motion(int x, int y);
    virtual void passiveMotion(int x, int y);
    virtual void keyboard(unsigned char key, int x, int y);
    virtual void keyboardUp(unsigned char key, int x, int y);
    virtual void special(int key, int x, int y);
    virtual void specialUp(int key, int x, int y);
    // A key that asks for an action (KeyAction.h), after keyboard or special has heard it.
    // Held keys don't repeat it. Does nothing unless a screen says otherwise.
    virtual void keyAction(KeyAction action);
    // Whether the screen now has something a player would miss while away: it then waits
    // for them behind the pause's card (shell/Pause.h). False unless a screen says so.
    virtual bool pausable() const;

    // GLUT's codes for the left button and for a release, as `mouse` receives them.
    static constexpr int kLeftButton = 0;
    static constexpr int kButtonUp = 1;

    const char* name;
};

// The current screen; null until the first switch. Not owned: screens are static objects.
extern State* currentState;

// Makes next current: asks the current screen allowLeave, then leave, then next's enter
// with the previous screen. False, with nothing changed, if the current screen refused.
bool switchState(State* next);
