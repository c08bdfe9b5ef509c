#include "shell/View.h"

#include <GL/glu.h>
#include <GL/glut.h>

void View::reshape(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) return;
    // The window always keeps the plane's shape; the height GLUT reported is not used.
    const int h = static_cast<int>(newWidth * (static_cast<double>(kPlaneHeight) / kPlaneWidth));
    glutReshapeWindow(newWidth, h);
    width = newWidth;
    height = h;
    aspect = static_cast<double>(newWidth) / h;
    glViewport(0, 0, newWidth, h);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (perspective)
        gluPerspective(fieldOfView, aspect, 0.1, 1000);
    else
        glOrtho(0, newWidth, 0, h, 0, 100);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(static_cast<float>(newWidth / 2), static_cast<float>(h / 2), position.z);
    // Puts pixel centres on whole logical coordinates for crisp one-pixel lines.
    if (!perspective) glTranslatef(0.375f, 0.375f, 0);
    glScalef(static_cast<float>(newWidth / static_cast<double>(kPlaneWidth)),
             static_cast<float>(h / static_cast<double>(kPlaneHeight)), 1);
}
