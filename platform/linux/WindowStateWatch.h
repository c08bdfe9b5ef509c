#pragma once

struct _XDisplay;

// Whether the game's window can be seen, as the X server and the window manager say:
// mapped, and not in the window manager's hidden state (_NET_WM_STATE_HIDDEN, which a
// window manager that keeps a minimised window mapped sets). Watches on a connection of
// its own, since GLUT reads every event of its connection: the window's maps and unmaps,
// and changes of its properties.
class WindowStateWatch {
public:
    WindowStateWatch() = default;
    // Closes the connection.
    ~WindowStateWatch();
    WindowStateWatch(const WindowStateWatch&) = delete;
    WindowStateWatch& operator=(const WindowStateWatch&) = delete;

    // Connects to `displayName` and starts watching `window` (an X window id). False, and
    // nothing watched, where the display doesn't open.
    bool start(const char* displayName, unsigned long window);
    // Takes the events that came since the last call. True when the window is seen after
    // them; taken for seen until an event says otherwise.
    bool takeEvents();

private:
    bool hiddenByTheWindowManager() const;

    _XDisplay* display_ = nullptr;  // ours, opened by start
    unsigned long window_ = 0;  // the game's window, GLUT's
    unsigned long netWmState_ = 0;  // the atoms read, interned once
    unsigned long hiddenState_ = 0;
    bool mapped_ = true;
    bool hidden_ = false;
};
