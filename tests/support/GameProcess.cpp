/*
 * Runs the game as a child process on an X display and plays it from outside, as a user would.
 * start() sets up the display, the audio file and the player's folder, then forks; a reader thread
 * gathers what the game prints in output_, shared under outputMutex_. waitForWindow must find the
 * window first: until then calls that need window_ do nothing or answer with an empty result.
 * Input goes out through XTest. The end of the process is noted in exitCode_, and the destructor
 * kills a game still running and removes the temporary files.
 */
#include "support/GameProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>  // Required for: PR_SET_PDEATHSIG, so a crashed test leaves no game
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "support/Polling.h"

extern char** environ;

namespace {
// Where the window is put once found: fully on the screen, with room to grow.
constexpr int kWindowLeft = 16;
constexpr int kWindowTop = 16;

// The game's window may vanish between two requests (it is ending, or being resized);
// a failed request must not end the test process as Xlib's default handler would.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The process that says it owns `window` (its _NET_WM_PID), or 0 where it doesn't say.
long windowPid(Display* x, Window window) {
    const Atom property = XInternAtom(x, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    // One item is asked for. Xlib hands 32-bit items over as longs, 8 bytes each on a 64-bit
    // Linux, so the data is read as a long.
    if (XGetWindowProperty(x, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

// The first shown window below `parent` whose name is `title` and that belongs to
// process `pid` (or says nothing of its process), or 0.
Window findWindow(Display* x, Window parent, const std::string& title, pid_t pid) {
    char* name = nullptr;
    if (XFetchName(x, parent, &name) && name) {
        const bool match = title == name;
        XFree(name);
        XWindowAttributes attributes;
        // The owner is asked for only when the title matches, which saves a round trip to the
        // server for the other windows.
        const long owner = match ? windowPid(x, parent) : 0;
        if (match && (owner == 0 || owner == pid) && XGetWindowAttributes(x, parent, &attributes) &&
            attributes.map_state == IsViewable)
            return parent;
    }
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, parent, &root, &parentOfParent, &children, &count)) return 0;
    Window found = 0;
    // Depth first, stopping at the first match: under a window manager the game's window may sit
    // inside a frame.
    for (unsigned int i = 0; i < count && !found; ++i)
        found = findWindow(x, children[i], title, pid);
    if (children) XFree(children);
    return found;
}

// Where one colour channel sits in an X pixel value: its lowest bit and its width.
struct ChannelMask {
    unsigned long mask = 0;
    int shift = 0;
    unsigned long top = 0;  // the channel's largest value

    // 0xf800 gives shift 11 and top 31. A mask of 0 must leave early, or the loop would never meet
    // a 1 bit.
    explicit ChannelMask(unsigned long bits) : mask(bits) {
        if (!bits) return;
        while (!(bits & 1)) {
            bits >>= 1;
            ++shift;
        }
        top = bits;
    }

    // The channel of `pixel` scaled to 0 to 255.
    unsigned char of(unsigned long pixel) const {
        if (!top) return 0;
        // Multiplied before dividing, so that the largest value becomes exactly 255: with top 31,
        // 31 gives 255 and 16 gives 131.
        return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / top);
    }
};

// This process's environment with the `NAME=value` entries of `ours` put in place of
// any entries of the same names.
std::vector<std::string> gameEnvironment(const std::vector<std::string>& ours) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const std::string& own : ours) {
            // The name is compared with its '=', so that HOME= doesn't match HOMEPAGE=. Each entry
            // of `ours` needs an '=': without one the length would wrap to 0 and each inherited
            // entry would count as replaced.
            const size_t nameLength = own.find('=') + 1;
            if (text.compare(0, nameLength, own, 0, nameLength) == 0) replaced = true;
        }
        if (!replaced) environment.push_back(text);
    }
    environment.insert(environment.end(), ours.begin(), ours.end());
    return environment;
}

// Whether a window manager runs: some client holds the redirection of the root's children.
bool managed(Display* x) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(x, DefaultRootWindow(x), &attributes) &&
           (attributes.all_event_masks & SubstructureRedirectMask);
}

