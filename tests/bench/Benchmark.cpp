// Figures for how quickly the game starts, how much memory it holds and how long its
// frames and rules take, printed for a human to compare between changes. Nothing here
// passes or fails: the machine may be slow or busy. Run with `make bench`.
#include <GL/freeglut.h>
#include <unistd.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/Program.h"
#include "game/GossipRules.h"
#include "media/Font.h"
#include "shell/Callbacks.h"
#include "shell/FrameClock.h"
#include "support/GameProcess.h"
#include "support/GlContext.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Median and extremes of a handful of runs, in the unit the caller measured.
void report(const char* what, std::vector<double> samples, const char* unit) {
    if (samples.empty()) {
        std::printf("  %-44s no figures\n", what);
        return;
    }
    std::sort(samples.begin(), samples.end());
    std::printf("  %-44s median %9.2f %s   (min %.2f, max %.2f, %zu runs)\n", what,
                samples[samples.size() / 2], unit, samples.front(), samples.back(), samples.size());
}

// A /proc/PID/status figure such as "VmHWM", in MiB; -1 when it can't be read.
double statusMiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    }
    return -1;
}

// True when the screens differ clearly somewhere on a coarse grid of pixels.
bool changed(const Screenshot& a, const Screenshot& b) {
    if (a.empty() || b.empty() || a.width() != b.width() || a.height() != b.height()) return true;
    int differing = 0;
    for (int y = 0; y < a.height(); y += 16)
        for (int x = 0; x < a.width(); x += 16) {
            const Rgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++differing;
        }
    return differing > 50;
}

// The real binary as a player starts it, several times over.
void programFigures(int runs) {
    std::printf("The game, started in data/ under a private X server:\n");
    std::vector<double> toWindow, toSplash, toLive, peak, resident;
    for (int run = 0; run < runs; ++run) {
        GameProcess game;
        const auto start = Clock::now();
        if (!game.start(TATTLEWICK_DATA_DIR) || !game.waitForWindow("Tattlewick")) {
            std::printf("  run %d: the game did not open its window\n%s\n", run,
                        game.output().c_str());
            continue;
        }
        toWindow.push_back(millisSince(start));
        Screenshot splash;
        if (!game.waitForScreen([](const Screenshot& s) { return !s.allCloseTo(Rgb{}, 0); },
                                GameProcess::kPatience, &splash))
            continue;
        toSplash.push_back(millisSince(start));
        game.click(400, 300);
        Screenshot instructions;
        if (!game.waitForScreen([&](const Screenshot& s) { return changed(s, splash); },
                                GameProcess::kPatience, &instructions))
            continue;
        const auto clicked = Clock::now();
        game.click(400, 300);
        if (!game.waitForScreen([&](const Screenshot& s) { return changed(s, instructions); }))
            continue;
        toLive.push_back(millisSince(clicked));
        // A few turns of play, so the figures include the sheets, text and sounds in use.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        peak.push_back(statusMiB(game.pid(), "VmHWM"));
        resident.push_back(statusMiB(game.pid(), "VmRSS"));
        game.key(XK_Escape);
        game.waitForExit();
    }
    report("launch to window shown", toWindow, "ms");
    report("launch to splash drawn", toSplash, "ms");
    report("click to live screen drawn", toLive, "ms");
    report("resident memory after 4 s of play", resident, "MiB");
    report("peak resident memory", peak, "MiB");
}

// What the live screen costs per frame with Mesa's software renderer, in-process.
void frameFigures() {
    std::printf("In-process, 800 by 600, software GL:\n");
    ensureGlContext();
    if (chdir(TATTLEWICK_DATA_DIR) != 0) {
        std::printf("  no data folder\n");
        return;
    }
    std::vector<double> fontBuild;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        Font font("./comic.ttf", 32);
        glFinish();
        fontBuild.push_back(millisSince(start));
    }
    report("font build (128 glyphs)", fontBuild, "ms");

    // The bank was filled before main, outside the data folder; fill it again from there.
    liveMode.soundBank.close();
    liveMode.openSounds();
    defaultFont = new Font("./comic.ttf", 32);
    currentState = nullptr;
    const auto enterStart = Clock::now();
    switchState(&liveMode);
    const double enter = millisSince(enterStart);
    report("live screen enter (deal, pictures)", {enter}, "ms");

    std::vector<double> frames;
    for (int i = 0; i < 600; ++i) {
        const auto start = Clock::now();
        frameDelta = 1.0f / 60.0f;
        onIdle();
        onDisplay();
        glFinish();
        frames.push_back(millisSince(start));
    }
    report("live frame: idle, draw, swap", frames, "ms");
    liveMode.leave(nullptr);
    currentState = nullptr;
}

// The rules alone: deals and turns per second.
void ruleFigures() {
    std::printf("The rules, no window:\n");
    Character cast[kCastSize];
    std::vector<Rumor> rumors;
    std::vector<double> dealRate, turnRate;
    for (int run = 0; run < 5; ++run) {
        srand(run + 1);
        const int deals = 20000;
        auto start = Clock::now();
        for (int i = 0; i < deals; ++i) dealCast(cast);
        dealRate.push_back(deals / (millisSince(start) / 1000.0) / 1e6);

        const int turns = 200000;
        rumors.clear();
        int shown = -1;
        start = Clock::now();
        for (int i = 0; i < turns; ++i) {
            shown = advanceTurn(cast, rumors, shown);
            countDownRumors(rumors, 0.03f);
        }
        turnRate.push_back(turns / (millisSince(start) / 1000.0) / 1e6);
    }
    report("deals", dealRate, "M/s");
    report("turns, with a countdown tick each", turnRate, "M/s");
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ruleFigures();
    programFigures(runs);
    frameFigures();
    return 0;
}
