// The game's window moved to a monitor of another scale. Windows then sends it
// WM_DPICHANGED with the rectangle it suggests at the new scale; Wine gives every monitor
// the one DPI of its prefix and never sends it, so the test sends it to the window as
// Windows would, through the procedure that prepareWindow puts in front of GLUT's.
#include <GL/freeglut.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "platform/Platform.h"
#include "platform/windows/GameWindow.h"
#include "shell/Callbacks.h"
#include "support/GlContext.h"
#include "support/Polling.h"

namespace {

class MonitorScaleChangeTest : public GlTest {};

// From 96 dpi to 120 (125 %): Windows scales the whole window, frame too, so the picture
// within it is no longer 4:3 until the game's reshape asks for that shape again.
TEST_F(MonitorScaleChangeTest, TheWindowTakesTheSuggestedRectangleThenThePlanesShape) {
    prepareWindow();
    glutReshapeFunc(onReshape);
    const HWND window = gameWindow();
    ASSERT_NE(window, nullptr);
    RECT before{};
    ASSERT_TRUE(GetWindowRect(window, &before));
    const LONG width = (before.right - before.left) * 5 / 4;
    const LONG height = (before.bottom - before.top) * 5 / 4;
    const RECT suggested{before.left + 30, before.top + 20, before.left + 30 + width,
                         before.top + 20 + height};

    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
    RECT now{};
    ASSERT_TRUE(GetWindowRect(window, &now));
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.top, suggested.top);
    EXPECT_EQ(now.right, suggested.right);
    EXPECT_EQ(now.bottom, suggested.bottom);

    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    const LONG clientWidth = client.right;
    ASSERT_NE(client.bottom, clientWidth * 3 / 4) << "the frame left the picture 4:3";
    EXPECT_TRUE(pollUntil(
        [&] {
            glutMainLoopEvent();
            GetClientRect(window, &client);
            return client.right == clientWidth && client.bottom == clientWidth * 3 / 4;
        },
        std::chrono::seconds(20)))
        << "the picture is " << client.right << " by " << client.bottom << ", not " << clientWidth
        << " by " << clientWidth * 3 / 4;
}

}  // namespace