// Sends a client message of `type` about `window` to `to`: to the window itself, or to
// the root, where the window manager listens for requests.
void sendClientMessage(Display* x, Window to, Window window, const char* type,
                       std::initializer_list<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, type, False);
    event.xclient.format = 32;
    int i = 0;
    // A client message of format 32 has room for five longs, so `data` must not hold more.
    for (long item : data) event.xclient.data.l[i++] = item;
    // With NoEventMask the server delivers to the client that made the window; a request to the
    // root needs the substructure masks to reach the window manager.
    const long mask =
        to == window ? NoEventMask : SubstructureRedirectMask | SubstructureNotifyMask;
    XSendEvent(x, to, False, mask, &event);
    XSync(x, False);
}

// Text after the last newline counts as a line too, whether or not more of it is still to come.
// Empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}

GameProcess::~GameProcess() {
    // Once exitCode_ is set the process has been reaped and its number may belong to another one,
    // so it must not be signalled.
    if (pid_ > 0 && !exitCode_) {
        kill(pid_, SIGKILL);
        reap(0);
    }
    // The reader ends when the game's end of the pipe closes, so it is joined after the kill, and
    // before outputFd_, which it reads, is closed.
    if (reader_.joinable()) reader_.join();
    if (outputFd_ >= 0) close(outputFd_);
    if (x_) XCloseDisplay(x_);
    if (!audioFile_.empty()) unlink(audioFile_.c_str());
    // Set only for a folder made by makePlayerFolder; one the test named in playerFolder is left
    // alone.
    if (!ownPlayerFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(ownPlayerFolder_, ignored);
    }
}

bool GameProcess::start(const std::string& workingDir, const std::string& program) {
    if (pid_ > 0) {
        std::printf("GameProcess: already started\n");
        return false;
    }
    // The order matters: spawn puts the display's name, the audio file and the player's folder
    // into the game's environment. The first step that fails stops the rest, and the destructor
    // clears up what was made.
    return openDisplay() && makeAudioFile() && makePlayerFolder() && spawn(workingDir, program);
}

bool GameProcess::openDisplay() {
    // With a shared display this object starts neither a display nor a window manager of its own.
    // The other game must have been started already, as its display's name is taken here.
    if (sharedDisplayWith) {
        displayName_ = sharedDisplayWith->displayName();
    } else {
        if (!display_.start(screenWidth, screenHeight)) return false;
        displayName_ = display_.name();
        if (windowManager && !windowManager_.start(*windowManager, displayName_)) return false;
    }
    // Xlib keeps one error handler for the whole process, so this covers the test's other
    // connections too.
    XSetErrorHandler(ignoreXError);
    x_ = XOpenDisplay(displayName_.c_str());
    if (!x_) {
        std::printf("GameProcess: can't open display %s\n", displayName_.c_str());
        return false;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x_, &eventBase, &errorBase, &major, &minor)) {
        std::printf("GameProcess: the display has no XTest\n");
        return false;
    }
    return true;
}

bool GameProcess::makePlayerFolder() {
    // A folder given by the test is used as it is. One made here goes into both fields, so that
    // the destructor knows to remove it.
    if (!playerFolder.empty()) return true;
    char pattern[] = "/tmp/tattlewick-player-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::printf("GameProcess: can't make the player's folder\n");
        return false;
    }
    playerFolder = ownPlayerFolder_ = pattern;
    return true;
}

bool GameProcess::makeAudioFile() {
    char audioPattern[] = "/tmp/tattlewick-audio-XXXXXX";
    // mkstemp picks the name and makes the file in one step, so no other run can take it. Only the
    // name is passed on to the game, so the descriptor is closed at once.
    const int audioFd = mkstemp(audioPattern);
    if (audioFd < 0) {
        std::printf("GameProcess: can't make the audio file\n");
        return false;
    }
    close(audioFd);
    audioFile_ = audioPattern;
    return true;
}

