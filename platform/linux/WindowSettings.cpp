/*
 * Checks a remembered window place against the present screen, and reads the window's present
 * place and fullscreen state into the settings.
 */
#include "platform/WindowSettings.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include "platform/Desktop.h"
#include "platform/desktop/RememberedWindow.h"
#include "platform/linux/WorkArea.h"

bool rememberedPlaceFits(const Settings& settings) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const ScreenRect place = {settings.x, settings.y, settings.width, settings.height};
    // The area is that of one monitor, so a place that straddles two doesn't fit.
    const bool fits = contains(workAreaAround(display, place), place);
    XCloseDisplay(display);
    return fits;
}

void readWindowSettings(Settings* settings) {
    settings->fullscreen = glutGet(GLUT_FULL_SCREEN);
    // From here on, each early return leaves the place already in the settings untouched; only
    // fullscreen has been updated.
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
