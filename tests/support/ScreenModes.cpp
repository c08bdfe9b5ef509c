/*
 * Connects to an X display, remembers what its first CRTC shows, and switches that CRTC to modes
 * built on request. open must succeed first, because it fills in the connection, the CRTC, the
 * output and the original mode that the other methods use. setMode creates a mode and restoreMode
 * picks the remembered one; both pass through showMode, which sends the request and reports a
 * refusal.
 */
#include "support/ScreenModes.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>
#include <string>

namespace {

// Blanking around the picture, in pixels and lines, as a monitor's timings have.
constexpr unsigned kHorizontalBlank = 160;
constexpr unsigned kVerticalBlank = 20;

}  // namespace

ScreenModes::~ScreenModes() {
    if (!x_) return;
    // Needs the connection still open, as showMode sends its request over it.
    restoreMode();
    XCloseDisplay(x_);
}

bool ScreenModes::open(const std::string& displayName) {
    x_ = XOpenDisplay(displayName.c_str());
    int eventBase = 0, errorBase = 0;
    if (!x_ || !XRRQueryExtension(x_, &eventBase, &errorBase)) {
        std::printf("ScreenModes: no RandR on display %s\n", displayName.c_str());
        return false;
    }
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(x_, DefaultRootWindow(x_));
    if (resources && resources->ncrtc > 0 && resources->noutput > 0) {
        crtc_ = resources->crtcs[0];
        output_ = resources->outputs[0];
        XRRCrtcInfo* crtc = XRRGetCrtcInfo(x_, resources, crtc_);
        if (crtc) {
            // A CRTC that is switched off reports mode 0, so originalMode_ stays 0 and open
            // answers false.
            originalMode_ = crtc->mode;
            originalWidth_ = static_cast<int>(crtc->width);
            originalHeight_ = static_cast<int>(crtc->height);
            XRRFreeCrtcInfo(crtc);
        }
    }
    if (resources) XRRFreeScreenResources(resources);
    if (originalMode_ == 0)
        std::printf("ScreenModes: display %s has no monitor\n", displayName.c_str());
    return originalMode_ != 0;
}

bool ScreenModes::setMode(int width, int height, int hz) {
    if (!x_) return false;
    const std::string name =
        std::to_string(width) + "x" + std::to_string(height) + "_" + std::to_string(hz);
    XRRModeInfo info{};
    info.width = static_cast<unsigned>(width);
    info.height = static_cast<unsigned>(height);
    info.hTotal = info.width + kHorizontalBlank;
    info.vTotal = info.height + kVerticalBlank;
    // Pixels per second, blanking included: 1280x1024 at 60 Hz gives 1440 * 1044 * 60 =
    // 90,201,600.
    info.dotClock =
        static_cast<unsigned long>(info.hTotal) * info.vTotal * static_cast<unsigned>(hz);
    info.name = const_cast<char*>(name.c_str());
    info.nameLength = static_cast<unsigned>(name.size());
    const RRMode mode = XRRCreateMode(x_, DefaultRootWindow(x_), &info);
    // A new mode belongs to no output yet, and a CRTC can't drive an output with a mode that the
    // output doesn't list.
    XRRAddOutputMode(x_, output_, mode);
    return showMode(mode, width, height);
}

bool ScreenModes::restoreMode() {
    return x_ && showMode(originalMode_, originalWidth_, originalHeight_);
}

bool ScreenModes::showMode(unsigned long mode, int width, int height) {
    // Fetched anew for each change: the request carries the configuration timestamp held here,
    // which the protocol lets the server refuse when it is out of date.
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(x_, DefaultRootWindow(x_));
    if (!resources) return false;
    RROutput output = output_;
    const Status status =
        XRRSetCrtcConfig(x_, resources, crtc_, CurrentTime, 0, 0, mode, RR_Rotate_0, &output, 1);
    XRRFreeScreenResources(resources);
    XSync(x_, False);
    if (status != RRSetConfigSuccess)
        std::printf("ScreenModes: the monitor refused a %dx%d mode\n", width, height);
    return status == RRSetConfigSuccess;
}