bool GameProcess::spawn(const std::string& workingDir, const std::string& program) {
    // Built before fork: the child may only call async-signal-safe code.
    std::vector<std::string> ours = {
        "DISPLAY=" + displayName_,
        "SDL_AUDIODRIVER=disk",
        "SDL_DISKAUDIOFILE=" + hostPathPrefix + audioFile_,
        "LIBGL_ALWAYS_SOFTWARE=1",
        "XDG_CONFIG_HOME=" + playerFolder,
        "XDG_STATE_HOME=" + playerFolder,
    };
    // A test's own entries take the place of these defaults of the same names.
    for (const std::string& extra : extraEnvironment) {
        // Cut after the '=', so "DISPLAY=:5" removes the default that starts with "DISPLAY=" and
        // leaves longer names alone.
        const std::string name = extra.substr(0, extra.find('=') + 1);
        ours.erase(std::remove_if(ours.begin(), ours.end(),
                                  [&](const std::string& e) { return e.rfind(name, 0) == 0; }),
                   ours.end());
    }
    ours.insert(ours.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<std::string> environment = gameEnvironment(ours);
    // envp and argv hold pointers into the strings of `environment`, `binary` and `words`, so none
    // of these may change before execve.
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string binary = program;
    std::vector<std::string> words = arguments;
    std::vector<char*> argv = {binary.data()};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int fds[2];
    // Both ends close by themselves when the game is run, while the copies that dup2 makes on
    // stdout and stderr don't inherit the flag and stay open.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        std::printf("GameProcess: no pipe\n");
        return false;
    }
    forkTime_ = std::chrono::steady_clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        // Linux ties this signal to the thread that forked, so the game also dies if that thread
        // ends before the process does.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        if (chdir(workingDir.c_str()) != 0) {
            const char message[] = "GameProcess: no such working directory\n";
            write(STDOUT_FILENO, message, sizeof message - 1);
            // _exit, not exit: the child must not run the test's exit handlers or flush its copied
            // stdio buffers. The message went into the pipe, so it shows up in output().
            _exit(126);
        }
        execve(binary.c_str(), argv.data(), envp.data());
        const char message[] = "GameProcess: can't run the game binary\n";
        write(STDOUT_FILENO, message, sizeof message - 1);
        _exit(127);
    }
    // The parent must not keep a writing end, or the reader would never see the end of the pipe
    // and joining it would hang.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        std::printf("GameProcess: fork failed\n");
        return false;
    }
    outputFd_ = fds[0];
    reader_ = std::thread(&GameProcess::readOutput, this);
    return true;
}

void GameProcess::readOutput() {
    char buffer[4096];
    while (true) {
        const ssize_t got = read(outputFd_, buffer, sizeof buffer);
        if (got <= 0) break;
        // Locked only after the read returns, so that output() is not held up while the game
        // prints nothing.
        std::lock_guard<std::mutex> lock(outputMutex_);
        // A Windows game ends its lines with CR LF; its lines are the same lines.
        for (ssize_t i = 0; i < got; ++i)
            if (buffer[i] != '\r') output_ += buffer[i];
        outputChanged_.notify_all();
    }
}

bool GameProcess::waitForWindow(const std::string& title, Millis timeout) {
    if (!x_) return false;
    const Window root = DefaultRootWindow(x_);
    // The search sets window_ itself, so after a timeout it is 0 and the input methods go back to
    // doing nothing with the window.
    if (!pollUntil([&] { return (window_ = findWindow(x_, root, title, pid_)) != 0; }, timeout))
        return false;
    // Under a window manager placing and focusing are left to it; without one both are done here.
    if (managed(x_)) return true;
    XMoveWindow(x_, window_, kWindowLeft, kWindowTop);
    sync();
    if (!pollUntil(
            [&] {
                const Geometry now = geometry();
                return now.x == kWindowLeft && now.y == kWindowTop;
            },
            timeout))
        return false;
    focus();
    return true;
}

bool GameProcess::waitForOutputLine(const std::string& line, Millis timeout) {
    std::unique_lock<std::mutex> lock(outputMutex_);
    // The output so far is checked before the first wait, so a line printed before the call counts
    // as well. A second printing of the same line can't be awaited this way; countOutputLines
    // tells them apart.
    return outputChanged_.wait_for(lock, timeout, [&] {
        for (const std::string& printed : splitLines(output_))
            if (printed == line) return true;
        return false;
    });
}

