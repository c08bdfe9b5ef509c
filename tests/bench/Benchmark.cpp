// make bench: what the game costs a player's machine, beside what the cheapest program
// doing the same job costs, measured in the same run.
//
// Run:   make bench                       (5 runs, about 50 s each once built)
//        make bench RUNS=9                (more runs, steadier medians)
//        scripts/run-bench.sh build 9     (the same, without building first)
// Nothing here passes or fails and the exit code is 0: the machine may be slow or busy.
// Run it on an idle machine; a busy one shows as spread between runs, not as a ratio.
//
// The two programs, each started in data/ on an X server of its own (support/GameProcess.h)
// with Mesa's software GL and SDL's disk audio driver (scripts/run-bench.sh):
//   - the game, driven as a player drives it: the title, two clicks into the live
//     screen, the guess button, two rows and confirm, then the verdict;
//   - the baseline (bench/baseline/Baseline.c), one process per screen: plain C, the
//     same window, pictures, font, sounds and sprites, with the libraries' plainest
//     interfaces; a moving screen paced at 60 frames/s, a still one drawn on expose only.
// Runs are interleaved, game and baseline taking turns to go first, so a machine that
// gets busier shifts both alike; each figure is the median over the runs. Launch, the
// noisiest figure, is also sampled kExtraLaunches more times per run, in turns as well.
// In the same turns the game is started through `make run` with nothing to do (the
// build folder this bench was built in, up to date): the warm start, held to the game
// started directly.
//
// Where the figures come from:
//   - frames: the frame probe (bench/FrameProbe.c, the library tattlewick_frame_probe),
//     preloaded into both programs; it counts glXSwapBuffers calls and notes when the
//     first returned, and counts heap allocations, the program's own apart from the
//     drivers' and libraries', into a shared file that support/FrameProbeReader.h reads
//     while the program runs (the end-to-end tests use the same pair). Launch is from
//     fork to the first swap's return; "exec and loading libraries" is from fork to the
//     probe's constructor, which runs once every linked library is loaded.
//   - processor time: the process's CPU-time clock, all threads, user and kernel (the
//     utime + stime of /proc/PID/stat, but in nanoseconds rather than 10 ms ticks),
//     over a window of a few seconds on each screen.
//   - memory: RssAnon (anonymous resident memory) on the live screen, and VmHWM (the
//     peak resident set), from /proc/PID/status.
//   - texture memory: the probe's sum of the texels handed to glTexImage2D (width by
//     height by the bytes of the internal format) less the textures glDeleteTextures
//     deleted, on the title and the live screen at 800 by 600, and on the live screen
//     at 2880 by 2160 (see below); counted from the GL calls, not asked of the game.
//   - picture files opened before the first frame: the .png and .jpg files the probe
//     saw opened (fopen) up to the first swap, and of them those of the 2x and 4x sets;
//     the first frame is at 800 by 600, which draws the 1x pictures alone.
//   - shared libraries: the lines `ldd` prints for each binary.
//
// The live screen shows its sheet standing and sliding by turns: in each nine-second turn
// the sheet waits off-screen for two seconds, slides in for two, stands for three and
// slides out for two. The bench times its windows from what the window shows: it watches
// screenshots until the sheet has arrived in the middle, measures the standing sheet
// within the three seconds that follow, watches until the sheet leaves the middle again
// and measures the rest of that slide. Neither window depends on how the game paces its
// frames, nor on its animation keeping up with the clock (a slow one only lengthens each
// stretch). No screenshot is taken during a measured window. The panel is opened once the
// sheet has slid off, and the verdict measured once its half-second fade has ended: the
// bubble standing, with the play-again button.
//
// Figures per screen: frames per second; processor time per frame; share of one core;
// heap allocations, per frame on the moving screen and per second on still ones (a still
// screen that draws no frame has no per-frame figure; the baseline's still screens draw
// none).
//
// The switch from 1x to 4x: each run also starts each program once more on an X screen
// larger than a 4K monitor's fullscreen plane, 2880 by 2160, brings it to its live screen
// at 800 by 600 (the baseline: its sliding screen), and resizes the window to 2880 by
// 2160 in one step, the game as its sheet starts to slide out, so that frames are flowing
// and a stall shows as a gap between them. The switch ends with the first frame swapped
// after both the viewport took the new size and the last texture upload that followed
// (an upload happens inside a frame's draw, as a sprite first draws a picture at the new
// size), once no upload came for kUploadsQuiet. Beside its time: the longest gap between
// two frames from the last one before the resize to that one, in ms and in refreshes at
// 60 Hz skipped (Xvfb's screen tells no rate, and both programs pace at 60 a second),
// the textures uploaded, and then the texture memory. The baseline keeps its 1x
// pictures at any size: its switch is its window's new size and its frames drawn there.
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/FigureTable.h"
#include "game/Character.h"
#include "game/Layout.h"
#include "support/EnterLiveScreen.h"
#include "support/FrameProbeReader.h"
#include "support/GameProcess.h"
#include "support/LiveScreenLooks.h"
#include "support/MakeRun.h"
#include "support/PlanePoint.h"
#include "support/Polling.h"

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

