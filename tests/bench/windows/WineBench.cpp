// make bench-windows: what the Windows game (the zip's Tattlewick.exe) costs a player's
// machine under Wine, beside the cheapest Windows program doing the game's first job,
// measured in the same run: SplashBaseline.exe (bench/windows/SplashBaseline.cpp), a GLUT
// window that shows the splash picture, built with the same toolchain.
//
// Run:   make bench-windows                    (5 runs, about a minute each)
//        make bench-windows RUNS=9             (more runs, steadier medians)
//        scripts/run-windows-bench.sh build-windows 9   (the same, without building first)
// Nothing here passes or fails and the exit code is 0: the machine may be slow or busy.
//
// scripts/run-windows-bench.sh builds this program for Linux and runs it on an Xvfb of its
// own, with a Wine prefix of its own whose wineserver it started, persistent, and ends
// afterwards, with Wine's desktop held open throughout as Windows' always is; every
// program here runs in that prefix through `wine`, in the game's folder, with Mesa's
// software GL and SDL's disk audio driver writing to NUL.
//
// Each run, in turns (game and baseline taking turns to go first, so a machine that gets
// busier shifts both alike), and each figure the median over the runs:
//   - the game: started, measured on its title, clicked through the title and the
//     instructions (XTest, as a player clicks), measured on the live screen, ended by Esc;
//   - the baseline, started as it is (drawing only when Windows asks) and measured on its
//     splash; then started with `redraw`, drawing the splash every frame at 60 Hz, and
//     measured as the game's live screen is;
//   - kExtraLaunches more starts of each, for launch alone, the noisiest figure.
//
// Where the figures come from:
//   - launch: from fork (of `wine PROGRAM`) to the first look at the window that shows the
//     picture the window then keeps. The bench reads five rows of the window's pixels
//     off the screen every few milliseconds, keeping each look with its time, until one
//     picture has stayed unchanged for kSteady; the launch ends at the first look of that
//     unbroken stretch. The same for both programs.
//   - frames: the X DAMAGE extension on the root window, reporting every drawing
//     operation as it happens; the operations that touch the program's window are its
//     frames (Wine puts each swapped frame on the window in one operation). The frame
//     probe that `make bench` preloads does not serve here: Wine calls glXSwapBuffers
//     through its own handle on libGL, which a preloaded library never sees.
//   - processor time: the program's own process (Wine runs a Windows program in the
//     process that `wine` became: the same pid), all threads, user and kernel, over
//     kWindow. The wineserver's time and that of Wine's other processes in the prefix
//     (explorer, services) are printed apart and counted in neither program's figure.
//   - sizes: the files, in MB of 10^6 bytes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/FigureTable.h"

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

// How long a measured screen is watched.
constexpr Millis kWindow = 10000ms;
// After a screen first shows, before its window opens: its first frames, the sound
// device the game opens after its first frame, and Wine's own start-up around a window.
constexpr Millis kSettle = 1000ms;
// How long one picture must stay unchanged to be the one a screen shows.
constexpr Millis kSteady = 500ms;
// Between two looks at the window while it is watched.
constexpr Millis kLookEvery = 3ms;
// How long anything may take to show under Wine on a busy machine.
constexpr Millis kPatience = 60000ms;
// Starts of each program, beyond the one a run starts with, that each run adds.
constexpr int kExtraLaunches = 2;
// Where a still picture's look may differ from its first, per channel: none should.
constexpr int kTolerance = 8;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// ---- Processes ------------------------------------------------------------------------

// Seconds of processor time the process has used, every thread, user and kernel; NaN
// when it is gone.
double cpuSeconds(pid_t pid) {
    clockid_t id;
    timespec t{};
    if (clock_getcpuclockid(pid, &id) != 0 || clock_gettime(id, &t) != 0) return kNone;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string wholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Whether the process runs Wine's loader: a Windows program, not the wineserver, nor
// a Linux program such as the X server or this bench that has WINEPREFIX set as well.
bool runsWine(pid_t pid) {
    std::error_code error;
    const std::string exe =
        std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error)
            .filename()
            .string();
    return !error && exe.rfind("wine", 0) == 0 && exe.find("server") == std::string::npos;
}

