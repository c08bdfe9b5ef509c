// A program with the game's signal exit and one static object of its own, for
// SignalExitTest: `probe SIGNAL [twice]` raises SIGNAL (twice: a second time before the
// program's loop has looked) and then ends at the loop's next tick as the game does.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/SignalExit.h"

namespace {
// Says on standard output that the program's static objects were destroyed.
struct Witness {
    ~Witness() {
        const char line[] = "destroyed\n";
        (void)!write(1, line, sizeof line - 1);
    }
};

SignalExit signalExit;
Witness witness;
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int signal = std::atoi(argv[1]);
    SignalExit::catchSignals();
    std::raise(signal);
    if (argc > 2 && std::strcmp(argv[2], "twice") == 0) std::raise(signal);
    const std::string seen = "pending " + std::to_string(SignalExit::pending()) + "\n";
    (void)!write(1, seen.data(), seen.size());
    SignalExit::endIfSignalled();
    return 0;
}