// The screens measured, in the order the game shows them.
enum Screen { kTitle, kLiveStill, kSliding, kPanel, kVerdict, kScreenCount };

struct ScreenInfo {
    const char* label;
    const char* baselineArgument;  // the baseline's screen argument
    bool still;  // nothing moves on it
    Millis window;  // how long it is measured
};

// The standing sheet's window fits its three seconds with room at both ends; the sliding
// one fits the last 1.67 s of the slide out (see gameRun).
const ScreenInfo kScreens[kScreenCount] = {
    {"title", "title", true, 2000ms},
    {"live screen, sheet standing", "live-still", true, 2200ms},
    {"live screen, sheet sliding", "sliding", false, 1400ms},
    {"guess panel open", "panel", true, 2000ms},
    {"verdict shown", "verdict", true, 2000ms},
};

// How long the paused live screen is measured, as long as the still title.
constexpr Millis kPausedWindow = 2000ms;

// After a screen first shows, before its window opens: its first frames, and the expose
// that placing the window may bring.
constexpr Millis kSettle = 400ms;
// Launches of each program, beyond the one a run starts with, that each run adds.
constexpr int kExtraLaunches = 3;

// The window's first size, the plane's own, and the size the switch resizes it to: a 4K
// monitor's fullscreen plane, 3.6 times as large each way, which draws the 4x pictures.
constexpr int kFirstWidth = 800;
constexpr int kFirstHeight = 600;
constexpr int kLargeWidth = 2880;
constexpr int kLargeHeight = 2160;
// Room around that window on its X screen: it sits a little in from the top left corner,
// and X reads no pixels of a window that reaches past the screen's edge.
constexpr int kScreenMargin = 64;
// Frames a second of the display: Xvfb's screen tells no rate, and the game then paces
// at 60 a second (platform/FramePacing.h), as the baseline does.
constexpr double kRefreshRate = 60;
// A switch has ended once no texture was uploaded for this long: a frame uploads its
// pictures one after another, within its draw.
constexpr Millis kUploadsQuiet = 1500ms;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double mebibytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Seconds of processor time the process has used, every thread, user and kernel; from
// its CPU-time clock, else from /proc/PID/stat in clock ticks; NaN when it is gone.
double cpuSeconds(pid_t pid) {
    clockid_t id;
    timespec t{};
    if (clock_getcpuclockid(pid, &id) == 0 && clock_gettime(id, &t) == 0)
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return kNone;
    std::istringstream rest(text.substr(close + 1));
    std::string skip;
    for (int field = 3; field <= 13; ++field) rest >> skip;  // utime is field 14
    double user = 0, system = 0;
    if (!(rest >> user >> system)) return kNone;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A /proc/PID/status figure such as "RssAnon", in MiB; NaN when it can't be read.
double statusMiB(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) return std::atof(line.c_str() + prefix.size()) / 1024.0;
    return kNone;
}

// What one program did over one measured window.
struct Stretch {
    double seconds = kNone;
    double cpu = kNone;  // seconds of processor time
    double frames = kNone;
    double own = kNone;  // heap allocations by the program's own code
    double other = kNone;  // by drivers and libraries
    bool countsAllocations = false;

