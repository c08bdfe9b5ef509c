#include <GL/glut.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/linux/WindowSystemErrors.h"
#include "support/GlContext.h"
#include "support/StdoutCapture.h"

// After gtest: X11's macros (None, Bool) would break its headers.
#include <GL/glx.h>

// A request the X server refuses (here a window of no size) is one line, and the program
// goes on; Xlib's own handler would have ended it with status 1 and said nothing.
TEST(WindowSystemErrorsTest, ARefusedRequestIsOneLineAndTheGameGoesOn) {
    ensureGlContext();
    reportWindowSystemErrors();
    Display* display = glXGetCurrentDisplay();
    StdoutCapture capture;
    XResizeWindow(display, glXGetCurrentDrawable(), 0, 0);
    XSync(display, False);
    const std::string printed = capture.finish();
    EXPECT_EQ(0u, printed.rfind("X error ignored: BadValue", 0)) << printed;
    EXPECT_EQ(1, std::count(printed.begin(), printed.end(), '\n')) << printed;
    EXPECT_GT(glutGet(GLUT_WINDOW_WIDTH), 0);
}
