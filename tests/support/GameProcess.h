#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/PlanePoint.h"

#include "support/Rgb.h"
#include "support/Screenshot.h"
#include "support/VirtualDisplay.h"
#include "support/WindowManager.h"

struct _XDisplay;

// The real game binary run as a player runs it: in an X display of its own, driven by
// mouse and key events that the X server fakes (XTest), watched through screenshots of
// its window and through what it prints. Every wait polls an observable condition until
// a deadline; nothing here sleeps to let the game catch up.
class GameProcess {
public:
    using Millis = std::chrono::milliseconds;
    // How long any wait lasts by default: generous, the machine is shared and the game
    // draws with a software renderer.
    static constexpr Millis kPatience{20000};
    // Channel difference tolerated when a screen pixel is compared with a colour.
    static constexpr int kColourTolerance = 6;

    // X pointer buttons.
    enum Button { kLeft = 1, kMiddle = 2, kRight = 3 };

    // Window position on the screen and size, in pixels.
    struct Geometry {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    GameProcess() = default;
    // Kills a game that is still running and stops its display.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Starts a private display and the game in it, with `workingDir` as the game's working
    // directory, its standard output and error collected here, software GL, and sound
    // written by SDL into audioFile(). `program` is the built game unless a test runs
    // another way in, such as the installed launcher. Prints one line and answers false
    // on failure.
    bool start(const std::string& workingDir, const std::string& program = TATTLEWICK_BINARY);
    // NAME=value entries that start() puts in the game's environment besides its own, such
    // as a preloaded probe (support/FrameProbeReader.h), or in place of its own of the same
    // name, such as another SDL_AUDIODRIVER. Set before start().
    std::vector<std::string> extraEnvironment;
    // The folder the game keeps the player's settings and record in, as XDG_CONFIG_HOME and
    // XDG_STATE_HOME both: so they are at playerFolder/tattlewick/. A fresh one that start()
    // makes and the destructor removes, so that no game sees what another left, unless a
    // test names its own before start(), to start a game again on what one left. (A
    // Windows game under Wine keeps them in its prefix: see support/WineGame.h.)
    std::string playerFolder;
    // Arguments start() passes to `program` after its name; the game takes none, but
    // another way in may, such as `make run`. Set before start().
    std::vector<std::string> arguments;
    // Put before the audio file's path where the game reads it: "Z:" for a Windows game
    // under Wine, whose drive Z: is this machine's root. Set before start().
    std::string hostPathPrefix;
    // The private display's screen, in pixels. Set before start().
    int screenWidth = 1280;
    int screenHeight = 1024;
    // A window manager that start() runs on the private display before the game; none
    // (a bare X server) unless set. Set before start().
    std::optional<WindowManager::Kind> windowManager;
    // Another game whose display, and window manager, start() runs this one on instead of
    // a display of its own; that game must outlive this one. Set before start().
    const GameProcess* sharedDisplayWith = nullptr;
    // When start() forked the game, on the steady clock (CLOCK_MONOTONIC); the epoch before.
    std::chrono::steady_clock::time_point forkTime() const { return forkTime_; }

    // Waits for a shown window of this game's process called `title`. Without a window
    // manager it then places the window at the top left of the screen (where a manager
    // runs, placing is its job) and gives it the keyboard focus.
    bool waitForWindow(const std::string& title, Millis timeout = kPatience);

    // Waits until the game has printed a line that is exactly `line`.
    bool waitForOutputLine(const std::string& line, Millis timeout = kPatience);
    // Everything printed so far on standard output and error.
    std::string output() const;
    // How many printed lines are exactly `line`.
    int countOutputLines(const std::string& line) const;

    // Mouse and keys. Positions are window pixels from the top left corner, as GLUT
    // reports them to the game. Each call returns once the X server has taken the events.
    void moveMouse(int x, int y);
    void moveMouse(WindowPoint p) { moveMouse(p.x, p.y); }
    void pressButton(Button button);
    void releaseButton(Button button);
    void click(int x, int y, Button button = kLeft);
    void click(WindowPoint p, Button button = kLeft) { click(p.x, p.y, button); }
    // Presses `keysym` (an XK_ value) with the modifier keys held, e.g. XK_q with {XK_Control_L}.
    void key(unsigned long keysym, const std::vector<unsigned long>& modifiers = {});
    // Presses a key down, or lets it go, wherever the keyboard focus is: held, the X
    // server repeats it.
    void pressKey(unsigned long keysym);
    void releaseKey(unsigned long keysym);
    // Whether the keyboard focus is on the game's window.
    bool hasFocus() const;

