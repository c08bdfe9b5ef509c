/*
 * Launches Xvfb as a child process and learns from it which display number it chose. The number
 * comes back through a pipe whose write end the child passes on with -displayfd, so its arrival
 * also tells that the server is ready. start keeps the pid for the destructor, which ends the
 * server and reaps it.
 */
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>  // Required for: PR_SET_PDEATHSIG, so a crashed test leaves no server
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {
// Milliseconds a busy machine may take to bring the server up.
constexpr int kStartTimeoutMs = 30000;
}

VirtualDisplay::~VirtualDisplay() {
    // pid_ is -1 before start and after a failed fork, and kill(-1, ...) would signal every
    // process this one may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

bool VirtualDisplay::start(int width, int height) {
    int fds[2];
    // Both ends close on exec; the child clears the flag on its write end alone, so Xvfb inherits
    // just that one.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        std::printf("VirtualDisplay: no pipe\n");
        return false;
    }
    // Made before fork: between fork and exec the child may only call async-signal-safe code.
    const std::string fdText = std::to_string(fds[1]);
    char xvfb[] = "Xvfb";
    char displayFd[] = "-displayfd";
    char screen[] = "-screen";
    char screenNumber[] = "0";
    std::string screenSize = std::to_string(width) + "x" + std::to_string(height) + "x24";
    char noListen[] = "-nolisten";
    char tcp[] = "tcp";
    char* argv[] = {xvfb,     displayFd,    const_cast<char*>(fdText.c_str()),
                    screen,   screenNumber, screenSize.data(),
                    noListen, tcp,          nullptr};

    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        // The server writes its display number here once it is ready.
        fcntl(fds[1], F_SETFD, 0);
        execvp(xvfb, argv);
        // Reached when exec fails. _exit skips the exit handlers and stdio buffers copied from the
        // parent.
        _exit(127);
    }
    // With the parent's copy closed, a server that dies early makes read return 0, and the loop
    // ends without waiting out the timeout.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        std::printf("VirtualDisplay: fork failed\n");
        return false;
    }

    std::string number;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    bool ended = false;
    // The number may arrive in pieces, so reading goes on until its newline; the time left is
    // worked out again on each turn to keep one deadline for the whole wait.
    while (!ended && number.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[32];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0)
            ended = true;
        else
            number.append(buffer, static_cast<size_t>(got));
    }
    close(fds[0]);
    const size_t newline = number.find('\n');
    // pid_ stays set on this failure, so the destructor still ends and reaps the child.
    if (newline == std::string::npos || newline == 0) {
        std::printf("VirtualDisplay: Xvfb did not start\n");
        return false;
    }
    name_ = ":" + number.substr(0, newline);
    return true;
}
