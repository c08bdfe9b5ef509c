#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

struct Ending {
    std::string output;
    int signal = 0;  // the signal that ended the probe, or 0
    int status = -1;  // its exit status when no signal did
};

// Runs the signal exit probe and collects what it printed and how it ended.
Ending runProbe(int signal, bool twice) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 1);
        close(pipeFds[0]);
        const std::string number = std::to_string(signal);
        execl(SIGNAL_EXIT_PROBE, SIGNAL_EXIT_PROBE, number.c_str(), twice ? "twice" : nullptr,
              nullptr);
        _exit(127);
    }
    close(pipeFds[1]);
    Ending ending;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        ending.output.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
    if (WIFEXITED(status)) ending.status = WEXITSTATUS(status);
    return ending;
}

}  // namespace

// The signal is only noted; the loop's next tick ends the program through exit, so every
// static object is destroyed, and the process then dies by the signal it got.
TEST(SignalExitTest, EndsThroughExitAndThenDiesByTheSignal) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const Ending ending = runProbe(signal, false);
        EXPECT_EQ("pending " + std::to_string(signal) + "\ndestroyed\n", ending.output);
        EXPECT_EQ(signal, ending.signal) << "exit status " << ending.status;
    }
}

// A second signal before the loop has looked ends the process at once: a game stuck in a
// long load can still be stopped with another Ctrl+C.
TEST(SignalExitTest, ASecondSignalEndsTheProgramAtOnce) {
    const Ending ending = runProbe(SIGINT, true);
    EXPECT_EQ("", ending.output);
    EXPECT_EQ(SIGINT, ending.signal);
}
