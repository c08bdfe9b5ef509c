/*
 * Writes the X class property of the current GL window.
 */
#include "platform/linux/DesktopIdentity.h"

#include <GL/glx.h>
#include <X11/Xutil.h>

void nameWindowForDesktop() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window) return;
    XClassHint* hint = XAllocClassHint();
    if (!hint) return;
    char instance[] = "tattlewick";
    char className[] = "Tattlewick";
    hint->res_name = instance;
    hint->res_class = className;
    XSetClassHint(display, window, hint);
    // XSetClassHint has already copied both strings into its request, so only the struct needs
    // freeing.
    XFree(hint);
    XFlush(display);
}