    double framesPerSecond() const { return frames / seconds; }
    double cpuPerFrameMs() const { return frames > 0 ? cpu * 1000 / frames : kNone; }
    double coreShare() const { return cpu / seconds * 100; }
    // Per frame on a moving screen, per second on a still one.
    double allocationRate(double count, bool still) const {
        if (!countsAllocations) return kNone;
        if (still) return count / seconds;
        return frames > 0 ? count / frames : kNone;
    }
};

// The window resized from the first size to the large one in one step.
struct Switch {
    double ms = kNone;  // from the resize to the first frame at the new size, pictures in
    double longestGapMs = kNone;  // between two frames, the last before the resize first
    double uploads = kNone;  // glTexImage2D calls meanwhile
    double textureMiB = kNone;  // texture memory once it ended

    // Refreshes of the display that the longest gap let pass without a new frame.
    double refreshesSkipped() const {
        if (std::isnan(longestGapMs)) return kNone;
        return std::max(0.0, std::round(longestGapMs * kRefreshRate / 1000) - 1);
    }
};

// Every figure of one run of one program.
struct Run {
    double launchMs = kNone;
    double librariesLoadedMs = kNone;  // fork to the probe's constructor
    // Picture files opened up to the first frame, and of them those of the 2x and 4x sets.
    double picturesOpened = kNone;
    double largerPicturesOpened = kNone;
    Stretch screens[kScreenCount];
    double anonMiB = kNone;  // RssAnon on the live screen
    double peakMiB = kNone;  // VmHWM, the largest seen
    // Texture memory at the first size, MiB.
    double titleTextureMiB = kNone;
    double liveTextureMiB = kNone;
    Switch toLarge;  // on the live screen
    // The game's live screen paused (P) between two turns; the baseline has no pause.
    Stretch paused;
};

struct Snapshot {
    Clock::time_point when;
    double cpu;
    FrameProbeReader::Counts counts;
};

Snapshot snapshot(pid_t pid, const FrameProbeReader& probe) {
    return {Clock::now(), cpuSeconds(pid), probe.read()};
}

// Measures the program for `length` from now: a window of time, not a wait for the
// program, which is left to run as it will.
Stretch measure(pid_t pid, const FrameProbeReader& probe, Millis length) {
    const Snapshot a = snapshot(pid, probe);
    std::this_thread::sleep_for(length);
    const Snapshot b = snapshot(pid, probe);
    Stretch s;
    s.seconds = std::chrono::duration<double>(b.when - a.when).count();
    s.cpu = b.cpu - a.cpu;
    s.frames = static_cast<double>(b.counts.swaps - a.counts.swaps);
    s.own = static_cast<double>(b.counts.ownAllocations - a.counts.ownAllocations);
    s.other = static_cast<double>(b.counts.otherAllocations - a.counts.otherAllocations);
    s.countsAllocations = b.counts.countsAllocations;
    return s;
}

void notePeak(Run& run, pid_t pid) {
    const double peak = statusMiB(pid, "VmHWM");
    if (!std::isnan(peak) && !(peak <= run.peakMiB)) run.peakMiB = peak;
}

// Starts `program` (the game, or the baseline with `baselineScreen`) with the probe and
// waits for its first swapped frame, noting the launch figures in `run`.
bool launch(GameProcess& process, const FrameProbeReader& probe, const char* program,
            const char* baselineScreen, Run& run) {
    process.extraEnvironment = probe.environment();
    if (baselineScreen)
        process.extraEnvironment.push_back(std::string("BASELINE_SCREEN=") + baselineScreen);
    if (!probe.ok() || !process.start(TATTLEWICK_DATA_DIR, program)) return false;
    const auto deadline = Clock::now() + GameProcess::kPatience;
    FrameProbeReader::Counts counts;
    while ((counts = probe.read()).swaps == 0) {
        if (Clock::now() > deadline || !process.running()) return false;
        std::this_thread::sleep_for(1ms);
    }
    run.launchMs = millis(counts.firstSwap - process.forkTime());
    run.librariesLoadedMs = millis(counts.started - process.forkTime());
    run.picturesOpened = static_cast<double>(counts.pictureOpensBeforeFirstSwap);
    run.largerPicturesOpened = static_cast<double>(counts.largerPictureOpensBeforeFirstSwap);
    if (counts.viewportWidth != kFirstWidth || counts.viewportHeight != kFirstHeight)
        std::printf("  %s: the first frame was %dx%d, not %dx%d\n", program, counts.viewportWidth,
                    counts.viewportHeight, kFirstWidth, kFirstHeight);
    return true;
}

