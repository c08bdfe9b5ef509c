/*
 * Applies the desktop window's one-time setup in order, restoring the remembered fullscreen state
 * last, after vsync has been requested.
 */
#include "platform/desktop/FreeglutWindow.h"

#include <GL/freeglut.h>

#include "platform/desktop/DisplayPacing.h"
#include "platform/desktop/RememberedWindow.h"
#include "platform/desktop/ShadingHints.h"

void settleFreeglutWindow() {
    glutIgnoreKeyRepeat(1);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);
    setShadingHints();
    startFramePacing();
    restoreRememberedWindow();
}
