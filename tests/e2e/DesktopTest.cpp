// The game on real desktops: window managers from Debian's packages, each on an X display
// of the test's own and of the size the case is about, doing to the game's window what
// they do to players' windows: framing, tiling, maximising, fullscreen, moving the focus.
// Clicks aim where the plane is drawn in whatever window the game was given, worked out
// by the test (support/PlaneInWindow.h), so they land only if the game maps them the same.
#include <X11/keysym.h>

#include <cstdio>
#include <string>
#include <thread>

#include "GameTest.h"
#include "game/Character.h"
#include "support/LiveScreenLooks.h"
#include "support/PlaneInWindow.h"
#include "support/Polling.h"

// After gtest: X11's macros (None, Bool) would break its headers.
#include <X11/Xlib.h>

namespace {

// The bars' plum, as the game clears them.
constexpr Rgb kBar{42, 31, 54};

bool isBar(Rgb c) { return closeTo(c, kBar, GameProcess::kColourTolerance); }

// How many pixels of the chosen name's blue a panel row shows in a plane-sized
// screenshot: row `row` of the column at `columnX`, over the row's hit box.
int bluePixelsInRow(const Screenshot& plane, float columnX, int row) {
    const int x0 = static_cast<int>(columnX) + kPlaneWidth / 2;
    const float rowTop = kFirstRowY - kRowStep * row;
    const int y0 = kPlaneHeight / 2 - static_cast<int>(rowTop - kRowHitTop * kRowSize);
    const int y1 = kPlaneHeight / 2 - static_cast<int>(rowTop - kRowHitBottom * kRowSize);
    int blue = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x0 + 120; ++x) {
            const Rgb c = plane.pixel(x, y);
            if (c.b > 150 && c.r < 90 && c.g < 90) ++blue;
        }
    return blue;
}

}  // namespace

class DesktopTest : public GameTest {
protected:
    // Starts the game on a `width` by `height` screen run by `manager`.
    void launchOn(WindowManager::Kind manager, int width, int height) {
        game.windowManager = manager;
        game.screenWidth = width;
        game.screenHeight = height;
        launch(TATTLEWICK_DATA_DIR);
        if (HasFatalFailure()) return;
        // Every manager here gives a new window the focus, once it has framed and shown
        // it; keys sent before then would go elsewhere.
        ASSERT_TRUE(pollUntil([&] { return game.hasFocus(); }, GameProcess::kPatience))
            << "the window never had the focus";
    }

    PlaneInWindow plane() const {
        const GameProcess::Geometry g = game.geometry();
        return PlaneInWindow(g.width, g.height);
    }

    // The plane's part of the window now, scaled to 800 by 600.
    bool waitForPlane(const std::function<bool(const Screenshot&)>& done, const std::string& what) {
        Screenshot shot;
        const bool seen = game.waitForScreen(
            [&](const Screenshot& s) {
                return done(PlaneInWindow(s.width(), s.height()).planeOf(s));
            },
            GameProcess::kPatience, &shot);
        if (!seen)
            ADD_FAILURE() << what << " never showed; "
                          << game.saveScreenshot(currentTestName() + "-no-" + what);
        return seen;
    }

    // Bars on both sides of the plane (left and right, or above and below), the picture
    // right up to their edges: the whole plane is shown, nothing of it cut off.
    void expectLetterboxed(const std::string& name) {
        Screenshot shot;
        const bool framed = game.waitForScreen(
            [](const Screenshot& s) {
                const PlaneInWindow p(s.width(), s.height());
                const int midX = p.left + p.width / 2, midY = p.top + p.height / 2;
                if (p.left > 2)
                    return isBar(s.pixel(p.left - 2, midY)) &&
                           isBar(s.pixel(p.left + p.width + 1, midY)) &&
                           !isBar(s.pixel(p.left + 2, midY)) &&
                           !isBar(s.pixel(p.left + p.width - 3, midY));
                return p.top > 2 && isBar(s.pixel(midX, p.top - 2)) &&
                       isBar(s.pixel(midX, p.top + p.height + 1)) &&
                       !isBar(s.pixel(midX, p.top + 2)) &&
                       !isBar(s.pixel(midX, p.top + p.height - 3));
            },
            GameProcess::kPatience, &shot);
        game.saveScreenshot(currentTestName() + "-" + name);
        EXPECT_TRUE(framed) << "no bars around the whole plane in the " << shot.width() << " by "
                            << shot.height() << " window; left edge "
                            << shot.pixel(0, shot.height() / 2) << ", top edge "
                            << shot.pixel(shot.width() / 2, 0);
    }