double textureMemoryMiB(const FrameProbeReader& probe) {
    return mebibytes(probe.read().textureBytes);
}

void quit(GameProcess& process) {
    process.key(XK_Escape);
    process.waitForExit();
}

// One game session through every screen. Figures it could not reach stay NaN, with a
// line and a screenshot saying where it stopped.
Run gameRun(int number) {
    Run run;
    FrameProbeReader probe;
    GameProcess game;
    auto fail = [&](const char* what) {
        std::printf("  game, run %d: %s; the window: %s\n%s", number, what,
                    game.saveScreenshot("bench-game-" + std::to_string(number)).c_str(),
                    game.output().c_str());
        return run;
    };
    if (!launch(game, probe, TATTLEWICK_BINARY, nullptr, run)) return fail("no first frame");
    if (!game.waitForWindow("Tattlewick")) return fail("no window");
    const pid_t pid = game.pid();

    std::this_thread::sleep_for(kSettle);
    run.screens[kTitle] = measure(pid, probe, kScreens[kTitle].window);
    run.titleTextureMiB = textureMemoryMiB(probe);

    game.click(windowPoint(0, 0));
    if (!game.waitForOutputLine("Loaded texture ./img/instructions.jpg"))
        return fail("no instructions");
    game.click(windowPoint(0, 0));
    // The last picture the live screen's layout loads, then its first frame.
    if (!game.waitForOutputLine("Loaded texture ./img/playAgain.png") ||
        !game.waitForScreen([](const Screenshot& s) { return boardShowing(s) > 0.9; }))
        return fail("no live screen");

    // The first turn's slide in. The sheet covers nine tenths of the middle band once it
    // is 140 of its 800 units from the middle, 0.35 s before it stands; it stands for
    // three seconds.
    if (!game.waitForScreen([](const Screenshot& s) { return sheetShowing(s) > 0.9; }))
        return fail("the sheet never came in");
    const auto arrived = Clock::now();
    std::this_thread::sleep_until(arrived + 600ms);
    run.screens[kLiveStill] = measure(pid, probe, kScreens[kLiveStill].window);

    // The slide out: two of the band's 29 columns of points show the board again 0.33 s
    // after it starts, 1.67 s before it ends. Measured against how much of the band the
    // standing sheet covers, which its colour and ruled lines decide.
    const double standing = sheetShowing(game.screenshot());
    if (!game.waitForScreen([&](const Screenshot& s) { return sheetShowing(s) < standing - 0.04; }))
        return fail("the sheet never went out");
    const auto leaving = Clock::now();
    run.screens[kSliding] = measure(pid, probe, kScreens[kSliding].window);
    // A game that draws only while something moves stops drawing when the slide ends.
    const double quiet = millis(Clock::now() - probe.read().lastSwap);
    if (quiet > 100)
        std::printf(
            "  game, run %d: no frame in the last %.0f ms of the sliding window, which\n"
            "  may have outlasted the slide\n",
            number, quiet);
    run.anonMiB = statusMiB(pid, "RssAnon");
    run.liveTextureMiB = textureMemoryMiB(probe);
    notePeak(run, pid);
    // The panel opens over an empty board, the sheet gone off the edge. Before it, P
    // pauses there: the card drawn, then nothing.
    std::this_thread::sleep_until(leaving + 1800ms);
    game.key(XK_p);
    if (!game.waitForScreen([](const Screenshot& s) { return pauseCardShowing(s) > 0.5; }))
        return fail("the pause's card never showed");
    std::this_thread::sleep_for(kSettle);
    run.paused = measure(pid, probe, kPausedWindow);
    game.key(XK_p);
    if (!game.waitForScreen([](const Screenshot& s) { return pauseCardShowing(s) < 0.1; }))
        return fail("the pause never ended");

    game.click(windowPoint(kGuessButton));
    if (!game.waitForScreen([](const Screenshot& s) { return panelShowing(s) > 0.8; }))
        return fail("the panel never opened");
    std::this_thread::sleep_for(kSettle);
    run.screens[kPanel] = measure(pid, probe, kScreens[kPanel].window);

    game.click(panelRowPoint(kLikerColumnX, 0));
    game.click(panelRowPoint(kLikedColumnX, 1));
    game.click(windowPoint(kConfirm));
    if (!game.waitForScreen([](const Screenshot& s) { return playAgainShowing(s) > 0.5; }))
        return fail("no verdict");
    std::this_thread::sleep_for(kSettle);
    run.screens[kVerdict] = measure(pid, probe, kScreens[kVerdict].window);
    notePeak(run, pid);
    quit(game);
    return run;
}

