#include "platform/Platform.h"

#include <windows.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "media/Report.h"
#include "platform/SignalExit.h"
#include "platform/desktop/FreeglutWindow.h"
#include "platform/windows/GameWindow.h"
#include "platform/windows/SightMessages.h"

namespace {

// Whether `handle` leads somewhere output can go: a console, a file or a pipe.
bool usable(HANDLE handle) {
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The game is a windowed program, so a double-click opens no console window. Started
// from a console, it joins that console, so that Ctrl+C, Ctrl+Break and the console's
// closing reach it, and writes its lines there, unless its output was redirected, to
// where it was sent, which the C runtime has already set up.
void joinTheConsole() {
    const bool redirected = usable(GetStdHandle(STD_OUTPUT_HANDLE));
    if (!AttachConsole(ATTACH_PARENT_PROCESS) || redirected) return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

// The game reads its data by paths relative to its working directory, as on Linux,
// where the launcher starts it in its data folder. Here the data sits beside the exe,
// which may be started from anywhere: a double-click, the Start menu, another folder.
// Wide calls, so that a folder named in any language works.
void workBesideTheProgram() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return;
        if (length < path.size()) break;
        // Truncated: a long path. Paths end at 32767 characters.
        if (path.size() >= 32768) return;
        path.resize(path.size() * 2);
    }
    std::wstring folder(path.data());
    const std::wstring::size_type slash = folder.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return;
    folder.resize(slash + 1);
    if (!SetCurrentDirectoryW(folder.c_str()))
        report("Can't work in the game's folder; its data may not be found");
}

// GLUT's window procedure, which the game's passes every other message on to.
WNDPROC glutWindowProcedure = nullptr;

// Moved to a monitor of another scale, the window is handed the rectangle, frame and
// all in screen pixels, that keeps it the size it looked on the old one; GLUT's
// procedure would leave it as it was. The reshape that follows keeps the plane's 4:3
// shape, as after any other new size.
void takeSuggestedRectangle(HWND window, const RECT& suggested) {
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Whether the player can see the window is read from its messages (WindowSight.cpp), which
// then go on as ever. The two messages the game answers itself, in front of GLUT:
//  - at log-off or shut-down Windows ends a windowed program after WM_ENDSESSION, without
//    the exit that closes the sound device: the game ends itself first, as for SIGTERM;
//  - WM_DPICHANGED, when the window has moved to a monitor of another scale.
LRESULT CALLBACK gameWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    takeSightMessage(window, message, wParam);
    if (message == WM_ENDSESSION && wParam) SignalExit::endBy(SIGTERM);
    if (message == WM_DPICHANGED && lParam) {
        takeSuggestedRectangle(window, *reinterpret_cast<const RECT*>(lParam));
        return 0;
    }
    return CallWindowProcW(glutWindowProcedure, window, message, wParam, lParam);
}

}  // namespace

const char* const kStartHint =
    "keep Tattlewick.exe in the folder that holds them, as the zip and the installer lay it"
    " out";

void prepareProcess() {
    joinTheConsole();
    workBesideTheProgram();
    SignalExit::catchSignals();
}

void prepareWindow() {
    settleFreeglutWindow();
    const HWND window = gameWindow();
    if (!window) return;
    glutWindowProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&gameWindowProcedure)));
}
