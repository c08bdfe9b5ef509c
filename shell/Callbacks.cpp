#include "shell/Callbacks.h"

#include <GL/glut.h>

#include "media/TextureCache.h"
#include "platform/Desktop.h"
#include "platform/FramePacing.h"
#include "platform/Quit.h"
#include "platform/WindowSight.h"
#include "shell/FrameClock.h"
#include "shell/Pause.h"
#include "shell/PlayerSettings.h"
#include "shell/Redraw.h"
#include "shell/RenderState.h"
#include "shell/ResizeAsker.h"
#include "shell/State.h"
#include "shell/View.h"

namespace {
constexpr unsigned char kEscape = 27;
// GLUT reports Ctrl+Q as this control code.
constexpr unsigned char kCtrlQ = 17;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kTab = 9;

// The action a key of the keyboard callback asks for; false for none. Keys held with Ctrl
// or Alt are the desktop's, or the game's own shortcuts.
bool actionOfKey(unsigned char key, KeyAction* action) {
    const int modifiers = glutGetModifiers();
    if (modifiers & (GLUT_ACTIVE_CTRL | GLUT_ACTIVE_ALT)) return false;
    switch (key) {
    case kEnter:
    case ' ':
        *action = KeyAction::Press;
        return true;
    case kTab:
        *action = (modifiers & GLUT_ACTIVE_SHIFT) ? KeyAction::Previous : KeyAction::Next;
        return true;
    case 'g':
    case 'G':
        *action = KeyAction::Guess;
        return true;
    default:
        return false;
    }
}

// The action an arrow of the special callback asks for; false for any other key.
bool actionOfSpecial(int key, KeyAction* action) {
    switch (key) {
    case GLUT_KEY_UP:
        *action = KeyAction::Up;
        return true;
    case GLUT_KEY_DOWN:
        *action = KeyAction::Down;
        return true;
    case GLUT_KEY_LEFT:
        *action = KeyAction::Left;
        return true;
    case GLUT_KEY_RIGHT:
        *action = KeyAction::Right;
        return true;
    default:
        return false;
    }
}

ResizeAsker resizeAsker;

// Whether the next frame is watched for the pictures it draws (media/TextureCache.h):
// the first of a screen, or of a new plane size, whose pictures' versions the others
// needn't keep.
bool watchPictures = false;
// The screen the last frame drew; not owned.
const State* lastDrawnState = nullptr;

// The fullscreen keys: the player's settings note the change.
void toggleFullscreenKept() {
    toggleFullscreen();
    if (playerSettings) playerSettings->windowChanged();
}
}  // namespace

MuteSwitch* muteSwitch = nullptr;
PauseCard* pauseCard = nullptr;

void onReshape(int width, int height) {
    requestRedraw();
    // Before main has set the view up there is no window of the game's to shape.
    if (!activeView) return;
    const Letterbox before = activeView->plane;
    activeView->reshape(width, height);
    if (playerSettings) playerSettings->windowChanged();
    if (activeView->plane.width != before.width || activeView->plane.height != before.height)
        watchPictures = true;
    PixelSize ask;
    if (width > 0 && height > 0 &&
        resizeAsker.reshaped({width, height}, desktopWorkArea(), windowSizeHeld(), &ask))
        glutReshapeWindow(ask.width, ask.height);
}

void (*afterFirstFrame)() = nullptr;

void onDisplay() {
    if (currentState != lastDrawnState) watchPictures = true;
    lastDrawnState = currentState;
    const bool watched = watchPictures;
    if (watched) watchPictureUse();
    clearFrame();
    glPushMatrix();
    if (currentState) currentState->display();
    if (pauseCard && gamePause.paused()) pauseCard->draw();
    if (muteSwitch) muteSwitch->draw();
    glPopMatrix();
    glutSwapBuffers();
    if (watched) {
        dropUnseenVersions();
        watchPictures = false;
    }
    if (afterFirstFrame) {
        void (*then)() = afterFirstFrame;
        afterFirstFrame = nullptr;
        then();
    }
}

bool runTick() {
    // While the game stands still, only a redraw asked for (the pause's card, the mute
    // switch's line) is drawn.
    if (gamePause.holding()) return takeRedrawRequest();
    updateFrameClock(longestOrdinaryFrame());
    if (currentState) currentState->idle();
    if (muteSwitch) muteSwitch->idle();
    if (playerSettings) playerSettings->idle();
    // A screen where nothing moved keeps its last frame.
    return takeRedrawRequest();
}

void onMouse(int button, int state, int x, int y) {
    if (activeView && !onPlane(x, y)) return;
    if (gamePause.takeMouse(button, state)) return;
    if (currentState) currentState->mouse(button, state, x, y);
}

void onMotion(int x, int y) {
    if (currentState && !gamePause.paused()) currentState->motion(x, y);
}

void onPassiveMotion(int x, int y) {
    if (currentState && !gamePause.paused()) currentState->passiveMotion(x, y);
}

void onKeyboard(unsigned char key, int x, int y) {
    if (key == kEscape || key == kCtrlQ) {
        quitGame(0);
        return;
    }
    if (key == kEnter && (glutGetModifiers() & GLUT_ACTIVE_ALT)) {
        toggleFullscreenKept();
        return;
    }
    if ((key == 'm' || key == 'M') &&
        !(glutGetModifiers() & (GLUT_ACTIVE_CTRL | GLUT_ACTIVE_ALT))) {
        if (muteSwitch && muteSwitch->toggle() && playerSettings)
            playerSettings->soundChanged(muteSwitch->soundOn());
        return;
    }
    if ((key == 'p' || key == 'P') &&
        !(glutGetModifiers() & (GLUT_ACTIVE_CTRL | GLUT_ACTIVE_ALT))) {
        gamePause.toggle();
        return;
    }
    if (!currentState || gamePause.paused()) return;
    currentState->keyboard(key, x, y);
    KeyAction action;
    if (actionOfKey(key, &action)) currentState->keyAction(action);
}

void onKeyboardUp(unsigned char key, int x, int y) {
    if (currentState && !gamePause.paused()) currentState->keyboardUp(key, x, y);
}

void onSpecial(int key, int x, int y) {
    if (key == GLUT_KEY_F4 && (glutGetModifiers() & GLUT_ACTIVE_ALT)) {
        quitGame(0);
        return;
    }
    if (key == GLUT_KEY_F11) {
        toggleFullscreenKept();
        return;
    }
    if (!currentState || gamePause.paused()) return;
    currentState->special(key, x, y);
    KeyAction action;
    if (actionOfSpecial(key, &action)) currentState->keyAction(action);
}

void onSpecialUp(int key, int x, int y) {
    if (currentState && !gamePause.paused()) currentState->specialUp(key, x, y);
}

void registerCallbacks() {
    glutReshapeFunc(onReshape);
    glutDisplayFunc(onDisplay);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutPassiveMotionFunc(onPassiveMotion);
    glutKeyboardFunc(onKeyboard);
    glutKeyboardUpFunc(onKeyboardUp);
    glutSpecialFunc(onSpecial);
    glutSpecialUpFunc(onSpecialUp);
    followWindowSight([](bool seen) { gamePause.windowSeen(seen); });
}
