#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "LiveScreenRound.h"
#include "game/Layout.h"
#include "support/PlanePoint.h"

// The game played as a player without a mouse plays it: no pointer event at all, only
// keys, with the lines a screen reader would be given printed by --describe.

namespace {

// A channel of 0 to 255 as linear light, 0 to 1 (sRGB's transfer curve undone).
double linear(int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// A colour's relative luminance, 0 for black to 1 for white, as contrast ratios take it.
double luminance(Rgb c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour as a viewer with a colour vision deficiency sees it: the full-severity
// simulations of Machado, Oliveira and Fernandes (2009), on linear RGB.
enum class Vision { Protan, Deutan, Tritan };

Rgb simulated(Rgb c, Vision vision) {
    static const double kMatrices[3][3][3] = {
        {{0.152286, 1.052583, -0.204868},
         {0.114503, 0.786281, 0.099216},
         {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968},
         {0.280085, 0.672501, 0.047413},
         {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779},
         {-0.078411, 0.930809, 0.147602},
         {0.004733, 0.691367, 0.303900}},
    };
    const auto& m = kMatrices[static_cast<int>(vision)];
    auto encoded = [](double v) {
        v = std::min(1.0, std::max(0.0, v));
        v = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
        return static_cast<int>(std::lround(v * 255));
    };
    const double in[3] = {linear(c.r), linear(c.g), linear(c.b)};
    double out[3];
    for (int row = 0; row < 3; ++row)
        out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
    return {encoded(out[0]), encoded(out[1]), encoded(out[2])};
}

// The strongest contrast between any pixel of a window box and `ground`, as a viewer
// with `vision` sees both.
double strongestAgainst(const Screenshot& shot, int x0, int y0, int x1, int y1, Rgb ground,
                        Vision vision) {
    double best = 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            best = std::max(best, contrast(simulated(shot.pixel(x, y), vision),
                                           simulated(ground, vision)));
    return best;
}

// How many pixels of a window box are dark in a grey-scale copy of the shot.
int darkInGrey(const Screenshot& shot, int x0, int y0, int x1, int y1) {
    int dark = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Rgb c = shot.pixel(x, y);
            if (0.299 * c.r + 0.587 * c.g + 0.114 * c.b < 110) ++dark;
        }
    return dark;
}

// The lines printed so far, in order.
std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Whether `wanted` come in this order among `lines`, others between them allowed.
bool inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    size_t next = 0;
    for (const std::string& line : lines)
        if (next < wanted.size() && line == wanted[next]) ++next;
    return next == wanted.size();
}

// The ring's left bar beside a box's left edge at window x `left`, level with window y `y`:
// dark, and at least 3:1 against what lies just outside and just inside it.
void expectRingAt(const Screenshot& shot, int left, int y, const std::string& what) {
    const Rgb ring = shot.pixel(left - 6, y);
    const Rgb outside = shot.pixel(left - 10, y);
    const Rgb inside = shot.pixel(left - 2, y);
    EXPECT_GE(contrast(ring, outside), 3.0) << what << ": " << ring << " by " << outside;
    EXPECT_GE(contrast(ring, inside), 3.0) << what << ": " << ring << " by " << inside;
}

// Whether the ring's bar shows beside a box's left edge at window x `left`, level with
// window y `y`: as dark against what lies on both sides of it as the ring must be. (A
// bar with light on one side only is another ring's: cancel's right bar stands where
// confirm's ring has its outside.)
bool ringShows(const Screenshot& s, int left, int y) {
    const Rgb bar = s.pixel(left - 6, y);
    return contrast(bar, s.pixel(left - 10, y)) >= 3 && contrast(bar, s.pixel(left - 2, y)) >= 3;
}

// The window x of confirm's left edge.
int confirmLeft() { return windowX(kConfirm.x - kConfirm.width / 2); }

}  // namespace

class KeysRound : public LiveScreenRound {
protected:
    // Starts the game and goes through the splash and the instructions with `first` and
    // `second`, keys alone; a fatal failure if the live screen never comes.
    void enterByKeys(unsigned long first, unsigned long second) {
        launch(TATTLEWICK_DATA_DIR);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
        game.key(first);
        ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg"))
            << game.output();
        game.key(second);
        ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/playAgain.png")) << game.output();
    }
};

