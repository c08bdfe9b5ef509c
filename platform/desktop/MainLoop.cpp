#include "platform/MainLoop.h"

#include <GL/glut.h>

#include <cstdlib>

void runMainLoop() {
    glutMainLoop();
    // GLUT exits on its own when the window closes (FreeglutWindow.h); this is only for
    // a GLUT whose loop returns.
    std::exit(0);
}
