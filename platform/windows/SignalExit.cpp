#include "platform/SignalExit.h"

#include <windows.h>

#include <csignal>
#include <cstdlib>

namespace {

// The POSIX signals of the same meaning, whose numbers give the exit statuses. Windows'
// C library names SIGINT and SIGTERM; a closed console is what a closed terminal's
// SIGHUP (1) is to the game.
constexpr LONG kHangUp = 1;
constexpr LONG kInterrupt = SIGINT;
constexpr LONG kTerminate = SIGTERM;

// Written by the console's handler thread, read by the main loop; 0 while nothing asked.
volatile LONG caught = 0;

BOOL WINAPI onConsoleControl(DWORD event) {
    LONG signal = kInterrupt;
    if (event == CTRL_CLOSE_EVENT)
        signal = kHangUp;
    else if (event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        signal = kTerminate;
    if (InterlockedCompareExchange(&caught, signal, 0) != 0) ExitProcess(128 + signal);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    // Windows ends the process as soon as this handler returns from the others: hold it
    // here until the main loop's exit has closed everything and ended the process.
    Sleep(INFINITE);
    return TRUE;
}

}  // namespace

// Windows has nothing to raise again: the status says it all.
SignalExit::~SignalExit() = default;

void SignalExit::catchSignals() { SetConsoleCtrlHandler(onConsoleControl, TRUE); }

int SignalExit::pending() { return static_cast<int>(caught); }

void SignalExit::endIfSignalled() {
    const int signal = pending();
    if (signal != 0) endBy(signal);
}

void SignalExit::endBy(int signal) { std::exit(128 + signal); }