    // Asks the window manager to maximise the window, as its maximise button does.
    void maximise();
    // Asks the window manager to minimise (iconify) the window, as its minimise button
    // does, and to show it again, as a click on its entry in a taskbar does. A window
    // manager must run.
    void minimise();
    void restore();
    // Whether the X server has the game's window mapped (shown, if not covered).
    bool mapped() const;
    // Sets the window's _NET_WM_STATE to `states` (atom names, such as
    // "_NET_WM_STATE_HIDDEN"), as a window manager sets it on the windows it manages; with
    // none, an empty list.
    void setWindowStates(const std::vector<std::string>& states);
    // Counts the window's changes of size or place (the X server's configure events)
    // over the next `during`.
    int countConfigureEvents(Millis during);
    // Processor time the game has used so far, user and system, in seconds.
    double cpuSeconds() const;

    // Asks the X server for a new window size, as a user dragging its border would.
    void resize(int width, int height);
    // Asks the X server to move the window's top left corner to (x, y) of the screen, as a
    // user dragging its title bar would; under a window manager, its frame's corner.
    void move(int x, int y);
    // Asks the game to close its window, as a window manager does for the close box.
    void closeWindow();
    Geometry geometry() const;
    // The window with the frame the window manager put around it, on the screen; the
    // window's own geometry where it has no frame.
    Geometry frameGeometry() const;
    // The window's X class as instance and class names; empty when it has none.
    std::pair<std::string, std::string> windowClass() const;
    bool waitForSize(int width, int height, Millis timeout = kPatience);

    // The window's pixels now; empty when the window can't be read.
    Screenshot screenshot() const;
    // Takes screenshots until one satisfies `done`; `last` receives the last one taken.
    bool waitForScreen(const std::function<bool(const Screenshot&)>& done,
                       Millis timeout = kPatience, Screenshot* last = nullptr);
    // Waits until window pixel (x, y) is within kColourTolerance of `colour`.
    bool waitForPixel(int x, int y, Rgb colour, Millis timeout = kPatience);
    // Saves a screenshot as `name`.png in the test output folder; answers the path.
    std::string saveScreenshot(const std::string& name) const;

    // Waits for the game to end. The exit code, or 128 plus the signal that killed it;
    // nothing when it is still running at the deadline.
    std::optional<int> waitForExit(Millis timeout = kPatience);
    bool running();
    // The signal that ended the game; 0 while it runs, or when it exited by itself.
    int endingSignal() const { return endingSignal_; }

    // The DISPLAY value of the game's X server; empty before start.
    const std::string& displayName() const { return displayName_; }

    // The game's process id; -1 before start.
    pid_t pid() const { return pid_; }

    // The file that SDL's disk audio driver writes the game's sound into.
    const std::string& audioFile() const { return audioFile_; }

private:
    bool openDisplay();
    bool makeAudioFile();
    bool makePlayerFolder();
    bool spawn(const std::string& workingDir, const std::string& program);
    void readOutput();
    void focus();
    void sync() const;
    bool reap(int options);
    // An X window's size, and its place on the screen; all 0 when it can't be read.
    Geometry geometryOf(unsigned long window) const;

    VirtualDisplay display_;
    WindowManager windowManager_;
    std::string displayName_;
    _XDisplay* x_ = nullptr;  // our own connection to display_, closed by the destructor
    unsigned long window_ = 0;  // the game's window, once found
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point forkTime_;
    std::optional<int> exitCode_;
    int endingSignal_ = 0;
    std::string audioFile_;
    // The player's folder that start() made, removed by the destructor; empty otherwise.
    std::string ownPlayerFolder_;

    int outputFd_ = -1;
    std::thread reader_;
    mutable std::mutex outputMutex_;
    std::condition_variable outputChanged_;
    std::string output_;
};