// The baseline: one process per screen, each measured like the game's screen.
Run baselineRun(int number) {
    Run run;
    for (int screen = 0; screen < kScreenCount; ++screen) {
        FrameProbeReader probe;
        GameProcess baseline;
        Run started;
        if (!launch(baseline, probe, TATTLEWICK_BASELINE, kScreens[screen].baselineArgument,
                    started) ||
            !baseline.waitForWindow("Baseline")) {
            std::printf("  baseline %s, run %d: no window\n%s", kScreens[screen].baselineArgument,
                        number, baseline.output().c_str());
            continue;
        }
        // The title is what both programs start with.
        if (screen == kTitle) {
            run.launchMs = started.launchMs;
            run.librariesLoadedMs = started.librariesLoadedMs;
        }
        const pid_t pid = baseline.pid();
        std::this_thread::sleep_for(kSettle);
        run.screens[screen] = measure(pid, probe, kScreens[screen].window);
        if (screen == kSliding) run.anonMiB = statusMiB(pid, "RssAnon");
        if (screen == kTitle) run.titleTextureMiB = textureMemoryMiB(probe);
        if (screen == kLiveStill) run.liveTextureMiB = textureMemoryMiB(probe);
        notePeak(run, pid);
        quit(baseline);
    }
    return run;
}

// ---- The switch from 1x to 4x -----------------------------------------------------------

// Resizes the program's window to the large size at once and follows the switch until
// its end: the viewport has the new size, a frame was swapped after that and after the
// last texture upload since the resize, and no upload came for kUploadsQuiet.
Switch switchToLarge(GameProcess& process, const FrameProbeReader& probe) {
    Switch result;
    const FrameProbeReader::Counts before = probe.read();
    const Clock::time_point resized = Clock::now();
    process.resize(kLargeWidth, kLargeHeight);
    FrameProbeReader::Counts after;
    Clock::time_point ready;  // the moment the first frame of the new size waits for
    const bool ended = pollUntil(
        [&] {
            after = probe.read();
            if (after.viewportWidth != kLargeWidth || after.viewportHeight != kLargeHeight ||
                after.viewportChanged < resized)
                return false;
            ready = after.textureUploads > before.textureUploads
                        ? std::max(after.viewportChanged, after.lastUpload)
                        : after.viewportChanged;
            return after.lastSwap >= ready && Clock::now() - ready >= kUploadsQuiet;
        },
        GameProcess::kPatience);
    if (!ended) return result;
    const std::vector<Clock::time_point> swaps = probe.recentSwaps();
    const auto drawn = std::lower_bound(swaps.begin(), swaps.end(), ready);
    if (drawn == swaps.end()) return result;
    result.ms = millis(*drawn - resized);
    Clock::time_point previous = resized;
    Clock::duration longest{};
    for (auto swap = swaps.begin(); swap <= drawn; ++swap) {
        if (*swap > resized) longest = std::max(longest, *swap - previous);
        previous = *swap;
    }
    result.longestGapMs = millis(longest);
    result.uploads = static_cast<double>(after.textureUploads - before.textureUploads);
    result.textureMiB = mebibytes(after.textureBytes);
    return result;
}

