#include "platform/desktop/FreeglutWindow.h"

#include <GL/freeglut.h>

#include "platform/desktop/RememberedWindow.h"

void settleFreeglutWindow() {
    glutIgnoreKeyRepeat(1);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);
    restoreRememberedWindow();
}
