#pragma once

#include <sys/types.h>

#include <string>

// A private X server (Xvfb) for one game under test. Tests run side by side and other
// suites open GL windows of their own; on a display of its own nothing can cover the
// game's window or catch the mouse meant for it.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts the server with one 24-bit screen of width by height pixels and waits until
    // it takes connections. Prints one line and answers false when it can't.
    bool start(int width = 1280, int height = 1024);
    // The DISPLAY value to reach it, e.g. ":5"; empty before start.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};
