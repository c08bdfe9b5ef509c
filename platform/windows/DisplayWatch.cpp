#include "platform/desktop/DisplayWatch.h"

#include <windows.h>

#include "platform/windows/GameWindow.h"

namespace {

// Windows tells a window of a mode change by a message to its window procedure, which is
// freeglut's; the rate is read again once a second instead, and whenever the window is
// found on another monitor.
constexpr ULONGLONG kRereadMillis = 1000;

HWND window = nullptr;
HMONITOR monitor = nullptr;
int rate = 0;
ULONGLONG lastRead = 0;

// Hz of the monitor's current mode; 0 where the driver says only "the hardware's default"
// (0 or 1).
int readRate(HMONITOR on) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(on, &info)) return 0;
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode)) return 0;
    return mode.dmDisplayFrequency > 1 ? static_cast<int>(mode.dmDisplayFrequency) : 0;
}

// A timer that a wait for messages can wait on too, with the system's timer at 1 ms so
// that it ends within a millisecond of its time, not a 15.6 ms timer tick later. Set
// again for every wait, which also resets it.
HANDLE waitTimer() {
    static HANDLE timer = [] {
        timeBeginPeriod(1);
        return CreateWaitableTimerW(nullptr, TRUE, nullptr);
    }();
    return timer;
}

}  // namespace

bool watchDisplay() {
    window = gameWindow();
    if (!window) return false;
    monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    rate = readRate(monitor);
    lastRead = GetTickCount64();
    return true;
}

int displayRefreshRate() { return rate; }

bool displayChanged() {
    if (!window) return false;
    const HMONITOR now = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    const ULONGLONG time = GetTickCount64();
    if (now == monitor && time - lastRead < kRereadMillis) return false;
    monitor = now;
    lastRead = time;
    const int was = rate;
    rate = readRate(monitor);
    return rate != was;
}

bool waitForWindowEvents(std::int64_t nanos) {
    // Messages already in the queue would not end the wait below.
    if (HIWORD(GetQueueStatus(QS_ALLINPUT)) != 0) return true;
    const HANDLE timer = waitTimer();
    // Relative due times are negative, in units of 100 ns.
    LARGE_INTEGER due;
    due.QuadPart = -(nanos / 100);
    if (!timer || !SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(nanos / 1000000), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
        return false;
    }
    MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    return false;
}
