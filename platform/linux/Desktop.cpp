#include "platform/Desktop.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xresource.h>  // Required for: the resource database that holds Xft.dpi
#include <X11/extensions/Xrandr.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/linux/Monitors.h"
#include "platform/linux/WorkArea.h"

namespace {

// A window property of 32-bit items (longs in Xlib's hands), up to `most` of them;
// empty when it is missing or of another type. Freed by XFree.
struct Property {
    unsigned long* items = nullptr;
    unsigned long count = 0;

    Property(Display* display, Window window, const char* name, Atom type, long most) {
        const Atom atom = XInternAtom(display, name, True);
        if (atom == 0) return;
        Atom actualType = 0;
        int format = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, atom, 0, most, False, type, &actualType, &format,
                               &count, &after, &data) != Success)
            return;
        if (actualType != type || format != 32 || !data) {
            count = 0;
            if (data) XFree(data);
            return;
        }
        items = reinterpret_cast<unsigned long*>(data);
    }
    ~Property() {
        if (items) XFree(items);
    }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
};

// The desktop's work area across every monitor: _NET_WORKAREA of the current virtual
// desktop, or the whole screen where the window manager doesn't say.
ScreenRect desktopArea(Display* display) {
    const int screen = DefaultScreen(display);
    ScreenRect area = {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
    const Window root = RootWindow(display, screen);
    // Four numbers per virtual desktop: x, y, width and height.
    const Property desktops(display, root, "_NET_WORKAREA", XA_CARDINAL, 4 * 64);
    if (desktops.count < 4) return area;
    const Property current(display, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL, 1);
    unsigned long index = current.count == 1 ? current.items[0] : 0;
    if (4 * index + 3 >= desktops.count) index = 0;
    const ScreenRect told = {static_cast<int>(desktops.items[4 * index]),
                             static_cast<int>(desktops.items[4 * index + 1]),
                             static_cast<int>(desktops.items[4 * index + 2]),
                             static_cast<int>(desktops.items[4 * index + 3])};
    // A work area beyond the screen, or empty, is a window manager's mistake.
    const ScreenRect within = intersection(told, area);
    return within.width > 0 && within.height > 0 ? within : area;
}

// The monitors as RandR shows them, the primary one first; none where the server has no
// RandR 1.5.
std::vector<ScreenRect> monitorsOf(Display* display) {
    std::vector<ScreenRect> monitors;
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) return monitors;
    int count = 0;
    XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    if (!info) return monitors;
    for (int i = 0; i < count; ++i) {
        const ScreenRect rect = {info[i].x, info[i].y, info[i].width, info[i].height};
        if (info[i].primary)
            monitors.insert(monitors.begin(), rect);
        else
            monitors.push_back(rect);
    }
    XRRFreeMonitors(info);
    return monitors;
}

// The work area less what the window manager's frame adds around `window` (its title
// bar and borders), so that the whole frame fits.
PixelSize insideFrame(Display* display, Window window, PixelSize area) {
    // Left, right, top and bottom, in pixels.
    const Property frame(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (frame.count != 4) return area;
    const long across = static_cast<long>(frame.items[0] + frame.items[1]);
    const long down = static_cast<long>(frame.items[2] + frame.items[3]);
    if (across >= 0 && across < area.width) area.width -= static_cast<int>(across);
    if (down >= 0 && down < area.height) area.height -= static_cast<int>(down);
    return area;
}

// The dots per inch that a desktop scale of 1 stands for.
constexpr double kUnscaledDpi = 96;

// Xft.dpi of the X resources that `display` was opened with (the root window's
// RESOURCE_MANAGER, as xrdb sets it), as a number; 0 where it is missing or is no number.
double xftDpi(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (!resources) return 0;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    char* type = nullptr;
    XrmValue value = {};
    double dpi = 0;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        // The value as written, less the blanks a resource file may leave after it.
        const char* text = value.addr;
        const char* end = text + std::strlen(text);
        while (end > text && (end[-1] == ' ' || end[-1] == '\t')) --end;
        // from_chars reads the same "1.5" whatever locale the process runs in.
        const std::from_chars_result read = std::from_chars(text, end, dpi);
        if (read.ec != std::errc() || read.ptr != end) dpi = 0;
    }
    XrmDestroyDatabase(database);
    return dpi;
}

double scaleOf(Display* display) {
    const double dpi = xftDpi(display);
    return std::isfinite(dpi) && dpi > 0 ? dpi / kUnscaledDpi : 1;
}

}  // namespace

ScreenRect workAreaAround(Display* display, ScreenRect window) {
    return monitorWorkArea(monitorsOf(display), desktopArea(display), window);
}

ScreenRect placeOf(Display* display, Window window) {
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return {};
    return {x, y, attributes.width, attributes.height};
}

ScreenRect framedPlaceOf(Display* display, Window window) {
    ScreenRect place = placeOf(display, window);
    // Left, right, top and bottom, in pixels.
    const Property frame(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (frame.count == 4 && place.width > 0) {
        place.x -= static_cast<int>(frame.items[0]);
        place.y -= static_cast<int>(frame.items[2]);
    }
    return place;
}

PixelSize desktopWorkArea() {
    if (Display* display = glXGetCurrentDisplay()) {
        const GLXDrawable window = glXGetCurrentDrawable();
        const ScreenRect area =
            workAreaAround(display, window ? placeOf(display, window) : ScreenRect{});
        const PixelSize size = {area.width, area.height};
        return window ? insideFrame(display, window, size) : size;
    }
    // Before the window (and its context) exists: a connection of our own, for the asking.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)};
    const ScreenRect area = workAreaAround(display, {});
    XCloseDisplay(display);
    return {area.width, area.height};
}

bool windowSizeHeld() {
    if (glutGet(GLUT_FULL_SCREEN)) return true;
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window) return false;
    const Property states(display, window, "_NET_WM_STATE", XA_ATOM, 32);
    const Atom held[] = {XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True),
                         XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", True),
                         XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", True)};
    for (unsigned long i = 0; i < states.count; ++i)
        for (Atom atom : held)
            if (atom != 0 && states.items[i] == atom) return true;
    return false;
}

void toggleFullscreen() { glutFullScreenToggle(); }

// A scale far beyond any screen's (Xft.dpi: 1e9) is left for firstWindowSize to bound.
double desktopScale() {
    if (Display* display = glXGetCurrentDisplay()) return scaleOf(display);
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const double scale = scaleOf(display);
    XCloseDisplay(display);
    return scale;
}
