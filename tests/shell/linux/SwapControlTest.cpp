// The swap control probe on GLX: what the display offers, against what the game records.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/desktop/SwapControl.h"
#include "support/GlContext.h"

// After gtest: X11's macros (None, Bool) would break its headers.
#include <GL/glx.h>

namespace {

class SwapControlTest : public GlTest {};

TEST_F(SwapControlTest, IsRecordedWhenTheDisplayOffersIt) {
    Display* display = glXGetCurrentDisplay();
    ASSERT_NE(nullptr, display);
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    bool offered = false;
    for (const char* name :
         {"GLX_EXT_swap_control", "GLX_MESA_swap_control", "GLX_SGI_swap_control"})
        offered = offered || (extensions && std::strstr(extensions, name));
    swapControlSupported = !offered;
    probeSwapControl();
    EXPECT_EQ(offered, swapControlSupported);
    EXPECT_EQ(offered, requestVsync());
}

}  // namespace
