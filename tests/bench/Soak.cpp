// A long session as a player plays it: the real game in the shipped data folder, round
// after round through the guess panel and the play-again button, with its resident memory
// printed every ten rounds. Beside it, on a display of its own, the same game is left on
// its first round's conversation for the same time: what it gains is what time alone
// costs, against which the rounds' growth is read. Nothing here passes or fails.
// Run with `make soak` (ROUNDS=300 by default).
//
// Usage: tattlewick_soak [rounds]
// SOAK_WRAPPER, when set, is a command put before the game's binary, e.g.
// "heaptrack -o /tmp/soak" or "valgrind --tool=massif": the played game then runs under
// it. Figures are read from the game's own process below the wrapper. SOAK_BASELINE=0
// leaves out the idle game (it costs a core while it runs).
#include <sys/stat.h>
#include <unistd.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/Character.h"
#include "game/Layout.h"
#include "support/EnterLiveScreen.h"
#include "support/GameProcess.h"
#include "support/LiveScreenLooks.h"
#include "support/PlanePoint.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits are generous: under a heap profiler the game draws many times slower.
constexpr GameProcess::Millis kRoundPatience{120000};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A /proc/PID/status figure such as "VmRSS", in KiB; -1 when it can't be read.
long statusKiB(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    return -1;
}

// The parent process id of pid, or -1.
pid_t parentOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name in brackets may hold spaces; the fields after it may not.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(text.substr(close + 1));
    std::string state;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent;
}

// The game's own process: `started` itself, or under a wrapper the descendant running the
// game's binary (heaptrack runs it as a child), else the youngest descendant.
pid_t gameProcessUnder(pid_t started) {
    std::error_code ignored;
    const auto binary = std::filesystem::canonical(TATTLEWICK_BINARY, ignored);
    pid_t youngest = started;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = std::atoi(name.c_str());
        bool below = false;
        for (pid_t up = parentOf(pid); up > 1; up = parentOf(up))
            if (up == started) below = true;
        if (!below) continue;
        if (std::filesystem::read_symlink(entry.path() / "exe", ignored) == binary) return pid;
        youngest = std::max(youngest, pid);
    }
    return youngest;
}

// One round from its first frame: the guess button at once, a liker and a liked row that
// change from round to round (so the verdicts differ), confirm, the verdict's fade, and a
// click on the round-over screen, which deals the next round. False, with a saved
// screenshot, where the game never showed what the round waits for.
bool playRound(GameProcess& game, int round) {
    auto fail = [&](const char* what) {
        std::printf("  round %d: %s; the window: %s\n", round, what,
                    game.saveScreenshot("soak-round-" + std::to_string(round)).c_str());
        return false;
    };
    game.click(windowPoint(kGuessButton));
    if (!game.waitForScreen([](const Screenshot& s) { return panelShowing(s) > 0.8; },
                            kRoundPatience))
        return fail("the panel never opened");
    game.click(panelRowPoint(kLikerColumnX, round % (kCastSize + 1)));
    game.click(panelRowPoint(kLikedColumnX, (round / (kCastSize + 1)) % kCastSize));
    game.click(windowPoint(kConfirm));
    if (!game.waitForScreen([](const Screenshot& s) { return playAgainShowing(s) > 0.5; },
                            kRoundPatience))
        return fail("no play-again button");
    game.click(windowPoint(0, 200));
    if (!game.waitForScreen(
            [](const Screenshot& s) { return playAgainShowing(s) < 0.05 && boardShowing(s) > 0.9; },
            kRoundPatience))
        return fail("no new round");
    return true;
}

// The words of SOAK_WRAPPER and the game's binary, in a script that runs them, so that
// GameProcess starts the game under the wrapper; empty when there is no wrapper.
std::string wrapperScript() {
    const char* wrapper = std::getenv("SOAK_WRAPPER");
    if (!wrapper || !*wrapper) return "";
    char path[] = "/tmp/tattlewick-soak-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return "";
    const std::string text =
        std::string("#!/bin/sh\nexec ") + wrapper + " '" + TATTLEWICK_BINARY + "' \"$@\"\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    fchmod(fd, 0755);
    close(fd);
    return written ? path : "";
}

// Seconds of processor time pid has used, in user mode and in the kernel; -1 when unknown.
std::pair<double, double> cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return {-1, -1};
    std::istringstream rest(text.substr(close + 1));
    // Fields 3 to 13 come before utime (14) and stime (15).
    std::string skip;
    for (int field = 3; field <= 13; ++field) rest >> skip;
    double user = 0, system = 0;
    rest >> user >> system;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    return {user / tick, system / tick};
}

struct Sample {
    int round;
    long rss, anon;  // KiB
    long idleRss, idleAnon;  // KiB, the idle game's; -1 without one
    double user, system;  // seconds of the played game's processor time so far
};

