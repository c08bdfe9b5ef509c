// The swap control probe on WGL: what the context's driver offers, against what the game
// records. Under Wine, WGL's extensions are those of the GLX driver beneath it.
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/desktop/SwapControl.h"
#include "support/GlContext.h"

namespace {

using ExtensionsArbFn = const char*(WINAPI*)(HDC dc);

// Whether the words of the context's WGL extension string include `name`.
bool wglOffers(const char* name) {
    const auto extensions = reinterpret_cast<ExtensionsArbFn>(
        reinterpret_cast<void*>(wglGetProcAddress("wglGetExtensionsStringARB")));
    if (!extensions) return false;
    const char* all = extensions(wglGetCurrentDC());
    std::istringstream words(all ? all : "");
    for (std::string word; words >> word;)
        if (word == name) return true;
    return false;
}

class SwapControlTest : public GlTest {};

TEST_F(SwapControlTest, IsRecordedWhenTheDriverOffersIt) {
    ASSERT_NE(nullptr, wglGetCurrentContext());
    const bool offered = wglOffers("WGL_EXT_swap_control");
    swapControlSupported = !offered;
    probeSwapControl();
    EXPECT_EQ(offered, swapControlSupported);
    EXPECT_EQ(offered, requestVsync());
}

// Without a current context there is nothing to ask: no swap control, and no vsync.
TEST_F(SwapControlTest, WithoutAContextIsNotSupported) {
    const HDC dc = wglGetCurrentDC();
    const HGLRC context = wglGetCurrentContext();
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    swapControlSupported = true;
    probeSwapControl();
    const bool supported = swapControlSupported;
    const bool vsync = requestVsync();
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    EXPECT_FALSE(supported);
    EXPECT_FALSE(vsync);
}

}  // namespace
