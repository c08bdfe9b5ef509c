/*
 * Checks a remembered window place against the monitors there are now, and reads the window's
 * present place into the settings. The position is the outer frame's corner, the size that of the
 * picture inside.
 */
#include "platform/WindowSettings.h"

#include <GL/freeglut.h>
#include <windows.h>

#include "platform/Desktop.h"
#include "platform/desktop/RememberedWindow.h"
#include "platform/windows/GameWindow.h"

bool rememberedPlaceFits(const Settings& settings) {
    const RECT place = {settings.x, settings.y, settings.x + settings.width,
                        settings.y + settings.height};
    // Null if the place touches no monitor, else the one it overlaps most. On a work area from 0
    // to 1920, x 1500 with width 800 ends at 2300 and is refused.
    const HMONITOR monitor = MonitorFromRect(&place, MONITOR_DEFAULTTONULL);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !GetMonitorInfoW(monitor, &info)) return false;
    const RECT& work = info.rcWork;
    return place.left >= work.left && place.top >= work.top && place.right <= work.right &&
           place.bottom <= work.bottom;
}

void readWindowSettings(Settings* settings) {
    settings->fullscreen = glutGet(GLUT_FULL_SCREEN);
    const HWND window = gameWindow();
    // While fullscreen, maximised or minimised, the place already in the settings stays, so the
    // ordinary one isn't overwritten.
    if (!window || windowSizeHeld() || IsIconic(window)) return;
    RECT frame{}, picture{};
    if (!GetWindowRect(window, &frame) || !GetClientRect(window, &picture)) return;
    if (picture.right <= 0 || picture.bottom <= 0) return;
    settings->placed = true;
    settings->x = frame.left;
    settings->y = frame.top;
    // A client rectangle starts at 0, 0, so its right and bottom are the picture's width and
    // height.
    settings->width = picture.right;
    settings->height = picture.bottom;
}
