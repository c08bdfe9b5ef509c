#include "platform/WindowSight.h"

#include <windows.h>
// Required for: the session's lock and unlock notices.
#include <wtsapi32.h>

#include "platform/windows/GameWindow.h"
#include "platform/windows/SightMessages.h"

namespace {

void (*tell)(bool seen) = nullptr;
bool minimised = false;
bool locked = false;
bool seen = true;

void tellIfChanged() {
    const bool now = !minimised && !locked;
    if (now == seen || !tell) return;
    seen = now;
    tell(seen);
}

}  // namespace

void followWindowSight(void (*changed)(bool seen)) {
    const HWND window = gameWindow();
    if (!window) return;
    tell = changed;
    // Where the session service doesn't tell (it isn't running), a locked session goes
    // unnoticed; a minimised window is noticed all the same.
    WTSRegisterSessionNotification(window, NOTIFY_FOR_THIS_SESSION);
    minimised = IsIconic(window) != 0;
    tellIfChanged();
}

void takeSightMessage(HWND window, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            minimised = true;
        else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
            minimised = false;
        break;
    case WM_WTSSESSION_CHANGE:
        if (wParam == WTS_SESSION_LOCK)
            locked = true;
        else if (wParam == WTS_SESSION_UNLOCK)
            locked = false;
        break;
    case WM_DESTROY:
        if (tell) WTSUnRegisterSessionNotification(window);
        tell = nullptr;
        return;
    default:
        return;
    }
    tellIfChanged();
}