    // A round played through the plane wherever it is drawn: through the title and the
    // instructions, the guess button, a name in each column, confirm, the verdict.
    void playRound() {
        ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
        game.click(plane().at(0, 0));
        ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/instructions.jpg"))
            << game.output();
        game.click(plane().at(0, 0));
        ASSERT_TRUE(waitForPlane([](const Screenshot& s) { return boardShowing(s) > 0.9; },
                                 "live-screen"));

        game.click(plane().at(kGuessButton));
        ASSERT_TRUE(waitForPlane([](const Screenshot& s) { return panelShowing(s) > 0.5; },
                                 "panel"));
        constexpr int kLiker = 2, kLiked = 5;
        game.click(plane().row(kLikerColumnX, kLiker));
        game.click(plane().row(kLikedColumnX, kLiked));
        // Off the rows, so the chosen ones show their blue rather than the hover's yellow;
        // confirm lights up only once both columns have a choice.
        game.moveMouse(plane().at(kConfirm));
        ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/confirm2.png")) << game.output();
        EXPECT_TRUE(waitForPlane(
            [&](const Screenshot& p) {
                for (int row = 0; row < kCastSize; ++row)
                    if ((row == kLiker) != (bluePixelsInRow(p, kLikerColumnX, row) > 10) ||
                        (row == kLiked) != (bluePixelsInRow(p, kLikedColumnX, row) > 10))
                        return false;
                return true;
            },
            "chosen-rows"));
        game.click(plane().at(kConfirm));
        ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/speech1.png")) << game.output();
        EXPECT_TRUE(waitForPlane([](const Screenshot& s) { return playAgainShowing(s) > 0.5; },
                                 "verdict"));
        game.saveScreenshot(currentTestName() + "-verdict");
    }
};

enum class Filling { kMaximised, kFullscreen };

class FilledOnOpenbox : public DesktopTest, public testing::WithParamInterface<Filling> {};

// On a 16:9 screen, maximised or fullscreen, the plane is letterboxed with bars left and
// right, and every click lands on what is drawn under the pointer.
TEST_P(FilledOnOpenbox, ShowsTheWholePlaneAndTakesClicksWhereTheyAreDrawn) {
    launchOn(WindowManager::kOpenbox, 1280, 720);
    ASSERT_FALSE(HasFatalFailure());
    if (GetParam() == Filling::kMaximised)
        game.maximise();
    else
        game.key(XK_F11);
    ASSERT_TRUE(pollUntil([&] { return game.geometry().width == 1280; }, GameProcess::kPatience))
        << "the window is " << game.geometry().width << " by " << game.geometry().height;
    expectLetterboxed("title");
    playRound();
    expectLetterboxed("verdict-bars");
}

INSTANTIATE_TEST_SUITE_P(Ways, FilledOnOpenbox,
                         testing::Values(Filling::kMaximised, Filling::kFullscreen),
                         [](const testing::TestParamInfo<Filling>& info) {
                             return info.param == Filling::kMaximised ? "Maximised" : "Fullscreen";
                         });

// i3 tiles the window beside another: a tall window, with bars above and below.
TEST_F(DesktopTest, TiledOnI3BesideAnotherWindowClicksLandWhereDrawn) {
    launchOn(WindowManager::kI3, 1024, 768);
    ASSERT_FALSE(HasFatalFailure());
    // Another program's window; i3 splits the screen between the two.
    Display* other = XOpenDisplay(game.displayName().c_str());
    ASSERT_NE(other, nullptr);
    const Window neighbour = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 300, 300, 0,
                                                 0, WhitePixel(other, DefaultScreen(other)));
    XMapWindow(other, neighbour);
    XSync(other, False);
    EXPECT_TRUE(pollUntil([&] { return game.geometry().width < 600; }, GameProcess::kPatience))
        << "not tiled beside the other window: " << game.geometry().width << " wide";
    expectLetterboxed("tiled");
    playRound();
    XCloseDisplay(other);
}

