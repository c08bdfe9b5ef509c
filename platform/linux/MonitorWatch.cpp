/*
 * Keeps a private X connection and, through it, the refresh rate of the monitor under one window.
 * A successful start subscribes to the notices and takes a first reading; from then on takeNotices
 * empties the event queue and reads the rate again only when something had come.
 */
#include "platform/linux/MonitorWatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <vector>

#include "platform/linux/Monitors.h"

MonitorWatch::~MonitorWatch() {
    if (display_) XCloseDisplay(display_);
}

bool MonitorWatch::start(const char* displayName, unsigned long window) {
    display_ = XOpenDisplay(displayName);
    if (!display_) return false;
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display_, &eventBase, &errorBase)) {
        // Clearing the pointer keeps the destructor from closing the connection again, and leaves
        // takeNotices and fileDescriptor answering as before start.
        XCloseDisplay(display_);
        display_ = nullptr;
        return false;
    }
    window_ = window;
    XRRSelectInput(display_, DefaultRootWindow(display_),
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask);
    // A window manager that moves the frame around the window tells the window by a
    // ConfigureNotify of its own, sent to every client that selected this.
    XSelectInput(display_, window_, StructureNotifyMask);
    // Read after the events are selected, so a change during the reading still leaves a notice.
    rate_ = readRate();
    return true;
}

int MonitorWatch::fileDescriptor() const { return display_ ? ConnectionNumber(display_) : -1; }

bool MonitorWatch::takeNotices() {
    if (!display_ || XPending(display_) == 0) return false;
    // Empties the queue before a single reading, so a burst of moves costs one set of round trips.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        XRRUpdateConfiguration(&event);
    }
    const int was = rate_;
    rate_ = readRate();
    return rate_ != was;
}

int MonitorWatch::readRate() const {
    const Window root = DefaultRootWindow(display_);
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, perhaps a window manager's frame, so
    // the origin is translated to root coordinates, which the CRTCs use.
    if (!XGetWindowAttributes(display_, window_, &attributes) ||
        !XTranslateCoordinates(display_, window_, root, 0, 0, &x, &y, &child))
        return 0;
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display_, root);
    if (!resources) return 0;
    std::vector<Monitor> monitors;
    for (int i = 0; i < resources->ncrtc; ++i) {
        XRRCrtcInfo* crtc = XRRGetCrtcInfo(display_, resources, resources->crtcs[i]);
        if (!crtc) continue;
        // A CRTC that is switched off has mode None and adds no monitor.
        for (int m = 0; crtc->mode != None && m < resources->nmode; ++m) {
            const XRRModeInfo& mode = resources->modes[m];
            if (mode.id != crtc->mode) continue;
            const int rate =
                modeRefreshRate(mode.dotClock, mode.hTotal, mode.vTotal,
                                mode.modeFlags & RR_DoubleScan, mode.modeFlags & RR_Interlace);
            monitors.push_back(
                {{crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)},
                 rate});
        }
        XRRFreeCrtcInfo(crtc);
    }
    XRRFreeScreenResources(resources);
    return refreshRateUnder(monitors, {x, y, attributes.width, attributes.height});
}
