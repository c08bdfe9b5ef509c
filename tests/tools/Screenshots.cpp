// The screenshots in docs/screenshots/: one round of the real game, played as a player
// plays it (the built binary in the shipped data folder, on an X display of its own, with
// mouse clicks and keys that XTest fakes), and its 800 by 600 window saved at four moments:
//   title.png    the title screen, as the game opens;
//   sheet.png    the round's first sheet with an answer, standing in the middle;
//   panel.png    the guess panel over it, a name chosen in each column, confirm lit;
//   verdict.png  the answer in its bubble, with the play-again button.
// Each picture is taken once the window has shown the same pixels for kStillFor, so
// nothing in it is caught halfway through a slide or a fade. The deal is random: the
// names and words differ from run to run. scripts/take-screenshots.sh runs it.
//
// With --reference, it saves what the browser's game is compared with instead
// (tests/web/): title.png as above, and startup.txt, every line the game printed from its
// start until the live screen's first frame, with the title and the instructions clicked
// through. The sound goes to SDL's silent driver, which prints nothing of its own.
//
// Usage: tattlewick_screenshots [--reference] OUT_DIR
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/Layout.h"
#include "media/TextSprite.h"
#include "shell/LogicalPlane.h"
#include "support/EnterLiveScreen.h"
#include "support/GameProcess.h"
#include "support/LiveScreenLooks.h"
#include "support/PlanePoint.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long a screen must keep the same pixels to count as standing: many frames at the
// display's rate, and far less than the three seconds a sheet stands (game/TurnBuilder.h).
constexpr auto kStillFor = 250ms;
// How long a screen may take to show and settle: generous, as the machine is shared and
// the game draws with a software renderer.
constexpr GameProcess::Millis kPatience{30000};
// The same for the answered sheet, which comes some 22 seconds into the round.
constexpr GameProcess::Millis kSheetPatience{90000};

// The dark of the text and of the art's outlines.
bool isInk(Rgb c) { return c.r + c.g + c.b < 300; }

