#include "shell/Desktop.h"

#include <GL/freeglut.h>
#include <windows.h>

#include "shell/windows/GameWindow.h"

namespace {

// Width and height that a frame of `style` adds around a window's picture.
PixelSize frameAround(DWORD style, DWORD extendedStyle) {
    RECT frame{0, 0, 0, 0};
    if (!AdjustWindowRectEx(&frame, style, FALSE, extendedStyle)) return {0, 0};
    return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

PixelSize desktopWorkArea() {
    const HWND window = gameWindow();
    const HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                    : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info))
        return {glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)};
    // The monitor less the taskbar and any docked bars.
    PixelSize area{info.rcWork.right - info.rcWork.left, info.rcWork.bottom - info.rcWork.top};
    // Before the window exists, the frame is the one GLUT gives every window it makes.
    const PixelSize frame =
        window ? frameAround(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                             static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)))
               : frameAround(WS_OVERLAPPEDWINDOW, 0);
    if (frame.width >= 0 && frame.width < area.width) area.width -= frame.width;
    if (frame.height >= 0 && frame.height < area.height) area.height -= frame.height;
    return area;
}

bool windowSizeHeld() {
    if (glutGet(GLUT_FULL_SCREEN)) return true;
    const HWND window = gameWindow();
    return window && IsZoomed(window);
}

void toggleFullscreen() { glutFullScreenToggle(); }

double desktopScale() { return 1; }
