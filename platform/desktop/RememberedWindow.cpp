/*
 * Restores the window in two stages: initFirstWindow picks place and size before GLUT creates it,
 * restoreRememberedWindow acts on the existing one.
 */
#include "platform/desktop/RememberedWindow.h"

#include <GL/freeglut.h>

#include "platform/Desktop.h"
#include "platform/WindowSettings.h"
#include "shell/PlayerSettings.h"
#include "shell/WindowSizing.h"

namespace {
// The new position is ignored; the settings only hear that something changed.
void moved(int, int) {
    if (playerSettings) playerSettings->windowChanged();
}
}  // namespace

void restoreRememberedWindow() {
    glutPositionFunc(moved);
    // A toggle gives fullscreen only because the window starts out windowed.
    if (playerSettings && playerSettings->settings().fullscreen) toggleFullscreen();
}

void initFirstWindow(const Settings& settings) {
    if (settings.placed && rememberedPlaceFits(settings)) {
        glutInitWindowPosition(settings.x, settings.y);
        glutInitWindowSize(settings.width, settings.height);
        return;
    }
    // 800 by 600 times the desktop's scale where it fits, else the largest 4:3 window
    // that does.
    const PixelSize first = firstWindowSize(desktopWorkArea(), desktopScale());
    glutInitWindowSize(first.width, first.height);
}