// Windows programs of our Wine prefix (its WINEPREFIX in their environment) but those
// in `apart`, each with its processor time so far: explorer, services and the like.
std::map<pid_t, double> wineProcesses(const std::string& prefix, const std::set<pid_t>& apart) {
    std::map<pid_t, double> found;
    const std::string entry = "WINEPREFIX=" + prefix;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    while (const dirent* d = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(d->d_name));
        if (pid <= 0 || apart.count(pid) || !runsWine(pid)) continue;
        const std::string environment = wholeFile("/proc/" + std::to_string(pid) + "/environ");
        std::istringstream entries(environment);
        for (std::string line; std::getline(entries, line, '\0');)
            if (line == entry) {
                const double cpu = cpuSeconds(pid);
                if (!std::isnan(cpu)) found[pid] = cpu;
                break;
            }
    }
    closedir(proc);
    return found;
}

// Processor time used between two looks at the same processes; one that started in
// between counts from nothing.
double cpuBetween(const std::map<pid_t, double>& before, const std::map<pid_t, double>& after) {
    double sum = 0;
    for (const auto& [pid, cpu] : after) {
        const auto was = before.find(pid);
        sum += cpu - (was == before.end() ? 0 : was->second);
    }
    return sum;
}

// ---- The X display --------------------------------------------------------------------

Display* x = nullptr;
int damageEvents = 0;  // the DAMAGE extension's first event number

// A window that went away between two calls is no fault here: the program ended.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool meets(const XRectangle& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

// The window's place on the screen and its size; empty when it can't be read.
Rect screenRect(Window window) {
    XWindowAttributes a;
    Window child;
    Rect r;
    if (!XGetWindowAttributes(x, window, &a) ||
        !XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &r.x, &r.y, &child))
        return {};
    r.width = a.width;
    r.height = a.height;
    return r;
}

// The _NET_WM_PID that Wine gives each window of a process; 0 when it has none.
long windowPid(Window window) {
    static const Atom pidAtom = XInternAtom(x, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long items, left;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(x, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &left, &data) == Success &&
        data && items == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

// The shown top-level window called `title` of process `pid`; 0 while there is none.
Window findWindow(pid_t pid, const std::string& title) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        char* name = nullptr;
        if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable) continue;
        if (XFetchName(x, children[i], &name) && name && title == name &&
            windowPid(children[i]) == pid)
            found = children[i];
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

// ---- Looks at a window ----------------------------------------------------------------

// Five rows of a window's pixels across its height, as the screen shows them.
using Look = std::vector<unsigned long>;

Look lookAt(const Rect& r) {
    Look pixels;
    const int screenWidth = DisplayWidth(x, DefaultScreen(x));
    const int screenHeight = DisplayHeight(x, DefaultScreen(x));
    const int left = std::max(0, r.x), right = std::min(screenWidth, r.x + r.width);
    if (right <= left) return pixels;
    for (int row = 1; row <= 5; ++row) {
        const int y = r.y + r.height * row / 6;
        if (y < 0 || y >= screenHeight) continue;
        XImage* image =
            XGetImage(x, DefaultRootWindow(x), left, y, right - left, 1, AllPlanes, ZPixmap);
        if (!image) return {};
        for (int i = 0; i < right - left; ++i) pixels.push_back(XGetPixel(image, i, 0) & 0xffffff);
        XDestroyImage(image);
    }
    return pixels;
}

bool sameLook(const Look& a, const Look& b) {
    if (a.empty() || a.size() != b.size()) return false;
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            const int p = static_cast<int>((a[i] >> shift) & 0xff);
            const int q = static_cast<int>((b[i] >> shift) & 0xff);
            if (std::abs(p - q) > kTolerance) {
                ++differing;
                break;
            }
        }
    return differing * 100 <= a.size();  // at most 1%
}

// A picture, not a window still blank (one colour) before its first frame.
bool isPicture(const Look& look) {
    std::set<unsigned long> colours(look.begin(), look.end());
    return colours.size() >= 16;
}

// ---- Programs -------------------------------------------------------------------------

// A Windows program run through `wine` in `folder`, its output appended to `log`.
struct Program {
    pid_t pid = -1;
    Clock::time_point forked;
    Window window = 0;
    std::string title;
    bool ended = false;

    bool running() {
        if (pid <= 0 || ended) return false;
        if (waitpid(pid, nullptr, WNOHANG) == pid) ended = true;
        return !ended;
    }
};

std::string logPath;

bool start(Program& program, const std::string& exe, const std::vector<std::string>& arguments,
           const std::string& folder, const std::string& title) {
    std::vector<std::string> words = {"wine", exe};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    program.title = title;
    program.forked = Clock::now();
    program.pid = fork();
    if (program.pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        if (chdir(folder.c_str()) != 0) _exit(126);
        execvp("wine", argv.data());
        _exit(127);
    }
    if (log >= 0) close(log);
    return program.pid > 0;
}

