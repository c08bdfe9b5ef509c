#include "platform/Desktop.h"

#include <GL/freeglut.h>
#include <windows.h>
// Required for: GetDpiForMonitor's type; the function itself is looked up at run time.
#include <shellscalingapi.h>

#include "platform/windows/GameWindow.h"

namespace {

// The monitor the game's window is on, or, before it exists, the one it will open on:
// GLUT leaves the place to Windows, which opens a program's first window on the primary
// monitor.
HMONITOR gameMonitor() {
    const HWND window = gameWindow();
    return window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                  : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

// Windows 8.1's shcore GetDpiForMonitor, or null where it is missing (Windows 7 and 8).
// Loaded from the system folder alone, once, and kept for the run.
decltype(&GetDpiForMonitor) getDpiForMonitor() {
    static const auto function = []() -> decltype(&GetDpiForMonitor) {
        const HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!shcore) return nullptr;
        return reinterpret_cast<decltype(&GetDpiForMonitor)>(
            reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    }();
    return function;
}

// Dots per inch that Windows gives `monitor` in this per-monitor aware process, 96 at a
// scale of 100 %: the monitor's own on Windows 8.1 and later; before that, the one that
// every monitor shares. 96 where neither can be read.
UINT monitorDpi(HMONITOR monitor) {
    const auto perMonitor = getDpiForMonitor();
    UINT dpiX = 0, dpiY = 0;
    if (perMonitor && monitor && SUCCEEDED(perMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) &&
        dpiX > 0)
        return dpiX;
    const HDC screen = GetDC(nullptr);
    if (!screen) return USER_DEFAULT_SCREEN_DPI;
    const int shared = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return shared > 0 ? static_cast<UINT>(shared) : USER_DEFAULT_SCREEN_DPI;
}

// Width and height that a frame of `style` adds around a window's picture.
PixelSize frameAround(DWORD style, DWORD extendedStyle) {
    RECT frame{0, 0, 0, 0};
    if (!AdjustWindowRectEx(&frame, style, FALSE, extendedStyle)) return {0, 0};
    return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

PixelSize desktopWorkArea() {
    const HWND window = gameWindow();
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(gameMonitor(), &info))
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

double desktopScale() {
    return static_cast<double>(monitorDpi(gameMonitor())) / USER_DEFAULT_SCREEN_DPI;
}