// Prints where a switch run stopped, with the program's output.
void switchFailed(const char* who, int number, const char* what, const GameProcess& process) {
    std::printf("  %s, switch run %d: %s\n%s", who, number, what, process.output().c_str());
}

// Resizes `process` to the large plane, keeps the figures in `run`, and quits it.
void switchAndQuit(const char* who, int number, GameProcess& process, FrameProbeReader& probe,
                   Run& run) {
    run.toLarge = switchToLarge(process, probe);
    if (std::isnan(run.toLarge.ms)) switchFailed(who, number, "no frame at the new size", process);
    quit(process);
}

// The game switched on its live screen as the sheet starts to slide out: 1.67 s of the
// slide are left, and the frames flow.
void gameSwitchRun(int number, Run& run) {
    FrameProbeReader probe;
    GameProcess game;
    game.screenWidth = kLargeWidth + kScreenMargin;
    game.screenHeight = kLargeHeight + kScreenMargin;
    Run started;
    if (!launch(game, probe, TATTLEWICK_BINARY, nullptr, started) ||
        !game.waitForWindow("Tattlewick") || !enterLiveScreen(game))
        return switchFailed("game", number, "no live screen", game);
    if (!game.waitForScreen([](const Screenshot& s) { return sheetShowing(s) > 0.9; }))
        return switchFailed("game", number, "the sheet never came in", game);
    std::this_thread::sleep_for(600ms);
    const double standing = sheetShowing(game.screenshot());
    if (!game.waitForScreen([&](const Screenshot& s) { return sheetShowing(s) < standing - 0.04; }))
        return switchFailed("game", number, "the sheet never went out", game);
    switchAndQuit("game", number, game, probe, run);
}

// The baseline's sliding screen, which draws every frame, switched once it has settled.
void baselineSwitchRun(int number, Run& run) {
    FrameProbeReader probe;
    GameProcess baseline;
    baseline.screenWidth = kLargeWidth + kScreenMargin;
    baseline.screenHeight = kLargeHeight + kScreenMargin;
    Run started;
    if (!launch(baseline, probe, TATTLEWICK_BASELINE, kScreens[kSliding].baselineArgument,
                started) ||
        !baseline.waitForWindow("Baseline"))
        return switchFailed("baseline", number, "no window", baseline);
    std::this_thread::sleep_for(kSettle);
    switchAndQuit("baseline", number, baseline, probe, run);
}

// `make run` to the first frame. It must end through the game (Esc): make is the process
// started, and killing it would leave the game behind.
void launchThroughMake(const std::string& make, Run& run) {
    FrameProbeReader probe;
    GameProcess process;
    process.arguments = makeRunArguments();
    if (launch(process, probe, make.c_str(), nullptr, run) && process.waitForWindow("Tattlewick"))
        quit(process);
    else
        std::printf("  make run: no game window\n%s", process.output().c_str());
}

// Launches alone, in turns: the game and the baseline's title screen, noted as runs that
// hold launch figures only (every other figure NaN, which the medians skip), and the game
// through `make run` with nothing to do, noted in `viaMake`. Starting up is the noisiest
// figure and the cheapest to repeat.
void launchesOnly(int rounds, int first, std::vector<Run>& game, std::vector<Run>& baseline,
                  std::vector<Run>& viaMake) {
    const std::string make = makeProgram();
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 3; ++turn) {
            Run run;
            switch ((first + turn) % 3) {
            case 0: {
                FrameProbeReader probe;
                GameProcess process;
                launch(process, probe, TATTLEWICK_BINARY, nullptr, run);
                game.push_back(run);
                break;
            }
            case 1: {
                FrameProbeReader probe;
                GameProcess process;
                launch(process, probe, TATTLEWICK_BASELINE, kScreens[kTitle].baselineArgument, run);
                baseline.push_back(run);
                break;
            }
            default:
                launchThroughMake(make, run);
                viaMake.push_back(run);
            }
        }
    }
}