// Esc, as a player ends either program; a program that does not end is killed.
void quit(Program& program) {
    if (!program.running()) return;
    const Rect r = screenRect(program.window);
    if (program.window && r.width > 0) {
        XTestFakeMotionEvent(x, -1, r.x + r.width / 2, r.y + r.height / 2, CurrentTime);
        XSetInputFocus(x, program.window, RevertToPointerRoot, CurrentTime);
        const KeyCode escape = XKeysymToKeycode(x, XK_Escape);
        XTestFakeKeyEvent(x, escape, True, CurrentTime);
        XTestFakeKeyEvent(x, escape, False, CurrentTime);
        XSync(x, False);
    }
    const auto deadline = Clock::now() + 10s;
    while (program.running() && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    if (program.running()) {
        kill(program.pid, SIGKILL);
        waitpid(program.pid, nullptr, 0);
        program.ended = true;
    }
}

void click(const Program& program) {
    const Rect r = screenRect(program.window);
    XTestFakeMotionEvent(x, -1, r.x + r.width / 2, r.y + r.height / 2, CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

struct Shown {
    Look picture;
    Clock::time_point first;  // the first look that showed it
    Clock::time_point steady;  // when it had stayed for kSteady
};

// Looks at the program's window until it has shown one picture, other than `unlike`, for
// kSteady. False when the program ended, or nothing steady showed within kPatience.
bool waitForPicture(Program& program, Shown& shown, const Look& unlike = {}) {
    struct Seen {
        Clock::time_point when;
        Look look;
    };
    std::vector<Seen> seen;
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline && program.running()) {
        if (!program.window) program.window = findWindow(program.pid, program.title);
        if (program.window) {
            Look look = lookAt(screenRect(program.window));
            const auto now = Clock::now();
            if (!seen.empty() && !sameLook(look, seen.back().look)) seen.clear();
            seen.push_back({now, std::move(look)});
            const Look& latest = seen.back().look;
            if (isPicture(latest) && !sameLook(latest, unlike) &&
                now - seen.front().when >= kSteady) {
                shown.picture = latest;
                shown.first = seen.front().when;
                shown.steady = now;
                return true;
            }
        }
        std::this_thread::sleep_for(kLookEvery);
    }
    return false;
}

// ---- Measuring ------------------------------------------------------------------------

// What one program did over one measured window.
struct Stretch {
    double seconds = kNone;
    double cpu = kNone;  // the program's own process
    double server = kNone;  // the wineserver
    double others = kNone;  // Wine's other processes
    double frames = kNone;
    // Frames per second over the two seconds that held the most: the rate while something
    // moves, where a screen moves for less than the whole window. Two, not one, so that
    // one late frame at either end of the span does not show as a faster rate.
    double busiestRate = kNone;

    double framesPerSecond() const { return frames / seconds; }
    double share(double time) const { return time / seconds * 100; }
    double cpuPerFrameMs() const { return frames > 0 ? cpu * 1000 / frames : kNone; }
};

std::string prefix;
pid_t wineserver = -1;

// Counts the program's frames, and everyone's processor time, for kWindow from now.
Stretch measure(const Program& program) {
    const Rect r = screenRect(program.window);
    XSync(x, False);
    while (XPending(x)) {
        XEvent event;
        XNextEvent(x, &event);
    }
    const std::set<pid_t> apart = {program.pid, wineserver};
    const auto othersBefore = wineProcesses(prefix, apart);
    const double serverBefore = cpuSeconds(wineserver);
    const double cpuBefore = cpuSeconds(program.pid);
    const auto started = Clock::now();
    const auto end = started + kWindow;
    // The X server's times of the frames, in milliseconds: when they were drawn, not when
    // this bench, perhaps kept waiting on a busy machine, read of them.
    std::vector<Time> frames;
    for (auto now = started; now < end; now = Clock::now()) {
        pollfd connection{ConnectionNumber(x), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(std::chrono::ceil<Millis>(end - now).count()));
        while (XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type != damageEvents + XDamageNotify) continue;
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // One drawing operation may report several rectangles; the last has more unset.
            if (!damage.more && r.meets(damage.area)) frames.push_back(damage.timestamp);
        }
    }
    Stretch s;
    s.cpu = cpuSeconds(program.pid) - cpuBefore;
    s.server = cpuSeconds(wineserver) - serverBefore;
    s.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    s.others = cpuBetween(othersBefore, wineProcesses(prefix, apart));
    s.frames = static_cast<double>(frames.size());
    s.busiestRate = 0;
    for (size_t first = 0, last = 0; last < frames.size(); ++last) {
        while (frames[last] - frames[first] >= 2000) ++first;
        s.busiestRate = std::max(s.busiestRate, static_cast<double>(last - first + 1) / 2);
    }
    return s;
}

// Every figure of one run of one program.
struct Run {
    double launchMs = kNone;
    Stretch title;
    Stretch live;
};

std::string gameExe, gameFolder, baselineExe;

// Starts a program and waits for its first steady picture; the launch figure in `run`.
bool launch(Program& program, const std::string& exe, const std::vector<std::string>& arguments,
            const std::string& title, Shown& shown, Run& run) {
    if (!start(program, exe, arguments, gameFolder, title) || !waitForPicture(program, shown))
        return false;
    run.launchMs = millis(shown.first - program.forked);
    return true;
}

void failed(const char* who, int number, const char* what) {
    std::printf("  %s, run %d: %s (its output: %s)\n", who, number, what, logPath.c_str());
}

// The game: its title, then two clicks to its live screen.
Run gameRun(int number) {
    Run run;
    Program game;
    Shown title, instructions, live;
    if (!launch(game, gameExe, {}, "Tattlewick", title, run)) {
        failed("game", number, "no title");
        quit(game);
        return run;
    }
    std::this_thread::sleep_until(title.steady + kSettle);
    run.title = measure(game);
    click(game);
    if (!waitForPicture(game, instructions, title.picture)) {
        failed("game", number, "no instructions");
        quit(game);
        return run;
    }
    click(game);
    if (!waitForPicture(game, live, instructions.picture)) {
        failed("game", number, "no live screen");
        quit(game);
        return run;
    }
    std::this_thread::sleep_until(live.first + kSettle);
    run.live = measure(game);
    quit(game);
    return run;
}

// The baseline: its splash as it is, then redrawn at 60 Hz, one process each.
Run baselineRun(int number) {
    Run run;
    {
        Program still;
        Shown shown;
        if (launch(still, baselineExe, {}, "Baseline", shown, run)) {
            std::this_thread::sleep_until(shown.steady + kSettle);
            run.title = measure(still);
        } else {
            failed("baseline", number, "no splash");
        }
        quit(still);
    }
    Program redraw;
    Shown shown;
    Run ignored;
    if (launch(redraw, baselineExe, {"redraw"}, "Baseline", shown, ignored)) {
        std::this_thread::sleep_until(shown.steady + kSettle);
        run.live = measure(redraw);
    } else {
        failed("baseline redrawing", number, "no splash");
    }
    quit(redraw);
    return run;
}

// Launches alone, in turns, noted as runs that hold a launch figure only.
void launchesOnly(int first, std::vector<Run>& game, std::vector<Run>& baseline) {
    for (int turn = 0; turn < 2 * kExtraLaunches; ++turn) {
        const bool ofGame = (first + turn) % 2 == 0;
        Program program;
        Shown shown;
        Run run;
        launch(program, ofGame ? gameExe : baselineExe, {}, ofGame ? "Tattlewick" : "Baseline",
               shown, run);
        quit(program);
        (ofGame ? game : baseline).push_back(run);
    }
}

// ---- Printing -------------------------------------------------------------------------

// A file's size in MB (10^6 bytes); NaN when it is missing.
double megabytes(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? kNone : static_cast<double>(size) / 1e6;
}

std::string cpuModel() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

std::string firstLine(const std::string& command) {
    std::string line;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, pipe)) line = buffer;
        pclose(pipe);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