double mib(long kib) { return static_cast<double>(kib) / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const char* baselineSetting = std::getenv("SOAK_BASELINE");
    const bool withBaseline = !baselineSetting || std::strcmp(baselineSetting, "0") != 0;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const std::string script = wrapperScript();
    if (script.empty() && std::getenv("SOAK_WRAPPER") && *std::getenv("SOAK_WRAPPER")) {
        std::printf("Can't write the wrapper script\n");
        return 1;
    }
    GameProcess game, idle;
    const bool started =
        script.empty() ? game.start(TATTLEWICK_DATA_DIR) : game.start(TATTLEWICK_DATA_DIR, script);
    if (!started || !game.waitForWindow("Tattlewick", kRoundPatience) ||
        !enterLiveScreen(game, kRoundPatience)) {
        std::printf("The game did not reach its live screen:\n%s\n", game.output().c_str());
        return 1;
    }
    const pid_t pid = gameProcessUnder(game.pid());
    pid_t idlePid = -1;
    if (withBaseline) {
        if (idle.start(TATTLEWICK_DATA_DIR) && idle.waitForWindow("Tattlewick", kRoundPatience) &&
            enterLiveScreen(idle, kRoundPatience))
            idlePid = idle.pid();
        else
            std::printf("The idle game did not reach its live screen; no baseline\n");
    }

    std::printf("%d rounds of the game in data/, each guessed at once, one game process %d%s\n",
                rounds, static_cast<int>(pid), script.empty() ? "" : " under SOAK_WRAPPER");
    std::printf(
        "Resident memory in MiB; seconds per round since the line above, of the clock and\n"
        "of the game's processor time in user mode and in the kernel\n");
    if (idlePid > 0)
        std::printf("The idle game's memory beside it: the same game left on its first round\n");
    std::printf("%6s %9s %9s", "round", "VmRSS", "RssAnon");
    if (idlePid > 0) std::printf(" %11s %11s", "idle VmRSS", "idle Anon");
    std::printf(" %9s %9s %9s\n", "s/round", "user", "kernel");
    std::vector<Sample> samples;
    std::vector<double> roundSeconds;
    auto sample = [&](int round) {
        Sample s{round, statusKiB(pid, "VmRSS"), statusKiB(pid, "RssAnon"), -1, -1, 0, 0};
        std::tie(s.user, s.system) = cpuSeconds(pid);
        std::printf("%6d %9.2f %9.2f", round, mib(s.rss), mib(s.anon));
        if (idlePid > 0) {
            s.idleRss = statusKiB(idlePid, "VmRSS");
            s.idleAnon = statusKiB(idlePid, "RssAnon");
            std::printf(" %11.2f %11.2f", mib(s.idleRss), mib(s.idleAnon));
        }
        if (!samples.empty() && round > samples.back().round) {
            const Sample& before = samples.back();
            const int span = round - before.round;
            double clock = 0;
            for (size_t i = static_cast<size_t>(before.round); i < roundSeconds.size(); ++i)
                clock += roundSeconds[i];
            std::printf(" %9.3f %9.3f %9.3f", clock / span, (s.user - before.user) / span,
                        (s.system - before.system) / span);
        }
        std::printf("\n");
        samples.push_back(s);
    };

    const auto soakStart = Clock::now();
    sample(0);
    int played = 0;
    for (int round = 1; round <= rounds; ++round) {
        const auto start = Clock::now();
        if (!playRound(game, round)) break;
        roundSeconds.push_back(secondsSince(start));
        played = round;
        if (round % 10 == 0 || round == rounds) sample(round);
    }
    const double total = secondsSince(soakStart);

    std::printf("Played %d of %d rounds in %.1f s\n", played, rounds, total);
    if (!roundSeconds.empty()) {
        std::vector<double> sorted = roundSeconds;
        std::sort(sorted.begin(), sorted.end());
        std::printf("  seconds per round: median %.3f (min %.3f, max %.3f)\n",
                    sorted[sorted.size() / 2], sorted.front(), sorted.back());
    }
    auto at = [&](int round) -> const Sample* {
        for (const Sample& s : samples)
            if (s.round == round) return &s;
        return nullptr;
    };
    const Sample* first = at(20);
    const Sample* last = samples.empty() ? nullptr : &samples.back();
    if (first && last && last->round > first->round) {
        const int span = last->round - first->round;
        std::printf("Growth from round 20 to round %d (%d rounds):\n", last->round, span);
        std::printf("  VmRSS   %+8.2f MiB (%+.1f KiB a round)\n", mib(last->rss - first->rss),
                    static_cast<double>(last->rss - first->rss) / span);
        std::printf("  RssAnon %+8.2f MiB (%+.1f KiB a round)\n", mib(last->anon - first->anon),
                    static_cast<double>(last->anon - first->anon) / span);
        if (first->idleRss >= 0 && last->idleRss >= 0)
            std::printf("  the idle game over the same time: VmRSS %+.2f MiB, RssAnon %+.2f MiB\n",
                        mib(last->idleRss - first->idleRss), mib(last->idleAnon - first->idleAnon));
    } else {
        std::printf("Too few rounds for the growth from round 20\n");
    }

    game.key(XK_Escape);
    game.waitForExit(kRoundPatience);
    if (idlePid > 0) {
        idle.key(XK_Escape);
        idle.waitForExit();
    }
    if (!script.empty()) unlink(script.c_str());
    return 0;
}
