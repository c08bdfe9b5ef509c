#include "platform/desktop/RememberedWindow.h"

#include <GL/freeglut.h>

#include "platform/Desktop.h"
#include "shell/PlayerSettings.h"

namespace {
void moved(int, int) {
    if (playerSettings) playerSettings->windowChanged();
}
}  // namespace

void restoreRememberedWindow() {
    glutPositionFunc(moved);
    if (playerSettings && playerSettings->settings().fullscreen) toggleFullscreen();
}
