#include "support/WindowManager.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>  // Required for: PR_SET_PDEATHSIG, so a crashed test leaves no manager
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "support/Polling.h"

extern char** environ;

namespace {
// i3 asks for a configuration, and with none it starts a wizard and a status bar: this
// one gives it just what it needs, and nothing that would open windows of its own.
constexpr const char* kI3Config =
    "# i3 config file (v4)\n"
    "font pango:monospace 8\n"
    "focus_follows_mouse no\n";

// Whether some client holds the redirection of the root window's children: the mark of
// a running window manager. Read from the window's attributes, without competing for it.
bool managed(Display* x) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(x, DefaultRootWindow(x), &attributes) &&
           (attributes.all_event_masks & SubstructureRedirectMask);
}
}  // namespace

const char* WindowManager::name(Kind kind) {
    switch (kind) {
    case kOpenbox:
        return "openbox";
    case kI3:
        return "i3";
    case kRatpoison:
        return "ratpoison";
    }
    return "?";
}

WindowManager::~WindowManager() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (!configFile_.empty()) unlink(configFile_.c_str());
}

bool WindowManager::start(Kind kind, const std::string& display) {
    std::vector<std::string> words = {name(kind)};
    if (kind == kI3) {
        char pattern[] = "/tmp/tattlewick-i3-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) {
            std::printf("WindowManager: can't write i3's configuration\n");
            return false;
        }
        close(fd);
        configFile_ = pattern;
        std::ofstream(configFile_) << kI3Config;
        words.insert(words.end(), {"-c", configFile_});
    }
    // Made before fork: between fork and exec the child may only call async-signal-safe code.
    std::vector<std::string> environment = {"DISPLAY=" + display};
    for (char** entry = environ; *entry; ++entry)
        if (std::string(*entry).rfind("DISPLAY=", 0) != 0) environment.push_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid_ < 0) {
        std::printf("WindowManager: fork failed\n");
        return false;
    }
    Display* x = XOpenDisplay(display.c_str());
    if (!x) {
        std::printf("WindowManager: can't open display %s\n", display.c_str());
        return false;
    }
    const bool up = pollUntil(
        [&] {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return true;
            }
            return managed(x);
        },
        std::chrono::seconds(30));
    XCloseDisplay(x);
    if (!up || pid_ < 0) {
        std::printf("WindowManager: %s did not start\n", name(kind));
        return false;
    }
    return true;
}
