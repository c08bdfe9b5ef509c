#pragma once

// Ends the game on SIGINT, SIGTERM and SIGHUP (Ctrl+C in its terminal, `kill`, a closed
// terminal) by the same path as Esc: exit, so that every static object is destroyed and
// the sound device is closed, and then the process dies by that very signal, so that a
// shell or make sees an interrupt rather than an ordinary exit.
//
// The handler only notes the signal; the main loop ends the game at its next tick
// (endIfSignalled). A second signal while the first is still pending ends the process
// at once, for a game stuck in a long load.
//
// One object of this class is defined before every other static object of the program,
// so its destructor runs after theirs: that is where the signal is raised again.
class SignalExit {
public:
    SignalExit() = default;
    ~SignalExit();
    SignalExit(const SignalExit&) = delete;
    SignalExit& operator=(const SignalExit&) = delete;

    // Installs the handlers. Until then the signals keep their default action.
    static void catchSignals();
    // The signal waiting to end the game, or 0.
    static int pending();
    // Exits (status 128 + signal) if a signal is pending; otherwise returns.
    static void endIfSignalled();
};
