/*
 * Follows one window's visibility over a separate X connection. Once started, each call of
 * takeEvents drains the queue, updates the mapped and hidden flags that persist between calls, and
 * combines them.
 */
#include "platform/linux/WindowStateWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

WindowStateWatch::~WindowStateWatch() {
    if (display_) XCloseDisplay(display_);
}

bool WindowStateWatch::start(const char* displayName, unsigned long window) {
    display_ = XOpenDisplay(displayName);
    if (!display_) return false;
    window_ = window;
    netWmState_ = XInternAtom(display_, "_NET_WM_STATE", False);
    hiddenState_ = XInternAtom(display_, "_NET_WM_STATE_HIDDEN", False);
    // X keeps an event mask for each client, so this selection doesn't disturb the one GLUT made
    // on the same window.
    XSelectInput(display_, window_, StructureNotifyMask | PropertyChangeMask);
    XFlush(display_);
    return true;
}

bool WindowStateWatch::takeEvents() {
    if (!display_) return true;
    bool stateChanged = false;
    // XNextEvent blocks on an empty queue, so it is called only while events are waiting.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MapNotify && event.xmap.window == window_)
            mapped_ = true;
        else if (event.type == UnmapNotify && event.xunmap.window == window_)
            mapped_ = false;
        else if (event.type == PropertyNotify && event.xproperty.atom == netWmState_)
            stateChanged = true;
    }
    // Asked once after the queue is drained, however many changes came, since the query gives the
    // property's present value.
    if (stateChanged) hidden_ = hiddenByTheWindowManager();
    return mapped_ && !hidden_;
}

bool WindowStateWatch::hiddenByTheWindowManager() const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A failed read counts as not hidden, and so does a missing property, whose type comes back as
    // None. At most 64 atoms are read.
    if (XGetWindowProperty(display_, window_, netWmState_, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data) != Success)
        return false;
    bool hidden = false;
    if (data && type == XA_ATOM && format == 32) {
        // Xlib hands 32-bit items as longs.
        const unsigned long* states = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (states[i] == hiddenState_) hidden = true;
    }
    if (data) XFree(data);
    return hidden;
}
