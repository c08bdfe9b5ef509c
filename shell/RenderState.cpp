#include "shell/RenderState.h"

#include <GL/gl.h>
#include <GL/glx.h>

#include <cstring>

bool swapControlSupported = false;
SwapIntervalFn glxSwapIntervalEXT = nullptr;

namespace {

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
