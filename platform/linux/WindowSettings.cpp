#include "platform/WindowSettings.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include "platform/Desktop.h"
#include "platform/linux/WorkArea.h"
#include "shell/WindowSizing.h"

namespace {

// Whether a window at the remembered place lies whole within the work area of the
// monitor that would show most of it.
bool fitsAMonitor(const Settings& settings) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const ScreenRect place = {settings.x, settings.y, settings.width, settings.height};
    const bool fits = contains(workAreaAround(display, place), place);
    XCloseDisplay(display);
    return fits;
}

}  // namespace

void initFirstWindow(const Settings& settings) {
    if (settings.placed && fitsAMonitor(settings)) {
        glutInitWindowPosition(settings.x, settings.y);
        glutInitWindowSize(settings.width, settings.height);
        return;
    }
    // 800 by 600 times the desktop's scale where it fits, else the largest 4:3 window
    // that does.
    const PixelSize first = firstWindowSize(desktopWorkArea(), desktopScale());
    glutInitWindowSize(first.width, first.height);
}

void readWindowSettings(Settings* settings) {
    settings->fullscreen = glutGet(GLUT_FULL_SCREEN);
    if (windowSizeHeld()) return;
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window) return;
    const ScreenRect place = framedPlaceOf(display, window);
    if (place.width <= 0 || place.height <= 0) return;
    settings->placed = true;
    settings->x = place.x;
    settings->y = place.y;
    settings->width = place.width;
    settings->height = place.height;
}
