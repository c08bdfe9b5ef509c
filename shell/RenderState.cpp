#include "shell/RenderState.h"

#include <GL/gl.h>
#include <GL/glx.h>

#include <cstring>

#include "shell/View.h"

bool swapControlSupported = false;
SwapIntervalFn glxSwapIntervalEXT = nullptr;

namespace {

// Where no picture covers the plane: mid grey.
constexpr float kPlaneGrey = 0.5f;
// The bars around the plane: a deep shade of the plum that outlines everything in the
// pictures, so that the plane reads as framed rather than cut off.
constexpr float kBarRed = 0.165f, kBarGreen = 0.122f, kBarBlue = 0.212f;

// The MESA and SGI variants take the interval alone, for the current drawable.
using IntervalOnlyFn = int (*)(int interval);
IntervalOnlyFn swapIntervalOther = nullptr;

void* glxFunction(const char* name) {
    return reinterpret_cast<void*>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

bool hasExtension(const char* extensions, const char* name) {
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name))
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == 0))
            return true;
    return false;
}

}  // namespace

void probeSwapControl() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions) return;
    if (hasExtension(extensions, "GLX_EXT_swap_control"))
        glxSwapIntervalEXT = reinterpret_cast<SwapIntervalFn>(glxFunction("glXSwapIntervalEXT"));
    else if (hasExtension(extensions, "GLX_MESA_swap_control"))
        swapIntervalOther = reinterpret_cast<IntervalOnlyFn>(glxFunction("glXSwapIntervalMESA"));
    else if (hasExtension(extensions, "GLX_SGI_swap_control"))
        swapIntervalOther = reinterpret_cast<IntervalOnlyFn>(glxFunction("glXSwapIntervalSGI"));
    swapControlSupported = glxSwapIntervalEXT || swapIntervalOther;
}

bool requestVsync() {
    if (glxSwapIntervalEXT) {
        Display* display = glXGetCurrentDisplay();
        const GLXDrawable drawable = glXGetCurrentDrawable();
        if (!display || !drawable) return false;
        glxSwapIntervalEXT(display, drawable, 1);
        return true;
    }
    return swapIntervalOther && swapIntervalOther(1) == 0;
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
    glClearColor(kPlaneGrey, kPlaneGrey, kPlaneGrey, 1.0f);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT, GL_FILL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    probeSwapControl();
    setFaceCulling(false);
    setDepthTest(false, false);
    glEnable(GL_NORMALIZE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void clearFrame() {
    if (!activeView) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const View& view = *activeView;
    if (view.plane.width < view.width || view.plane.height < view.height) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(kBarRed, kBarGreen, kBarBlue, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(kPlaneGrey, kPlaneGrey, kPlaneGrey, 1.0f);
    }
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