std::string GameProcess::output() const {
    std::lock_guard<std::mutex> lock(outputMutex_);
    return output_;
}

int GameProcess::countOutputLines(const std::string& line) const {
    int count = 0;
    for (const std::string& printed : splitLines(output()))
        if (printed == line) ++count;
    return count;
}

void GameProcess::sync() const {
    // Returns when the server has handled the requests sent so far. The game itself may not have
    // reacted to them yet.
    if (x_) XSync(x_, False);
}

void GameProcess::focus() {
    if (!x_ || !window_) return;
    XSetInputFocus(x_, window_, RevertToPointerRoot, CurrentTime);
    sync();
}

void GameProcess::moveMouse(int x, int y) {
    if (!x_ || !window_) return;
    // `x` and `y` count from the window's top left, XTest's from the screen's: with the window at
    // 16, 16 the point 10, 20 is 26, 36. The position is asked for each time, as the window may
    // have moved.
    const Geometry where = geometry();
    XTestFakeMotionEvent(x_, DefaultScreen(x_), where.x + x, where.y + y, CurrentTime);
    sync();
}

void GameProcess::pressButton(Button button) {
    if (!x_) return;
    XTestFakeButtonEvent(x_, button, True, CurrentTime);
    sync();
}

void GameProcess::releaseButton(Button button) {
    if (!x_) return;
    XTestFakeButtonEvent(x_, button, False, CurrentTime);
    sync();
    // A window manager may freeze the pointer while it looks at a press (to focus or raise
    // the window it fell on) and let the events go later; a pointer moved on meanwhile
    // would take the release with it. What is sent next waits until the server has let
    // the release through: until then the button still shows as held.
    const unsigned int held = Button1Mask << (button - 1);
    // Button 3 gives Button1Mask << 2, which is Button3Mask. A failed query ends the wait as well,
    // and after two seconds the method returns even if the button still shows as held.
    pollUntil(
        [&] {
            Window root = 0, child = 0;
            int rootX = 0, rootY = 0, x = 0, y = 0;
            unsigned int state = 0;
            return !XQueryPointer(x_, DefaultRootWindow(x_), &root, &child, &rootX, &rootY, &x, &y,
                                  &state) ||
                   !(state & held);
        },
        Millis(2000));
}

void GameProcess::click(int x, int y, Button button) {
    moveMouse(x, y);
    pressButton(button);
    releaseButton(button);
}

void GameProcess::key(unsigned long keysym, const std::vector<unsigned long>& modifiers) {
    if (!x_) return;
    // Key events go to the window with the focus, so it is taken first; pressKey and releaseKey
    // leave the focus as it is.
    focus();
    for (unsigned long modifier : modifiers)
        XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, modifier), True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(x_, keysym);
    XTestFakeKeyEvent(x_, code, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, False, CurrentTime);
    // Released in reverse order, after the key itself, so that each modifier is down for the whole
    // stroke.
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
        XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, *modifier), False, CurrentTime);
    sync();
}

void GameProcess::pressKey(unsigned long keysym) {
    if (!x_) return;
    XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, keysym), True, CurrentTime);
    sync();
}

void GameProcess::releaseKey(unsigned long keysym) {
    if (!x_) return;
    XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, keysym), False, CurrentTime);
    sync();
}

bool GameProcess::hasFocus() const {
    if (!x_ || !window_) return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_, &focus, &revert);
    // An exact match: focus on a frame around the window, or on a child of it, counts as not
    // focused.
    return focus == window_;
}

