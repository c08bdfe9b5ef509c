#pragma once

#include <sys/types.h>

#include <string>

// A real window manager from the desktop's packages, run on a test's own display, so
// that the game meets what players' desktops do to its window: frames, tiling,
// maximising, fullscreen, focus moving between windows.
class WindowManager {
public:
    enum Kind { kOpenbox, kI3, kRatpoison };

    WindowManager() = default;
    // Stops the window manager, if started.
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Starts `kind` on `display` and waits until it manages the screen (holds the root
    // window's redirection, as only a window manager can). Prints one line and answers
    // false when it can't.
    bool start(Kind kind, const std::string& display);

    static const char* name(Kind kind);

private:
    pid_t pid_ = -1;
    std::string configFile_;
};
