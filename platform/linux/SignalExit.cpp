#include "platform/SignalExit.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace {

// Written by the handler, read by the main loop; 0 while no signal has come.
volatile std::sig_atomic_t caught = 0;
// The signal the game is ending by, once exit has begun.
int endingBy = 0;

void dieBy(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

extern "C" void noteSignal(int signal) {
    if (caught != 0) dieBy(signal);
    caught = signal;
}

}  // namespace

SignalExit::~SignalExit() {
    if (endingBy != 0) dieBy(endingBy);
}

void SignalExit::catchSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int SignalExit::pending() { return caught; }

void SignalExit::endIfSignalled() {
    const int signal = caught;
    if (signal != 0) endBy(signal);
}

void SignalExit::endBy(int signal) {
    endingBy = signal;
    std::exit(128 + signal);
}
