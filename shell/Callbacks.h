#pragma once

#include "shell/MuteSwitch.h"
#include "shell/PauseCard.h"
#include "shell/State.h"

// The GLUT callbacks, registered by main. Each forwards its event to currentState, but
// for the few that belong to the window rather than a screen: quitting, fullscreen, mute
// and pause. While the player's pause holds (Pause.h), no screen hears the mouse or a key.

// Letterboxes the plane in the new size (View.h), and asks for the plane's shape again
// when ResizeAsker.h says so.
void onReshape(int width, int height);
void onDisplay();
// Run once, right after the first frame is swapped, then forgotten; null for nothing.
// main hands it what the first picture does not need, so that the window shows sooner.
extern void (*afterFirstFrame)();
// One tick, which the platform's main loop runs at its pace (platform/MainLoop.h):
// advances the frame clock and runs the screen's idle, unless the game stands still
// (Pause.h). True when anything asked for a redraw since the last tick (Redraw.h): the
// frame is to be drawn.
bool runTick();
// Buttons pressed or released on a bar beside the plane reach no screen; a press on the
// plane while paused goes on (Pause::takeMouse).
void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);
void onPassiveMotion(int x, int y);
// Esc, Ctrl+Q (and Alt+F4 in onSpecial) end the game with status 0 (Quit.h); Alt+Enter (and
// F11 in onSpecial) toggles fullscreen; M mutes and unmutes; P pauses and goes on. The
// keys of the window's own work while paused. The platform drops the
// presses that a held key repeats (prepareWindow, platform/Platform.h), so a key held down
// since before the window had the focus (one that just ended another window) does
// nothing here.
void onKeyboard(unsigned char key, int x, int y);
void onKeyboardUp(unsigned char key, int x, int y);
void onSpecial(int key, int x, int y);
void onSpecialUp(int key, int x, int y);

// Registers the callbacks, and follows whether the window is seen (platform/WindowSight.h)
// for the pause.
void registerCallbacks();

// The M key's switch; null (M does nothing) until main makes it. Not owned.
extern MuteSwitch* muteSwitch;
// The player's pause's card; null (the pause shows nothing) until main makes it. Not owned.
extern PauseCard* pauseCard;