// On a screen of 640 by 480 the window and its frame fit, and a round plays.
TEST_F(DesktopTest, OnASmallScreenTheWholeWindowFitsAndARoundPlays) {
    launchOn(WindowManager::kOpenbox, 640, 480);
    ASSERT_FALSE(HasFatalFailure());
    const auto onScreen = [&] {
        const GameProcess::Geometry frame = game.frameGeometry();
        const GameProcess::Geometry window = game.geometry();
        return frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= 640 &&
               frame.y + frame.height <= 480 && window.y + window.height <= 480;
    };
    EXPECT_TRUE(pollUntil(onScreen, GameProcess::kPatience))
        << "the window is " << game.geometry().width << " by " << game.geometry().height << " at "
        << game.frameGeometry().x << ", " << game.frameGeometry().y << " in a frame of "
        << game.frameGeometry().width << " by " << game.frameGeometry().height;
    playRound();
}

class StillTitle : public DesktopTest, public testing::WithParamInterface<WindowManager::Kind> {};

// On the still title the game is idle under every manager, ratpoison included, which will
// not give the window the shape it asks for: the game takes the size it gets, once,
// rather than asking again at every refusal.
TEST_P(StillTitle, NoResizeFightAndNextToNoProcessorTime) {
    launchOn(GetParam(), 1280, 720);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/splash.jpg")) << game.output();
    // The sound device opens after the first frame; then nothing moves.
    ASSERT_TRUE(game.waitForOutputLine("Loaded Sound laugh")) << game.output();
    constexpr int kSeconds = 20;
    const double before = game.cpuSeconds();
    const int configures = game.countConfigureEvents(std::chrono::seconds(kSeconds));
    const double share = (game.cpuSeconds() - before) / kSeconds;
    std::printf("under %s: %d configure events and %.1f%% of a core in %d s\n",
                WindowManager::name(GetParam()), configures, 100 * share, kSeconds);
    EXPECT_LE(configures, 4);
    EXPECT_LE(share, 0.05);
    EXPECT_TRUE(game.running());
    game.saveScreenshot(currentTestName());
}

INSTANTIATE_TEST_SUITE_P(Managers, StillTitle,
                         testing::Values(WindowManager::kOpenbox, WindowManager::kI3,
                                         WindowManager::kRatpoison),
                         [](const testing::TestParamInfo<WindowManager::Kind>& info) {
                             return std::string(WindowManager::name(info.param));
                         });

// F11 goes fullscreen, Alt+Enter comes back to the size the window had.
TEST_F(DesktopTest, FullscreenAndBackRestoresTheWindowsSize) {
    launchOn(WindowManager::kOpenbox, 1280, 720);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game.waitForSize(800, 600));
    game.key(XK_F11);
    ASSERT_TRUE(game.waitForSize(1280, 720))
        << "F11 gave " << game.geometry().width << " by " << game.geometry().height;
    expectLetterboxed("fullscreen");
    game.key(XK_Return, {XK_Alt_L});
    EXPECT_TRUE(game.waitForSize(800, 600))
        << "back to " << game.geometry().width << " by " << game.geometry().height;
    game.key(XK_Return, {XK_Alt_L});
    EXPECT_TRUE(game.waitForSize(1280, 720))
        << "Alt+Enter gave " << game.geometry().width << " by " << game.geometry().height;
    game.key(XK_F11);
    EXPECT_TRUE(game.waitForSize(800, 600));
    EXPECT_TRUE(game.running());
}

// Two copies: Esc held down in one ends it, and the presses it goes on repeating reach
// the other once it has the focus, which takes no notice of them.
TEST_F(DesktopTest, AHeldEscEndsOnlyTheCopyThatHadTheFocus) {
    launchOn(WindowManager::kOpenbox, 1280, 720);
    ASSERT_FALSE(HasFatalFailure());
    GameProcess second;
    second.sharedDisplayWith = &game;
    ASSERT_TRUE(second.start(TATTLEWICK_DATA_DIR));
    ASSERT_TRUE(second.waitForWindow("Tattlewick")) << second.output();
    ASSERT_TRUE(pollUntil([&] { return second.hasFocus(); }, GameProcess::kPatience))
        << "the new copy never had the focus";

    second.pressKey(XK_Escape);
    EXPECT_EQ(second.waitForExit(), std::optional<int>(0));
    EXPECT_TRUE(pollUntil([&] { return game.hasFocus(); }, GameProcess::kPatience))
        << "the focus did not move to the first copy";
    // Held on for well past the server's delay before it repeats: the repeats are what
    // is being tried, not something to wait out.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    game.releaseKey(XK_Escape);
    // A fresh press still ends it, so it was listening all along.
    EXPECT_TRUE(game.running()) << "the held Esc ended the other copy too";
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0));
}
