// The desktop's scale read from Xft.dpi among the X resources on the root window of the
// test's display, where xrdb puts them, before the game has a window.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Desktop.h"

// After gtest: X11's macros (None, Bool) would break its headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The display's RESOURCE_MANAGER set to a test's text, and put back as it was afterwards.
// Its connection stays open meanwhile: a server whose last client leaves resets, and the
// root window's properties go with it.
class RootResources : public testing::Test {
protected:
    void SetUp() override {
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr) << "no X display";
        before = read();
    }
    void TearDown() override {
        if (!display) return;
        if (before)
            write(*before);
        else
            XDeleteProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER);
        XCloseDisplay(display);
    }

    void write(const std::string& text) {
        XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
        XSync(display, False);
    }

    std::optional<std::string> read() {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, 0, 1 << 20,
                               False, XA_STRING, &type, &format, &count, &after,
                               &data) != Success ||
            type != XA_STRING) {
            if (data) XFree(data);
            return std::nullopt;
        }
        std::string text(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return text;
    }

    Display* display = nullptr;
    std::optional<std::string> before;
};

TEST_F(RootResources, TheScaleIsXftDpiOverNinetySix) {
    const struct {
        const char* resources;
        double scale;
    } cases[] = {
        {"Xft.dpi:\t192\n", 2},
        {"Xft.dpi:\t144\n", 1.5},
        // Among a desktop's other resources, with blanks after the value, in C's notation
        // whatever the locale.
        {"Xft.antialias:\t1\nXft.dpi: 120  \nXft.rgba:\trgb\n*background:\tgrey\n", 1.25},
        {"Xft.dpi:\t168.5\n", 168.5 / 96},
        // Set, but for other programs than the desktop's: no scale here.
        {"Xft.antialias:\t1\nxterm*faceSize:\t12\n", 1},
        {"", 1},
        // Nonsense counts as no setting.
        {"Xft.dpi:\t0\n", 1},
        {"Xft.dpi:\t-192\n", 1},
        {"Xft.dpi:\tlarge\n", 1},
        {"Xft.dpi:\t192dpi\n", 1},
        {"Xft.dpi:\t\n", 1},
        {"Xft.dpi:\tnan\n", 1},
        {"Xft.dpi:\tinf\n", 1},
        {"Xft.dpi:\t1e999\n", 1},
    };
    for (const auto& c : cases) {
        write(c.resources);
        EXPECT_DOUBLE_EQ(c.scale, desktopScale()) << "with the resources \"" << c.resources << "\"";
    }
    XDeleteProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER);
    XSync(display, False);
    EXPECT_EQ(1, desktopScale()) << "with no resources at all";
}

}  // namespace
