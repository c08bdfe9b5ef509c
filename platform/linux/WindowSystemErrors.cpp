/*
 * Replaces Xlib's process-wide error handler with one that reports the error's text and request
 * number, then returns, which lets the program carry on.
 */
#include "platform/linux/WindowSystemErrors.h"

#include <GL/glx.h>

#include <string>

#include "media/Report.h"

namespace {

int reportError(Display* display, XErrorEvent* error) {
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    const std::string request = std::to_string(error->request_code);
    report("X error ignored: ", text, (" (request " + request + ")").c_str());
    // Xlib ignores this value.
    return 0;
}

}  // namespace

void reportWindowSystemErrors() {
    if (!glXGetCurrentDisplay()) return;
    XSetErrorHandler(reportError);
}
