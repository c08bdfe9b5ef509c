#pragma once

#include <string>

struct _XDisplay;

// Changes, through RandR, what the one monitor of a virtual display (Xvfb) shows, as a
// player changing the screen's mode would: its size and refresh rate. Xvfb's own mode
// gives no timings, so no refresh rate; the modes made here do. A mode made here lasts
// as long as this object's connection: the destructor gives the monitor its mode back.
class ScreenModes {
public:
    ScreenModes() = default;
    ~ScreenModes();
    ScreenModes(const ScreenModes&) = delete;
    ScreenModes& operator=(const ScreenModes&) = delete;

    // Connects to the display (a DISPLAY value) and notes its monitor's mode. Prints one
    // line and answers false when it can't, or when the display has no RandR monitor.
    bool open(const std::string& displayName);
    // Shows a new mode of `width` by `height` pixels refreshed `hz` times a second at the
    // screen's top left corner. Returns once the X server has made the change.
    bool setMode(int width, int height, int hz);
    // Gives the monitor the mode it had when opened.
    bool restoreMode();

private:
    bool showMode(unsigned long mode, int width, int height);

    _XDisplay* x_ = nullptr;  // ours
    unsigned long crtc_ = 0;
    unsigned long output_ = 0;
    unsigned long originalMode_ = 0;
    int originalWidth_ = 0;
    int originalHeight_ = 0;
};
