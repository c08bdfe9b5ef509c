#pragma once

// Ends the game when the system asks from outside, by the same path as Esc: exit, so
// that every static object is destroyed and the sound device is closed. The status
// tells what asked, as 128 plus the number of the POSIX signal of that meaning:
//  - on Linux SIGINT, SIGTERM and SIGHUP (Ctrl+C in its terminal, `kill`, a closed
//    terminal); then the process dies by that very signal, so that a shell or make sees
//    an interrupt rather than an ordinary exit;
//  - on Windows Ctrl+C or Ctrl+Break in the console it was started from (130), the
//    console closing (129), and log-off or shut-down (143).
//
// The handler only notes the request; the main loop ends the game at its next tick
// (endIfSignalled). A second request while the first is still pending ends the process
// at once, for a game stuck in a long load.
//
// One object of this class is defined before every other static object of the program,
// so its destructor runs after theirs: that is where a signal is raised again.
class SignalExit {
public:
    SignalExit() = default;
    ~SignalExit();
    SignalExit(const SignalExit&) = delete;
    SignalExit& operator=(const SignalExit&) = delete;

    // Installs the handlers. Until then the requests have the system's default effect.
    static void catchSignals();
    // The signal waiting to end the game, or 0.
    static int pending();
    // Exits (status 128 + signal) if a signal is pending; otherwise returns.
    static void endIfSignalled();
    // Ends the game now, as a request for `signal` would at the next tick: for a request
    // the system makes from the main thread and that can't wait for a tick.
    static void endBy(int signal);
};