// ---- Printing ---------------------------------------------------------------------------

int sharedLibraries(const char* binary) {
    const std::string command = std::string("ldd '") + binary + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    int lines = 0;
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        if (c == '\n') ++lines;
    return pclose(pipe) == 0 ? lines : -1;
}

std::string cpuModel() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

std::string firstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

void printHeader(int runs) {
    char date[64];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M %Z", std::localtime(&now));
    std::printf("Tattlewick bench, %s\n", date);
    std::printf("Machine: %ld cores (nproc), %s; load average %s\n", sysconf(_SC_NPROCESSORS_ONLN),
                cpuModel().c_str(), firstLine("/proc/loadavg").c_str());
    std::printf(
        "Software GL (Mesa), an X server per program, sound to SDL's disk driver.\n"
        "How to read: each figure is the median of %d interleaved runs of the game and of the\n"
        "baseline, the cheapest program doing the same job (bench/baseline/Baseline.c), measured\n"
        "in this same run; ratio is game / baseline, so below 1 the game is cheaper. Compare\n"
        "ratios between runs, not raw numbers: the machine is shared and noisy. Targets are\n"
        "information only; nothing here fails. Launch is the median of %d starts of each.\n\n",
        runs, runs * (1 + kExtraLaunches));
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    printHeader(runs);

    std::vector<Run> game, baseline, viaMake;
    for (int run = 1; run <= runs; ++run) {
        // Taking turns to go first, so neither always meets a fresher machine.
        const bool gameFirst = run % 2 == 1;
        launchesOnly(kExtraLaunches, run % 3, game, baseline, viaMake);
        if (gameFirst) game.push_back(gameRun(run));
        baseline.push_back(baselineRun(run));
        if (!gameFirst) game.push_back(gameRun(run));
        if (gameFirst) gameSwitchRun(run, game.back());
        baselineSwitchRun(run, baseline.back());
        if (!gameFirst) gameSwitchRun(run, game.back());
        const Run& g = game.back();
        const Run& b = baseline.back();
        std::printf(
            "run %d of %d (%s first): launch %s ms against %s ms; sliding, %s%% of a core "
            "against %s%%; switch to %dx%d %s ms against %s ms, longest gap %s ms against %s "
            "ms\n",
            run, runs, gameFirst ? "game" : "baseline", number(g.launchMs, 1).c_str(),
            number(b.launchMs, 1).c_str(), number(g.screens[kSliding].coreShare(), 1).c_str(),
            number(b.screens[kSliding].coreShare(), 1).c_str(), kLargeWidth, kLargeHeight,
            number(g.toLarge.ms, 0).c_str(), number(b.toLarge.ms, 0).c_str(),
            number(g.toLarge.longestGapMs, 0).c_str(), number(b.toLarge.longestGapMs, 0).c_str());
    }

    std::printf("\n  %-44s %10s %10s %8s\n", "figure", "game", "baseline", "ratio");
    row("launch to first frame, ms", game, baseline, [](const Run& r) { return r.launchMs; }, 1,
        {Target::kRatioAtMost, 1.05, "<= 1.05x"});
    row(
        "  of which exec and loading libraries, ms", game, baseline,
        [](const Run& r) { return r.librariesLoadedMs; }, 1);
    row(
        "  picture files opened before it", game, baseline,
        [](const Run& r) { return r.picturesOpened; }, 0);
    row("    of them 2x or 4x", game, baseline, [](const Run& r) { return r.largerPicturesOpened; },
        0, {Target::kGameAtMost, 0, "0, 1x only"});
    // Here the baseline is the game itself, started directly in data/.
    std::printf("warm start (game: `make run` with nothing to do; baseline: the game directly)\n");
    row("launch to first frame, ms", viaMake, game, [](const Run& r) { return r.launchMs; }, 1,
        {Target::kRatioAtMost, 1.3, "<= 1.3x"});

    for (int s = 0; s < kScreenCount; ++s) {
        const ScreenInfo& info = kScreens[s];
        std::printf("%s\n", info.label);
        auto at = [s](auto figure) {
            return [s, figure](const Run& r) { return figure(r.screens[s]); };
        };
        row("frames per second", game, baseline,
            at([](const Stretch& x) { return x.framesPerSecond(); }), 1,
            {Target::kGameAtMost, 62, "<= 62"});
        row("processor time per frame, ms", game, baseline,
            at([](const Stretch& x) { return x.cpuPerFrameMs(); }), 2);
        if (info.still)
            row("share of one core, %", game, baseline,
                at([](const Stretch& x) { return x.coreShare(); }), 1,
                {Target::kGameAtMost, 5, "<= 5%"});
        else
            row("share of one core, %", game, baseline,
                at([](const Stretch& x) { return x.coreShare(); }), 1,
                {Target::kRatioAtMost, 1.0, "<= baseline's at 60/s"});
        const std::string per = info.still ? " per second" : " per frame";
        const bool still = info.still;
        row("own heap allocations" + per, game, baseline,
            at([still](const Stretch& x) { return x.allocationRate(x.own, still); }), 1);
        row("drivers' heap allocations" + per, game, baseline,
            at([still](const Stretch& x) { return x.allocationRate(x.other, still); }), 1);
    }

    // The pause costs what the still title does: the card stands, nothing is drawn, and
    // the loop only waits for input. The title here is the game's own, from the same runs.
    std::printf("live screen paused (baseline: the game's still title)\n");
    std::vector<double> pausedShare, titleShare, pausedFrames, titleFrames;
    for (const Run& r : game) {
        pausedShare.push_back(r.paused.coreShare());
        titleShare.push_back(r.screens[kTitle].coreShare());
        pausedFrames.push_back(r.paused.framesPerSecond());
        titleFrames.push_back(r.screens[kTitle].framesPerSecond());
    }
    row("frames per second", median(pausedFrames), median(titleFrames), 1,
        {Target::kGameAtMost, 0, "0"});
    row("share of one core, %", median(pausedShare), median(titleShare), 1,
        {Target::kGameAtMost, 1, "<= 1%"});

    std::printf("memory\n");
    row("anonymous (RssAnon) on the live screen, MiB", game, baseline,
        [](const Run& r) { return r.anonMiB; }, 1, {Target::kRatioAtMost, 1.1, "<= 1.1x"});
    row(
        "peak resident (VmHWM), MiB", game, baseline, [](const Run& r) { return r.peakMiB; }, 1);

    std::printf("texture memory, MiB (baseline: its 1x pictures and one atlas at any size)\n");
    row(
        "title, 800x600", game, baseline, [](const Run& r) { return r.titleTextureMiB; }, 1);
    row(
        "live screen, 800x600", game, baseline, [](const Run& r) { return r.liveTextureMiB; }, 1);
    row(
        "live screen, 2880x2160", game, baseline, [](const Run& r) { return r.toLarge.textureMiB; },
        1);

    std::printf(
        "switch to 4x: the live screen resized from 800x600 to 2880x2160 in one step, frames\n"
        "flowing (baseline: its sliding screen, which keeps its 1x pictures)\n");
    row(
        "resize to the first frame with 4x in, ms", game, baseline,
        [](const Run& r) { return r.toLarge.ms; }, 0);
    row(
        "longest gap between two frames, ms", game, baseline,
        [](const Run& r) { return r.toLarge.longestGapMs; }, 0);
    row(
        "refreshes skipped in that gap, at 60 Hz", game, baseline,
        [](const Run& r) { return r.toLarge.refreshesSkipped(); }, 0);
    row(
        "textures uploaded", game, baseline, [](const Run& r) { return r.toLarge.uploads; }, 0);

    std::printf("binaries\n");
    const int gameLibraries = sharedLibraries(TATTLEWICK_BINARY);
    const int baselineLibraries = sharedLibraries(TATTLEWICK_BASELINE);
    row("shared libraries (ldd lines)", gameLibraries < 0 ? kNone : gameLibraries,
        baselineLibraries < 0 ? kNone : baselineLibraries, 0,
        {Target::kGameAtMostBaselinePlus, 2, "<= baseline + 2"});
    return 0;
}