void printHeader(int runs) {
    char date[64];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M %Z", std::localtime(&now));
    std::printf("Tattlewick bench on Windows (under Wine), %s\n", date);
    std::printf("Machine: %ld cores (nproc), %s; load average %s\n", sysconf(_SC_NPROCESSORS_ONLN),
                cpuModel().c_str(), firstLine("cat /proc/loadavg").c_str());
    std::printf(
        "%s in an Xvfb and a Wine prefix of the bench's own, Wine's desktop held open,\n"
        "Mesa's software GL, sound to SDL's disk driver (NUL).\n",
        firstLine("wine --version").c_str());
    std::printf(
        "How to read: each figure is the median of %d interleaved runs of the game and of the\n"
        "baseline, the cheapest Windows program doing the same job (a GLUT window showing the\n"
        "splash, bench/windows/SplashBaseline.cpp), measured in this same run; ratio is game /\n"
        "baseline, so below 1 the game is cheaper. Compare ratios between runs, not raw\n"
        "numbers: the machine is shared and noisy. Targets are information only; nothing here\n"
        "fails. Launch is the median of %d starts of each. Processor time is the program's own\n"
        "process; the wineserver's and Wine's other processes' are apart, in neither figure.\n\n",
        runs, runs * (1 + kExtraLaunches));
}

