#include "shell/RenderState.h"

#include <GL/gl.h>
#include <GL/glx.h>

#include <cstring>

bool swapControlSupported = false;
SwapIntervalFn glxSwapIntervalEXT = nullptr;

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
