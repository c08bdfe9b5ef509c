#pragma once

struct _XDisplay;

// Follows the refresh rate of the monitor that shows most of the game's window, as
// RandR's current configuration gives it (read without making the X server probe its
// outputs again). Watches on a connection of its own, since GLUT reads every event of
// its connection: RandR's notices that the screen or a monitor's mode changed, and the
// window's moves and resizes.
class MonitorWatch {
public:
    MonitorWatch() = default;
    // Closes the connection.
    ~MonitorWatch();
    MonitorWatch(const MonitorWatch&) = delete;
    MonitorWatch& operator=(const MonitorWatch&) = delete;

    // Connects to `displayName`, starts watching `window` (an X window id) and reads the
    // rate. False, and nothing watched, where the server has no RandR.
    bool start(const char* displayName, unsigned long window);
    // The connection's file descriptor, readable when notices come; -1 before start.
    int fileDescriptor() const;
    // Takes the notices that came, and reads the rate again if any did. True when the
    // rate is not what it was.
    bool takeNotices();
    // Hz of the monitor that shows most of the window; 0 where RandR does not tell (no
    // monitor shows the window, or its mode has no timings).
    int refreshRate() const { return rate_; }

private:
    int readRate() const;

    _XDisplay* display_ = nullptr;  // ours, opened by start
    unsigned long window_ = 0;  // the game's window, GLUT's
    int rate_ = 0;
};
