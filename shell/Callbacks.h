#pragma once

#include "shell/State.h"

// The GLUT callbacks, registered by main. Each forwards its event to currentState.
void onReshape(int width, int height);
void onDisplay();
// Run once, right after the first frame is swapped, then forgotten; null for nothing.
// main hands it what the first picture does not need, so that the window shows sooner.
extern void (*afterFirstFrame)();
// Waits for the next tick (FramePacing.h), then advances the frame clock, runs the
// screen's idle and posts a redisplay if anything asked for one (Redraw.h).
void onIdle();
void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);
void onPassiveMotion(int x, int y);
// Esc, Ctrl+Q (and Alt+F4 in onSpecial) end the program through exit(0).
void onKeyboard(unsigned char key, int x, int y);
void onKeyboardUp(unsigned char key, int x, int y);
void onSpecial(int key, int x, int y);
void onSpecialUp(int key, int x, int y);

void registerCallbacks();