void GameProcess::maximise() {
    if (!x_ || !window_) return;
    // The request a pager or a maximise button sends: add (1) both maximised states, as
    // an application (1).
    sendClientMessage(x_, DefaultRootWindow(x_), window_, "_NET_WM_STATE",
                      {1, static_cast<long>(XInternAtom(x_, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                       static_cast<long>(XInternAtom(x_, "_NET_WM_STATE_MAXIMIZED_HORZ", False)),
                       1});
}

void GameProcess::minimise() {
    if (!x_ || !window_) return;
    XIconifyWindow(x_, window_, DefaultScreen(x_));
    XSync(x_, False);
}

void GameProcess::restore() {
    if (!x_ || !window_) return;
    // The request a taskbar sends: activate (source 2, a pager), which shows the window.
    sendClientMessage(x_, DefaultRootWindow(x_), window_, "_NET_ACTIVE_WINDOW",
                      {2, CurrentTime, 0});
}

bool GameProcess::mapped() const {
    XWindowAttributes attributes;
    return x_ && window_ && XGetWindowAttributes(x_, window_, &attributes) &&
           attributes.map_state == IsViewable;
}

void GameProcess::setWindowStates(const std::vector<std::string>& states) {
    if (!x_ || !window_) return;
    // Xlib takes 32-bit items as longs.
    std::vector<long> atoms;
    for (const std::string& state : states)
        atoms.push_back(static_cast<long>(XInternAtom(x_, state.c_str(), False)));
    // Writes the property straight onto the window in place of the states it had, without asking a
    // window manager as maximise() does.
    XChangeProperty(x_, window_, XInternAtom(x_, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(atoms.data()),
                    static_cast<int>(atoms.size()));
    sync();
}

int GameProcess::countConfigureEvents(Millis during) {
    if (!x_ || !window_) return 0;
    // Selected before the clock starts; size and place changes from before this request are not
    // reported.
    XSelectInput(x_, window_, StructureNotifyMask);
    sync();
    int count = 0;
    const auto deadline = std::chrono::steady_clock::now() + during;
    while (std::chrono::steady_clock::now() < deadline) {
        // Emptied before poll, which watches the socket alone and would sleep past events that
        // Xlib has already read into its queue.
        while (XPending(x_)) {
            XEvent event;
            XNextEvent(x_, &event);
            if (event.type == ConfigureNotify && event.xconfigure.window == window_) ++count;
        }
        const auto left =
            std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now());
        pollfd connection{ConnectionNumber(x_), POLLIN, 0};
        if (left.count() > 0) poll(&connection, 1, static_cast<int>(left.count()));
    }
    XSelectInput(x_, window_, NoEventMask);
    sync();
    return count;
}

double GameProcess::cpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in parentheses and may hold spaces:
    // utime and stime are the 14th and 15th of the line, in clock ticks.
    const size_t close = text.rfind(')');
    // The file is gone once the process has been reaped; the answer is then 0.
    if (close == std::string::npos) return 0;
    // Skips the parenthesis and the space, so the first field read is the third of the line. At
    // 100 ticks a second, 150 and 50 ticks give 2.0 seconds.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::stoull(field);
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void GameProcess::resize(int width, int height) {
    if (!x_ || !window_) return;
    // A request only: under a window manager the new size may come later or differ, so a caller
    // that needs it uses waitForSize.
    XResizeWindow(x_, window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
    sync();
}

void GameProcess::move(int x, int y) {
    if (!x_ || !window_) return;
    XMoveWindow(x_, window_, x, y);
    sync();
}

void GameProcess::closeWindow() {
    if (!x_ || !window_) return;
    // What a window manager sends when the close box is clicked.
    sendClientMessage(x_, window_, window_, "WM_PROTOCOLS",
                      {static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False)), CurrentTime});
}

GameProcess::Geometry GameProcess::geometryOf(unsigned long window) const {
    Geometry result;
    XWindowAttributes attributes;
    if (!x_ || !window || !XGetWindowAttributes(x_, window, &attributes)) return result;
    Window child = 0;
    // The attributes give the position inside the parent, which may be a window manager's frame,
    // so the corner is translated to the root.
    XTranslateCoordinates(x_, window, DefaultRootWindow(x_), 0, 0, &result.x, &result.y, &child);
    result.width = attributes.width;
    result.height = attributes.height;
    return result;
}

GameProcess::Geometry GameProcess::geometry() const { return geometryOf(window_); }

GameProcess::Geometry GameProcess::frameGeometry() const {
    if (!x_ || !window_) return Geometry();
    // The frame is the window's ancestor that is a child of the root.
    Window top = window_;
    while (true) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(x_, top, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        if (parent == root || parent == 0) break;
        top = parent;
    }
    // Without a frame the window is itself a child of the root, and this equals geometry().
    return geometryOf(top);
}

std::pair<std::string, std::string> GameProcess::windowClass() const {
    std::pair<std::string, std::string> result;
    XClassHint hint{};
    if (!x_ || !window_ || !XGetClassHint(x_, window_, &hint)) return result;
    if (hint.res_name) result.first = hint.res_name;
    if (hint.res_class) result.second = hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return result;
}

bool GameProcess::waitForSize(int width, int height, Millis timeout) {
    return pollUntil(
        [&] {
            const Geometry now = geometry();
            return now.width == width && now.height == height;
        },
        timeout);
}

Screenshot GameProcess::screenshot() const {
    if (!x_ || !window_) return Screenshot();
    const Geometry size = geometry();
    if (size.width <= 0 || size.height <= 0) return Screenshot();
    XImage* image = XGetImage(x_, window_, 0, 0, static_cast<unsigned>(size.width),
                              static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
    // XGetImage can fail when the window shrinks or goes after its size was read; ignoreXError
    // keeps the process alive and the picture comes back empty.
    if (!image) return Screenshot();
    std::vector<unsigned char> rgb(static_cast<size_t>(size.width) * size.height * 3);
    const ChannelMask red(image->red_mask);
    const ChannelMask green(image->green_mask);
    const ChannelMask blue(image->blue_mask);
    size_t at = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb[at++] = red.of(pixel);
            rgb[at++] = green.of(pixel);
            rgb[at++] = blue.of(pixel);
        }
    }
    XDestroyImage(image);
    return Screenshot(size.width, size.height, std::move(rgb));
}

