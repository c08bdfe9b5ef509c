#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "shell/ResizeAsker.h"
#include "shell/WindowSizing.h"

// Found by argument lookup, so it lives where PixelSize does.
static std::ostream& operator<<(std::ostream& out, PixelSize s) {
    return out << s.width << " by " << s.height;
}

namespace {

constexpr PixelSize kBigScreen = {1280, 1024};

TEST(WindowSizing, TheFirstWindowFitsTheWorkArea) {
    const struct {
        PixelSize workArea, expected;
    } cases[] = {
        {{1280, 1024}, {800, 600}},
        {{800, 600}, {800, 600}},
        {{1280, 701}, {800, 600}},
        // Too small for 800 by 600: the largest 4:3 window that fits.
        {{640, 480}, {640, 480}},
        {{640, 455}, {606, 455}},
        {{799, 1000}, {799, 599}},
        // Never below 160 by 120, whatever the desktop says.
        {{100, 100}, {160, 120}},
        {{0, 0}, {160, 120}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, firstWindowSize(c.workArea)) << "in a work area of " << c.workArea;
}

TEST(WindowSizing, TheFirstWindowFollowsTheDesktopsScale) {
    const struct {
        double scale;
        PixelSize workArea, expected;
    } cases[] = {
        {2, {3840, 2100}, {1600, 1200}},
        {1.5, {1920, 1050}, {1200, 900}},
        {1.25, {1920, 1050}, {1000, 750}},
        // Too large for the work area: the largest 4:3 window that fits, as at 1.
        {2, {1920, 1050}, {1400, 1050}},
        {3, {1920, 1080}, {1440, 1080}},
        // A scale the desktop got wrong counts as 1.
        {0, {1920, 1050}, {800, 600}},
        {-2, {1920, 1050}, {800, 600}},
        {std::nan(""), {1920, 1050}, {800, 600}},
        // One far beyond any screen's (Xft.dpi: 1e9) is bounded at 8, a window of 6400.
        {1e9 / 96, {8000, 6000}, {6400, 4800}},
        {HUGE_VAL, {8000, 6000}, {6400, 4800}},
        // Below 1, never below the smallest window.
        {0.1, {1920, 1050}, {160, 120}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, firstWindowSize(c.workArea, c.scale))
            << "at " << c.scale << " in a work area of " << c.workArea;
}

TEST(WindowSizing, TheShapeAskedForKeepsTheWidthWithinTheWorkArea) {
    const struct {
        PixelSize now, workArea, expected;
    } cases[] = {
        {{1000, 500}, kBigScreen, {1000, 750}},
        {{1001, 751}, kBigScreen, {1001, 750}},
        {{1, 1}, kBigScreen, {160, 120}},
        // The width's shape would be taller than the work area: the largest that fits.
        {{1500, 400}, kBigScreen, {1280, 960}},
        {{1000, 500}, {1280, 701}, {934, 701}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, planeShapeFor(c.now, c.workArea)) << "from " << c.now;
}

// Each step: the size the window got, whether the window manager holds it, and what the
// game asks for (0 by 0: nothing).
struct Step {
    PixelSize now;
    bool held;
    PixelSize asked;
};

void play(const char* story, std::initializer_list<Step> steps, PixelSize workArea = kBigScreen) {
    ResizeAsker asker;
    int index = 0;
    for (const Step& step : steps) {
        PixelSize ask;
        const bool asked = asker.reshaped(step.now, workArea, step.held, &ask);
        EXPECT_EQ(step.asked, asked ? ask : PixelSize{}) << story << ", step " << index;
        ++index;
    }
}

TEST(ResizeAsker, AsksOncePerResizeAndTakesWhateverAnswerComes) {
    play("a window already of the shape", {{{800, 600}, false, {}}, {{1000, 750}, false, {}}});
    play("a player's resize, granted", {{{1000, 500}, false, {1000, 750}},
                                        {{1000, 750}, false, {}},
                                        {{640, 640}, false, {640, 480}},
                                        {{640, 480}, false, {}}});
    play("a tiling manager that refuses with another size",
         {{{1020, 724}, false, {1020, 765}},
          {{1020, 723}, false, {}},
          {{508, 724}, false, {508, 381}},
          {{508, 724}, false, {}}},
         {1024, 768});
    // The fight once seen: the manager lets the shape through for a moment, then puts the
    // window back to its own size; asked from that size before, the game takes it.
    play("a manager that grants, then takes it back",
         {{{1278, 718}, false, {960, 720}},
          {{960, 720}, false, {}},
          {{1278, 718}, false, {}},
          {{960, 720}, false, {}},
          {{1278, 718}, false, {}}},
         {1280, 720});
    play("a manager that never answers: the next size is taken as the answer",
         {{{1020, 724}, false, {1020, 765}},
          {{700, 700}, false, {}},
          {{600, 700}, false, {600, 450}}},
         {1024, 768});
    play("maximised or fullscreen: the manager holds the size",
         {{{1280, 701}, true, {}}, {{1280, 720}, true, {}}, {{800, 600}, false, {}}}, {1280, 720});
    play("too narrow to have a height", {{{1, 600}, false, {160, 120}}, {{160, 120}, false, {}}});
}

}  // namespace
