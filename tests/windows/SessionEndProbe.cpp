// Tells the game's window that the Windows session is ending, as Windows does at log-off
// or shut-down: first asks (WM_QUERYENDSESSION), then, the answer being yes, says it
// ends (WM_ENDSESSION). Exits 0 once both were sent, 1 when there is no such window.
// Run under Wine by the tests of the Windows game.
#include <windows.h>

int main() {
    const HWND game = FindWindowW(nullptr, L"Tattlewick");
    if (!game) return 1;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(game, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &answer);
    // The game ends while it handles this one: the call comes back unanswered.
    SendMessageTimeoutW(game, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &answer);
    return 0;
}
