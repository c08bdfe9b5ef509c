// The display that the GL suites share during one ctest run: an Xvfb of their own, never
// the display ctest was started from, so that no test window opens on the player's desktop
// and every run draws on the same clean 1280 by 1024 screen.
//
// CTest runs `shared_display start FILE` before the first GL test and `shared_display stop
// FILE` after the last (a fixture, see tests/CMakeLists.txt). Start leaves a server process
// behind that owns the Xvfb; it writes the display's name to FILE, read by
// on-shared-display.sh before each GL test program, and its own pid to FILE.pid. The server
// ends on stop, on Ctrl-C, or when the ctest that started it ends, whichever comes first,
// so a run that is cut short leaves no Xvfb behind.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>  // Required for: SYS_pidfd_open, which glibc wraps only from 2.36
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/VirtualDisplay.h"

namespace {

// Milliseconds that stop waits for the server and its Xvfb to end.
constexpr int kStopTimeoutMs = 10000;

// Where start leaves the DISPLAY value (e.g. ":7") and the pid of the server that owns the
// Xvfb.
struct Files {
    std::string display;
    std::string pid;
};

Files filesFor(const std::string& displayFile) { return {displayFile, displayFile + ".pid"}; }

// A descriptor that polls readable once `pid` has ended; -1 where the process is already
// gone or the kernel (before 5.3) has no pidfd.
int watchEnd(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Written whole under another name and then renamed, so a reader never sees half a line.
bool writeLine(const std::string& path, const std::string& line) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << line << '\n';
        if (!out.flush()) return false;
    }
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

std::string readLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

void removeFiles(const Files& files) {
    unlink(files.display.c_str());
    unlink(files.pid.c_str());
}

// Runs in the server process: starts the Xvfb, tells the waiting start command through
// `readyFd`, then keeps the Xvfb until a stop signal comes or `runner` ends.
[[noreturn]] void serve(const Files& files, pid_t runner, int readyFd) {
    int code = 1;
    {
        VirtualDisplay display;
        // Blocked only now: the Xvfb inherits the signal mask and must still end on SIGTERM.
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGTERM);
        sigaddset(&stops, SIGINT);
        sigaddset(&stops, SIGHUP);
        if (display.start() && sigprocmask(SIG_BLOCK, &stops, nullptr) == 0) {
            const int stopped = signalfd(-1, &stops, SFD_CLOEXEC);
            if (stopped >= 0 && writeLine(files.pid, std::to_string(getpid())) &&
                writeLine(files.display, display.name())) {
                // CTest waits for every holder of the test's output to close it.
                std::fflush(stdout);
                const int devNull = open("/dev/null", O_RDWR);
                dup2(devNull, STDIN_FILENO);
                dup2(devNull, STDOUT_FILENO);
                dup2(devNull, STDERR_FILENO);
                close(devNull);
                const char ready = 1;
                if (write(readyFd, &ready, 1) == 1) {
                    pollfd waits[2] = {{stopped, POLLIN, 0}, {watchEnd(runner), POLLIN, 0}};
                    while (poll(waits, 2, -1) < 0 && errno == EINTR) {
                    }
                    code = 0;
                }
            } else {
                std::printf("shared_display: can't write %s\n", files.display.c_str());
            }
        }
        removeFiles(files);
    }  // ~VirtualDisplay stops the Xvfb and waits for it.
    std::fflush(stdout);
    _exit(code);
}

int start(const Files& files) {
    // What a run killed outright left behind names a server that is gone.
    removeFiles(files);
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        std::printf("shared_display: no pipe\n");
        return 1;
    }
    // CTest, which runs this command; the server must not outlive it.
    const pid_t runner = getppid();
    std::fflush(stdout);
    const pid_t server = fork();
    if (server == 0) {
        close(ready[0]);
        serve(files, runner, ready[1]);
    }
    close(ready[1]);
    if (server < 0) {
        std::printf("shared_display: fork failed\n");
        return 1;
    }
    char answer = 0;
    ssize_t got;
    while ((got = read(ready[0], &answer, 1)) < 0 && errno == EINTR) {
    }
    close(ready[0]);
    if (got != 1) {
        std::printf("shared_display: no display for the GL suites\n");
        return 1;
    }
    std::printf("The GL suites draw on display %s\n", readLine(files.display).c_str());
    return 0;
}

// True when `pid` is a server that this program's start left running for `displayFile`:
// a pid left in a file may since have gone to some other process.
bool isOurServer(pid_t pid, const std::string& displayFile) {
    const std::string proc = "/proc/" + std::to_string(pid);
    char ours[PATH_MAX], theirs[PATH_MAX];
    const ssize_t ourLength = readlink("/proc/self/exe", ours, sizeof ours);
    const ssize_t theirLength = readlink((proc + "/exe").c_str(), theirs, sizeof theirs);
    if (ourLength <= 0 || ourLength != theirLength ||
        std::string(ours, ourLength) != std::string(theirs, theirLength))
        return false;
    std::ifstream in(proc + "/cmdline", std::ios::binary);
    std::string program, command, file;
    std::getline(in, program, '\0');
    std::getline(in, command, '\0');
    std::getline(in, file, '\0');
    return command == "start" && file == displayFile;
}

int stop(const Files& files) {
    const pid_t server = static_cast<pid_t>(std::atoi(readLine(files.pid).c_str()));
    if (server <= 0 || !isOurServer(server, files.display)) {
        removeFiles(files);
        std::printf("No shared display was running\n");
        return 0;
    }
    const int ended = watchEnd(server);
    kill(server, SIGTERM);
    if (ended < 0) return 0;
    pollfd wait{ended, POLLIN, 0};
    if (poll(&wait, 1, kStopTimeoutMs) != 1) {
        std::printf("shared_display: the server %d did not end\n", server);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "start") return start(filesFor(argv[2]));
    if (command == "stop") return stop(filesFor(argv[2]));
    std::printf("usage: shared_display start|stop DISPLAY_FILE\n");
    return 2;
}
