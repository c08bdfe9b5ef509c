/*
 * Finds the GLX extension that can set the swap interval and turns vsync on through it. The probe
 * has to run first, with the GLX context current, since it fills the function pointers that the
 * request reads; where it found none, the request answers false.
 */
#include "platform/desktop/SwapControl.h"

#include <GL/glx.h>

#include "shell/ExtensionList.h"

bool swapControlSupported = false;

namespace {

// GLX_EXT_swap_control's takes the drawable; the MESA and SGI variants take the interval
// alone, for the current drawable. At most one of the two is set.
using DrawableIntervalFn = void (*)(Display* display, GLXDrawable drawable, int interval);
DrawableIntervalFn swapIntervalEXT = nullptr;
using IntervalOnlyFn = int (*)(int interval);
IntervalOnlyFn swapIntervalOther = nullptr;

void* glxFunction(const char* name) {
    return reinterpret_cast<void*>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

}  // namespace

void probeSwapControl() {
    // Cleared before the early returns, so that a failed probe leaves nothing from an earlier one.
    swapIntervalEXT = nullptr;
    swapIntervalOther = nullptr;
    swapControlSupported = false;
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions) return;
    // The list is asked first because glXGetProcAddressARB can give a non-null address even for a
    // function the driver doesn't support.
    if (hasExtension(extensions, "GLX_EXT_swap_control"))
        swapIntervalEXT = reinterpret_cast<DrawableIntervalFn>(glxFunction("glXSwapIntervalEXT"));
    else if (hasExtension(extensions, "GLX_MESA_swap_control"))
        swapIntervalOther = reinterpret_cast<IntervalOnlyFn>(glxFunction("glXSwapIntervalMESA"));
    else if (hasExtension(extensions, "GLX_SGI_swap_control"))
        swapIntervalOther = reinterpret_cast<IntervalOnlyFn>(glxFunction("glXSwapIntervalSGI"));
    swapControlSupported = swapIntervalEXT || swapIntervalOther;
}

bool requestVsync() {
    if (swapIntervalEXT) {
        Display* display = glXGetCurrentDisplay();
        const GLXDrawable drawable = glXGetCurrentDrawable();
        if (!display || !drawable) return false;
        swapIntervalEXT(display, drawable, 1);
        return true;
    }
    // These variants answer 0 for success; the EXT one returns nothing, so its true means only
    // that the interval was asked for.
    return swapIntervalOther && swapIntervalOther(1) == 0;
}