bool GameProcess::waitForScreen(const std::function<bool(const Screenshot&)>& done, Millis timeout,
                                Screenshot* last) {
    Screenshot shot;
    const bool seen = pollUntil(
        [&] {
            shot = screenshot();
            return !shot.empty() && done(shot);
        },
        timeout);
    // Handed over after a timeout too, so that a failed test can show what was on the screen last.
    if (last) *last = std::move(shot);
    return seen;
}

bool GameProcess::waitForPixel(int x, int y, Rgb colour, Millis timeout) {
    return waitForScreen(
        [&](const Screenshot& shot) { return closeTo(shot.pixel(x, y), colour, kColourTolerance); },
        timeout);
}

std::string GameProcess::saveScreenshot(const std::string& name) const {
    const std::filesystem::path folder = TATTLEWICK_TEST_OUTPUT_DIR;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / (name + ".png")).string();
    screenshot().save(path);
    return path;
}

bool GameProcess::reap(int options) {
    int status = 0;
    // With WNOHANG this answers false at once while the game runs; with 0 it waits for the end.
    // The process can be reaped once only, so callers look at exitCode_ first.
    if (waitpid(pid_, &status, options) != pid_) return false;
    if (WIFEXITED(status))
        exitCode_ = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) {
        // Counted as a shell does: a game ended by SIGKILL (9) has exit code 137.
        endingSignal_ = WTERMSIG(status);
        exitCode_ = 128 + endingSignal_;
    }
    return true;
}

std::optional<int> GameProcess::waitForExit(Millis timeout) {
    if (pid_ <= 0) return std::nullopt;
    // A timeout leaves the game running, so the call can be made again.
    if (!pollUntil([&] { return exitCode_ || reap(WNOHANG); }, timeout)) return std::nullopt;
    // All the game wrote is in once the pipe is closed.
    if (reader_.joinable()) reader_.join();
    return exitCode_;
}

// Asking has a side effect: when the game has just ended, reap notes its exit code here, and
// waitForExit then finds it.
bool GameProcess::running() { return pid_ > 0 && !exitCode_ && !reap(WNOHANG); }