void printScreen(const std::vector<Run>& game, const std::vector<Run>& baseline,
                 Stretch Run::*screen, bool still) {
    auto at = [screen](auto figure) {
        return [screen, figure](const Run& r) { return figure(r.*screen); };
    };
    row("frames per second", game, baseline,
        at([](const Stretch& s) { return s.framesPerSecond(); }), 1,
        still ? Target{Target::kGameAtMost, 62, "<= 62"} : Target{});
    row("frames per second, busiest two seconds", game, baseline,
        at([](const Stretch& s) { return s.busiestRate; }), 1);
    row("processor time per frame, ms", game, baseline,
        at([](const Stretch& s) { return s.cpuPerFrameMs(); }), 2);
    row("share of one core, %", game, baseline, at([](const Stretch& s) { return s.share(s.cpu); }),
        1,
        still ? Target{Target::kGameAtMost, 5, "<= 5%"}
              : Target{Target::kRatioAtMost, 1.0, "<= baseline's at 60/s"});
    row("  wineserver's share meanwhile, %", game, baseline,
        at([](const Stretch& s) { return s.share(s.server); }), 1);
    row("  Wine's other processes' share, %", game, baseline,
        at([](const Stretch& s) { return s.share(s.others); }), 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: wine-bench RUNS GAME_EXE BASELINE_EXE ZIP INSTALLER WINESERVER_PID "
                     "LOG\n(scripts/run-windows-bench.sh runs it)\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    gameExe = argv[2];
    gameFolder = std::filesystem::path(gameExe).parent_path().string();
    baselineExe = argv[3];
    const std::string zip = argv[4], installer = argv[5];
    wineserver = static_cast<pid_t>(std::atoi(argv[6]));
    logPath = argv[7];
    const char* winePrefix = std::getenv("WINEPREFIX");
    prefix = winePrefix ? winePrefix : "";
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    x = XOpenDisplay(nullptr);
    int damageErrors = 0, major = 0, minor = 0, ignored = 0;
    if (!x || !XDamageQueryExtension(x, &damageEvents, &damageErrors) ||
        !XTestQueryExtension(x, &ignored, &ignored, &major, &minor)) {
        std::fprintf(stderr, "wine-bench: no X display with the DAMAGE and XTEST extensions\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XDamageCreate(x, DefaultRootWindow(x), XDamageReportRawRectangles);
    printHeader(runs);

    std::vector<Run> game, baseline;
    for (int run = 1; run <= runs; ++run) {
        const bool gameFirst = run % 2 == 1;
        launchesOnly(run % 2, game, baseline);
        if (gameFirst) game.push_back(gameRun(run));
        baseline.push_back(baselineRun(run));
        if (!gameFirst) game.push_back(gameRun(run));
        const Run &g = game.back(), &b = baseline.back();
        std::printf(
            "run %d of %d (%s first): launch %s ms against %s ms; title %s%% of a core against "
            "%s%%; live %s%% against %s%%\n",
            run, runs, gameFirst ? "game" : "baseline", number(g.launchMs, 0).c_str(),
            number(b.launchMs, 0).c_str(), number(g.title.share(g.title.cpu), 1).c_str(),
            number(b.title.share(b.title.cpu), 1).c_str(),
            number(g.live.share(g.live.cpu), 1).c_str(),
            number(b.live.share(b.live.cpu), 1).c_str());
    }

    std::printf("\n  %-44s %10s %10s %8s\n", "figure", "game", "baseline", "ratio");
    row("launch to first frame, ms", game, baseline, [](const Run& r) { return r.launchMs; }, 0,
        {Target::kRatioAtMost, 1.3, "<= 1.3x"});
    std::printf("title (baseline: its splash, drawn when Windows asks)\n");
    printScreen(game, baseline, &Run::title, true);
    std::printf("live screen, 10 s from its first look (baseline: the splash at 60 frames/s)\n");
    printScreen(game, baseline, &Run::live, false);
    std::printf("sizes, MB (10^6 bytes; the baseline's exe beside the game's)\n");
    row("Tattlewick.exe", megabytes(gameExe), megabytes(baselineExe), 2,
        {Target::kGameAtMost, 6, "<= 6 MB"});
    row(std::filesystem::path(zip).filename().string(), megabytes(zip), kNone, 2,
        {Target::kGameAtMost, 8, "<= 8 MB"});
    row(std::filesystem::path(installer).filename().string(), megabytes(installer), kNone, 2,
        {Target::kGameAtMost, 8, "<= 8 MB"});
    return 0;
}
