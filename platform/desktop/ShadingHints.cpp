/*
 * Sets fixed-function GL state, which belongs to the current context.
 */
#include "platform/desktop/ShadingHints.h"

#include <GL/gl.h>

void setShadingHints() {
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}