bool samePixels(const Screenshot& a, const Screenshot& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Waits until the window shows what `shows` looks for and has kept the same pixels for
// kStillFor; answers that screenshot, or an empty one after `timeout`.
Screenshot waitForStill(GameProcess& game, const std::function<bool(const Screenshot&)>& shows,
                        GameProcess::Millis timeout) {
    Screenshot standing;
    Clock::time_point since;
    Screenshot result;
    game.waitForScreen(
        [&](const Screenshot& shot) {
            if (!shows(shot)) {
                standing = Screenshot();
                return false;
            }
            if (standing.empty() || !samePixels(shot, standing)) {
                standing = shot;
                since = Clock::now();
                return false;
            }
            if (Clock::now() - since < kStillFor) return false;
            result = shot;
            return true;
        },
        timeout);
    return result;
}

// The sheet stands in the middle of the window: it covers the band above its text, and
// its drawn outline, found from the window's middle outwards on a row of that band above
// the heart, sits at equal distances from the sheet's place in the layout. Sliding in,
// the sheet moves some 7 pixels a frame; the drawing sits up to 2 pixels off its box's
// centre.
bool sheetStandsInMiddle(const Screenshot& shot) {
    if (sheetShowing(shot) < 0.9) return false;
    constexpr int kRow = 110;
    constexpr int kTolerance = 4;
    const int middle = windowX(kSheetShownX);
    auto outline = [&](int step) {
        int x = middle;
        while (x > 0 && x < shot.width() - 1 && !isInk(shot.pixel(x, kRow))) x += step;
        return x;
    };
    return std::abs((outline(-1) + outline(1)) / 2 - middle) <= kTolerance;
}

// Some ink (text) in the window region from (x0, y0) to (x1, y1), every pixel counted: a
// short word at the game's 20-unit text size has a few hundred.
bool showsText(const Screenshot& shot, int x0, int y0, int x1, int y1) {
    constexpr int kInkPixels = 60;
    int ink = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (isInk(shot.pixel(x, y))) ++ink;
    return ink >= kInkPixels;
}

class Session {
public:
    explicit Session(std::string outDir) : outDir_(std::move(outDir)) {}

    // Plays the round; false, with a line saying where it stopped, when any screen never
    // showed.
    bool run() {
        if (!game_.start(TATTLEWICK_DATA_DIR) || !game_.waitForWindow("Tattlewick", kPatience))
            return fail("the game's window never showed");
        if (!game_.waitForOutputLine("Loaded texture ./img/splash.jpg", kPatience))
            return fail("no title picture loaded");
        // Before its first frame the window is one flat colour; the title is a picture.
        if (!save("title", [](const Screenshot& s) { return !s.allCloseTo(s.centre(), 40); }))
            return false;

        if (!enterLiveScreen(game_, kPatience)) return fail("no live screen");
        // Off the sheet's way, and off the guess button, which would light up.
        game_.moveMouse(windowPoint(-kPlaneWidth / 2 + 10, kPlaneHeight / 2 - 10));

        // A sheet with its answer. A rumor's first turn asks; the turn after is a new
        // rumor's while the answered one rests (game/GossipRules.cpp), so the earliest
        // answer is on the third turn, 22 seconds in (nine seconds a turn, four to the
        // first stand; game/TurnBuilder.h). The text's top left is kTextFromSheetX left
        // of the sheet's centre and kTextY above the middle; the answer is the third line
        // of a question or the fourth of news.
        const int textLeft = windowX(kSheetShownX + kTextFromSheetX);
        const int textTop = windowY(kTextY);
        const int lineStep = static_cast<int>(TextSprite::kDefaultLineSpacing * kTextSize);
        if (!save(
                "sheet",
                [&](const Screenshot& s) {
                    return sheetStandsInMiddle(s) &&
                           showsText(s, textLeft, textTop, textLeft + 400, textTop + lineStep) &&
                           showsText(s, textLeft, textTop + 2 * lineStep + 10, textLeft + 400,
                                     textTop + 4 * lineStep);
                },
                kSheetPatience))
            return false;

        // The panel opens over the standing sheet, which stays where it is while the
        // player chooses. The first name on the left and the second on the right, then
        // the pointer on confirm, which lights up once both columns are chosen.
        game_.click(windowPoint(kGuessButton));
        if (!game_.waitForScreen([](const Screenshot& s) { return panelShowing(s) > 0.8; },
                                 kPatience))
            return fail("the guess panel never opened");
        game_.click(panelRowPoint(kLikerColumnX, 0));
        game_.click(panelRowPoint(kLikedColumnX, 1));
        game_.moveMouse(windowPoint(kConfirm));
        if (!game_.waitForOutputLine("Loaded texture ./img/confirm2.png", kPatience))
            return fail("confirm never lit up");
        if (!save("panel", [](const Screenshot& s) { return panelShowing(s) > 0.8; })) return false;

        // The bubble fades in, then the play-again button shows: the round is over.
        game_.click(windowPoint(kConfirm));
        const int verdictLeft = windowX(kVerdictTextX);
        if (!save("verdict", [&](const Screenshot& s) {
                return playAgainShowing(s) > 0.5 &&
                       showsText(s, verdictLeft, textTop, verdictLeft + 300, textTop + lineStep);
            }))
            return false;

        return quit();
    }

    // Saves the title and the lines printed up to the live screen; false, with a line
    // saying where it stopped, when a screen never showed.
    bool reference() {
        game_.extraEnvironment = {"SDL_AUDIODRIVER=dummy"};
        if (!game_.start(TATTLEWICK_DATA_DIR) || !game_.waitForWindow("Tattlewick", kPatience))
            return fail("the game's window never showed");
        if (!game_.waitForOutputLine("Loaded texture ./img/splash.jpg", kPatience))
            return fail("no title picture loaded");
        if (!save("title", [](const Screenshot& s) { return !s.allCloseTo(s.centre(), 40); }))
            return false;
        if (!enterLiveScreen(game_, kPatience)) return fail("no live screen");
        const std::string path = outDir_ + "/startup.txt";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << game_.output();
        out.close();
        if (!out) return fail(("can't write " + path).c_str());
        std::printf("Saved %s\n", path.c_str());
        return quit();
    }

private:
    bool quit() {
        game_.key(XK_Escape);
        if (game_.waitForExit(kPatience) != std::optional<int>(0))
            return fail("the game did not end cleanly on Escape");
        return true;
    }

    // Waits for a still window that `shows` accepts and saves it as OUT_DIR/name.png.
    bool save(const std::string& name, const std::function<bool(const Screenshot&)>& shows,
              GameProcess::Millis timeout = kPatience) {
        const Screenshot shot = waitForStill(game_, shows, timeout);
        if (shot.empty()) return fail(("no still " + name + " screen").c_str());
        if (shot.width() != kPlaneWidth || shot.height() != kPlaneHeight)
            return fail(("the window is not at its first size for the " + name).c_str());
        const std::string path = outDir_ + "/" + name + ".png";
        if (!shot.save(path)) return false;
        std::printf("Saved %s\n", path.c_str());
        return true;
    }

    bool fail(const char* what) {
        std::printf("Screenshots: %s; the window as it was: %s\nThe game printed:\n%s\n", what,
                    game_.saveScreenshot("screenshots-failure").c_str(), game_.output().c_str());
        return false;
    }

    std::string outDir_;
    GameProcess game_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool reference = argc == 3 && std::strcmp(argv[1], "--reference") == 0;
    if (argc != 2 && !reference) {
        std::printf("Usage: tattlewick_screenshots [--reference] OUT_DIR\n");
        return 2;
    }
    const char* outDir = argv[argc - 1];
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::printf("Screenshots: can't make %s (%s)\n", outDir, error.message().c_str());
        return 1;
    }
    Session session(outDir);
    return (reference ? session.reference() : session.run()) ? 0 : 1;
}
