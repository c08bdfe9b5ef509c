#include "shell/View.h"

#include <GL/glu.h>
#include <GL/glut.h>
#include <GL/glx.h>

#include <cstring>

View* activeView = nullptr;
bool swapControlSupported = false;
SwapIntervalFn glxSwapIntervalEXT = nullptr;

void View::reshape(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) return;
    // The window always keeps a 4:3 shape; the height GLUT reported is not used.
    const int h = static_cast<int>(newWidth * 0.75);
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
    glScalef(static_cast<float>(newWidth / 800.0), static_cast<float>(h / 600.0), 1);
}

Point3 windowToLogical(int x, int y) {
    // Both axes use the width's factor: reshape keeps the height at 3/4 of the width.
    const float f = static_cast<float>(800.0 / activeView->width);
    return Point3{x * f - 400, 300 - y * f, 0};
}

void probeSwapControl() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions || !std::strstr(extensions, "GLX_EXT_swap_control")) return;
    swapControlSupported = true;
    glxSwapIntervalEXT = reinterpret_cast<SwapIntervalFn>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXSwapIntervalEXT")));
}

void setFaceCulling(bool enabled) {
    if (enabled) {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

void setDepthTest(bool enabled, bool alphaTest) {
    if (enabled) {
        glEnable(GL_DEPTH_TEST);
        glClearDepth(1.0);
        glDepthFunc(GL_LEQUAL);
        if (alphaTest) {
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GREATER, 0.001f);
        }
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void setFixedRenderState() {
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT, GL_FILL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    probeSwapControl();
    setFaceCulling(false);
    setDepthTest(false, false);
    glEnable(GL_NORMALIZE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
