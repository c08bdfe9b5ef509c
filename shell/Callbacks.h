#pragma once

#include "shell/MuteSwitch.h"
#include "shell/State.h"

// The GLUT callbacks, registered by main. Each forwards its event to currentState, but
// for the few that belong to the window rather than a screen: quitting, fullscreen, mute.

// Letterboxes the plane in the new size (View.h), and asks for the plane's shape again
// when ResizeAsker.h says so.
void onReshape(int width, int height);
void onDisplay();
// Run once, right after the first frame is swapped, then forgotten; null for nothing.
// main hands it what the first picture does not need, so that the window shows sooner.
extern void (*afterFirstFrame)();
// One tick, which the platform's main loop runs at its pace (platform/MainLoop.h):
// advances the frame clock and runs the screen's idle. True when anything asked for a
// redraw since the last tick (Redraw.h): the frame is to be drawn.
bool runTick();
// Buttons pressed or released on a bar beside the plane reach no screen.
void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);
void onPassiveMotion(int x, int y);
// Esc, Ctrl+Q (and Alt+F4 in onSpecial) end the game with status 0 (Quit.h); Alt+Enter (and
// F11 in onSpecial) toggles fullscreen; M mutes and unmutes. The platform drops the
// presses that a held key repeats (prepareWindow, platform/Platform.h), so a key held down
// since before the window had the focus (one that just ended another window) does
// nothing here.
void onKeyboard(unsigned char key, int x, int y);
void onKeyboardUp(unsigned char key, int x, int y);
void onSpecial(int key, int x, int y);
void onSpecialUp(int key, int x, int y);

void registerCallbacks();

// The M key's switch; null (M does nothing) until main makes it. Not owned.
extern MuteSwitch* muteSwitch;
