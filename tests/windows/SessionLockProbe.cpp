// Tells the game's window that the Windows session was locked ("lock") or unlocked
// ("unlock"), as the session service does for a window registered for its notices
// (WM_WTSSESSION_CHANGE). Sent, not posted: once the probe exits, the game has taken the
// message. Exits 0 once it was taken, 1 when there is no such window, 2 on a wrong
// argument. Run under Wine by the tests of the Windows game, where no session locks.
#include <windows.h>
// Required for: WM_WTSSESSION_CHANGE's codes, WTS_SESSION_LOCK and WTS_SESSION_UNLOCK.
#include <wtsapi32.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    WPARAM change = 0;
    if (std::strcmp(argv[1], "lock") == 0)
        change = WTS_SESSION_LOCK;
    else if (std::strcmp(argv[1], "unlock") == 0)
        change = WTS_SESSION_UNLOCK;
    else
        return 2;
    const HWND game = FindWindowW(nullptr, L"Tattlewick");
    if (!game) return 1;
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    DWORD_PTR answer = 0;
    // Five seconds, in milliseconds: a game busy drawing a frame on Wine's software GL
    // takes its messages within a few frames.
    return SendMessageTimeoutW(game, WM_WTSSESSION_CHANGE, change, static_cast<LPARAM>(session),
                               SMTO_NORMAL, 5000, &answer)
               ? 0
               : 1;
}