TEST_F(KeysRound, AWholeRoundWithKeysAloneAndItsLines) {
    game.arguments = {"--describe"};
    enterByKeys(XK_Return, XK_space);
    ASSERT_FALSE(HasFatalFailure());

    game.key(XK_Tab);
    ASSERT_TRUE(game.waitForOutputLine("Guess!")) << game.output();
    Screenshot shot;
    const int guessLeft = windowX(kGuessButton.x - 100), guessY = windowY(kGuessButton.y);
    ASSERT_TRUE(
        game.waitForScreen([&](const Screenshot& s) { return ringShows(s, guessLeft, guessY); },
                           GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-guess");
    expectRingAt(shot, guessLeft, guessY, "Guess!");

    game.key(XK_Return);
    ASSERT_TRUE(game.waitForScreen([](const Screenshot& s) { return panelShowing(s) > 0.8; },
                                   GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-no-panel");
    // Shift+Tab from the likers with nothing picked: past confirm, onto cancel; Tab back.
    game.key(XK_Tab, {XK_Shift_L});
    ASSERT_TRUE(game.waitForOutputLine("Cancel")) << game.output();
    game.key(XK_Tab);
    game.key(XK_Down);
    game.key(XK_Return);
    game.key(XK_Right);
    game.key(XK_Down);
    game.key(XK_space);
    game.key(XK_Tab);
    game.key(XK_Tab);
    ASSERT_TRUE(game.waitForOutputLine("Confirm")) << game.output();
    ASSERT_TRUE(game.waitForScreen(
        [](const Screenshot& s) { return ringShows(s, confirmLeft(), windowY(kConfirm.y)); },
        GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-confirm");
    expectRingAt(shot, confirmLeft(), windowY(kConfirm.y), "confirm");

    // The picked rows read in grey: a dark tick beside each, none beside the others.
    auto tickBox = [&](float columnX, int row) {
        const int x = windowX(columnX - 28), y = windowY(kFirstRowY - kRowStep * row - 18);
        return darkInGrey(shot, x, y, x + 18, y + 22);
    };
    EXPECT_GT(tickBox(kLikerColumnX, 1), 20) << game.saveScreenshot(currentTestName() + "-ticks");
    EXPECT_GT(tickBox(kLikedColumnX, 2), 20);
    EXPECT_EQ(tickBox(kLikerColumnX, 3), 0);
    EXPECT_EQ(tickBox(kLikedColumnX, 0), 0);
    // And through each kind of colour blindness the tick stands out 3:1 from its row.
    {
        const int x = windowX(kLikerColumnX - 28), y = windowY(kFirstRowY - kRowStep - 18);
        const Rgb row = shot.pixel(x - 6, y + 4);
        for (Vision vision : {Vision::Protan, Vision::Deutan, Vision::Tritan})
            EXPECT_GE(strongestAgainst(shot, x, y, x + 18, y + 22, row, vision), 3.0)
                << "vision " << static_cast<int>(vision) << " against " << row;
    }

    game.key(XK_Return);
    ASSERT_TRUE(game.waitForScreen([](const Screenshot& s) { return playAgainShowing(s) > 0.5; },
                                   GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-no-round-over");
    game.key(XK_Return);
    EXPECT_TRUE(game.waitForScreen(
        [](const Screenshot& s) { return playAgainShowing(s) < 0.05 && boardShowing(s) > 0.9; },
        GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-not-again");

    // The lines a reader was given, in the order of the round.
    const std::vector<std::string> lines = linesOf(game.output());
    std::string liker, liked;
    for (const std::string& line : lines) {
        if (line.rfind("Who likes: ", 0) == 0 && line.size() > 18 &&
            line.compare(line.size() - 8, 8, ", picked") == 0)
            liker = line.substr(11, line.size() - 19);
        if (line.rfind("Whom: ", 0) == 0 && line.compare(line.size() - 8, 8, ", picked") == 0)
            liked = line.substr(6, line.size() - 14);
    }
    ASSERT_FALSE(liker.empty()) << game.output();
    ASSERT_FALSE(liked.empty()) << game.output();
    // The verdict's words come just before the record's line.
    size_t record = 0;
    while (record < lines.size() && lines[record].rfind("Right ", 0) != 0) ++record;
    ASSERT_LT(record, lines.size()) << game.output();
    const std::string& verdict = lines[record - 1];
    const bool right = lines[record] == "Right 1 of 1, best run 1";
    EXPECT_TRUE(right || lines[record] == "Right 0 of 1, best run 0") << lines[record];
    if (right)
        EXPECT_TRUE(verdict == "Well duh... Everyone knows THAT" ||
                    verdict == "How did you know that? I'm so embarrased I could die")
            << verdict;
    else
        EXPECT_EQ(verdict.rfind(liked + "??? Eww, no! I like ", 0), 0u) << verdict;
    EXPECT_TRUE(inOrder(
        lines, {"Guess!", "Cancel", "Who likes: not picked", "Who likes: " + liker + ", 2 of 9",
                "Who likes: " + liker + ", picked", "Whom: " + liked + ", 3 of 8",
                "Whom: " + liked + ", picked", "Cancel", "Confirm", verdict, lines[record]}))
        << game.output();
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0)) << game.output();
}

// With the mouse, the game looks as it always did: the ring shows from a key that moves the
// focus, and the next move of the mouse takes it away again, leaving the very same picture.
TEST_F(KeysRound, TheMouseTakesTheRingAwayAndNothingIsSaidByDefault) {
    enterLiveScreen();
    ASSERT_FALSE(HasFatalFailure());
    game.click(windowPoint(kGuessButton));
    Screenshot shot;
    ASSERT_TRUE(game.waitForScreen([](const Screenshot& s) { return panelShowing(s) > 0.8; },
                                   GameProcess::kPatience, &shot));
    // A point on the panel over nothing that lights.
    game.moveMouse(windowPoint(-100, -220));
    const auto lit = [](const Screenshot& s) {
        return contrast(s.pixel(windowX(kLikerColumnX), windowY(kFirstRowY - 46)),
                        s.pixel(windowX(kLikerColumnX), windowY(kFirstRowY - 52))) >= 3;
    };
    ASSERT_TRUE(game.waitForScreen([&](const Screenshot& s) { return !lit(s); },
                                   GameProcess::kPatience, &shot));
    const Screenshot before = game.screenshot();

    game.key(XK_Tab);
    ASSERT_TRUE(game.waitForScreen(lit, GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-no-line");
    game.moveMouse(windowPoint(-101, -220));
    ASSERT_TRUE(game.waitForScreen([&](const Screenshot& s) { return !lit(s); },
                                   GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-line-stays");
    EXPECT_GE(psnr(shot, before), 99.0) << game.saveScreenshot(currentTestName() + "-after");
    EXPECT_EQ(game.countOutputLines("Who likes: not picked"), 0) << game.output();
}

// A held Enter presses once: its repeats, which go on through the verdict, neither
// confirm again nor play again once the round is over; a new press does.
TEST_F(KeysRound, AHeldEnterPressesOnce) {
    enterByKeys(XK_Return, XK_Return);
    ASSERT_FALSE(HasFatalFailure());
    // Guess!, the first name on each side, then the focus on confirm.
    for (unsigned long k : {XK_g, XK_Return, XK_Return, XK_Right, XK_Return, XK_Tab, XK_Tab})
        game.key(k);
    Screenshot shot;
    ASSERT_TRUE(game.waitForScreen(
        [](const Screenshot& s) { return ringShows(s, confirmLeft(), windowY(kConfirm.y)); },
        GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-confirm");

    game.pressKey(XK_Return);
    EXPECT_TRUE(game.waitForScreen([](const Screenshot& s) { return playAgainShowing(s) > 0.5; },
                                   GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-no-round-over");
    // Held a second and a half longer: the X server's repeats (after about two thirds of
    // a second, then 25 a second) come all the while.
    EXPECT_FALSE(game.waitForScreen([](const Screenshot& s) { return playAgainShowing(s) < 0.05; },
                                    std::chrono::milliseconds(1500), &shot))
        << game.saveScreenshot(currentTestName() + "-played-again");
    game.releaseKey(XK_Return);
    game.key(XK_Return);
    EXPECT_TRUE(game.waitForScreen(
        [](const Screenshot& s) { return playAgainShowing(s) < 0.05 && boardShowing(s) > 0.9; },
        GameProcess::kPatience, &shot))
        << game.saveScreenshot(currentTestName() + "-not-again");
}
