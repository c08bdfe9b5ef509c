// Pictures and letters made for the pixels they are drawn on: the real game on a 4K
// screen, its frames compared with the art rendered at that size.
#include <X11/keysym.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameTest.h"
#include "game/Layout.h"
#include "support/ArtRendering.h"
#include "support/DamagedData.h"
#include "support/EnterLiveScreen.h"
#include "support/InkEdges.h"
#include "support/LiveScreenLooks.h"
#include "support/PlaneInWindow.h"
#include "support/Polling.h"

namespace {

// A 4K monitor's fullscreen plane, 3.6 times the 800 by 600 one each way.
constexpr int kPlaneWidth = 2880;
constexpr int kPlaneHeight = 2160;
// The screen leaves room around the window, which sits a little in from its top left
// corner: X reads no pixels of a window that reaches past the screen's edge.
constexpr int kScreenMargin = 64;

// The game's resident memory in KiB, from /proc; 0 when it can't be read.
long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// The peak signal-to-noise ratio of `shot` against `art` over the pixels where `art` is
// opaque: those where it looks the same rendered over two grounds, `art` and `over`.
double opaquePsnr(const Screenshot& shot, const Screenshot& art, const Screenshot& over) {
    if (shot.width() != art.width() || shot.height() != art.height()) return 0;
    double squares = 0;
    long count = 0;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const Rgb a = art.pixel(x, y), b = over.pixel(x, y), p = shot.pixel(x, y);
            if (!closeTo(a, b, 2)) continue;
            squares +=
                (p.r - a.r) * (p.r - a.r) + (p.g - a.g) * (p.g - a.g) + (p.b - a.b) * (p.b - a.b);
            ++count;
        }
    if (count == 0) return 0;
    const double mean = squares / (3.0 * count);
    return mean == 0 ? 100 : 10 * std::log10(255.0 * 255.0 / mean);
}

class SharpnessTest : public GameTest {
protected:
    void SetUp() override {
        game.screenWidth = kPlaneWidth + kScreenMargin;
        game.screenHeight = kPlaneHeight + kScreenMargin;
        // Under the address sanitizer, freed memory goes back to the system at once, as it
        // does without it, rather than waiting in quarantine: the test reads the memory.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        game.extraEnvironment.push_back("ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") +
                                        (sanitizer && *sanitizer ? ":" : "") +
                                        "quarantine_size_mb=0");
        launch(TATTLEWICK_DATA_DIR);
    }

    // Resizes the window to `width` by `height` and waits for it.
    void resizeTo(int width, int height) {
        game.resize(width, height);
        ASSERT_TRUE(game.waitForSize(width, height))
            << "the window is " << game.geometry().width << " by " << game.geometry().height;
    }

    // The title's PSNR against splash.svg rendered at the window's size: the 800 by 800
    // picture's middle band, as the plane shows it. Waits for a frame at that size whose
    // score no longer changes, the sharper version drawn.
    double titleScore(int width, int height) {
        const Screenshot art = renderArt("splash", width, width, Rgb{255, 255, 255});
        if (art.empty()) return 0;
        const Screenshot band = art.part(0, (width - height) / 2, width, height);
        double score = 0;
        Screenshot shot;
        game.waitForScreen(
            [&](const Screenshot& s) {
                if (s.width() != width || s.height() != height) return false;
                const double now = psnr(s, band);
                const bool settled = now == score;
                score = now;
                return settled;
            },
            GameProcess::kPatience, &shot);
        shot.save(std::string(TATTLEWICK_TEST_OUTPUT_DIR) + "/" + currentTestName() + "-" +
                  std::to_string(width) + ".png");
        return score;
    }
};

TEST_F(SharpnessTest, TheTitleIsDrawnFromThePictureMadeForItsSize) {
    ASSERT_FALSE(HasFatalFailure());
    const double small = titleScore(800, 600);
    resizeTo(kPlaneWidth, kPlaneHeight);
    ASSERT_FALSE(HasFatalFailure());
    const double large = titleScore(kPlaneWidth, kPlaneHeight);
    // A window smaller than the plane draws a copy halved from the 1x (23.6 dB), not the
    // 1x squeezed 2.6 times, whose texels the pixels skip (22.6 dB).
    resizeTo(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    const double smaller = titleScore(400, 300);
    std::printf("title PSNR: %.1f dB at 800x600, %.1f dB at 2880x2160, %.1f dB at 400x300\n", small,
                large, smaller);
    EXPECT_GE(large, 34);
    EXPECT_GE(small, 25.5);
    EXPECT_GE(smaller, 23.2);
}

// On the live screen at 4K the sheet's letters, the guess button and a panel row are as
// sharp as their own art and FreeType's letters at that size; back at 800 by 600, the
// large pictures are freed.
TEST_F(SharpnessTest, TheLiveScreenAt4KIsSharpAndItsMemoryComesBackAfter) {
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(enterLiveScreen(game));
    const long before = residentKiB(game.pid());
    resizeTo(kPlaneWidth, kPlaneHeight);
    ASSERT_FALSE(HasFatalFailure());
    const PlaneInWindow plane(kPlaneWidth, kPlaneHeight);
    // Pixels per logical unit.
    const double scale = kPlaneWidth / 800.0;

    // A sheet standing in the middle: two frames alike in its text's place.
    const WindowPoint textTop = plane.at(kTextFromSheetX, kTextY);
    const WindowPoint textBottom = plane.at(-kTextFromSheetX, kTextY - 220);
    Screenshot last, shot;
    ASSERT_TRUE(game.waitForScreen(
        [&](const Screenshot& s) {
            const bool standing = sheetShowing(plane.planeOf(s)) > 0.8 &&
                                  psnr(s.part(textTop.x, textTop.y, textBottom.x - textTop.x,
                                              textBottom.y - textTop.y),
                                       last.part(textTop.x, textTop.y, textBottom.x - textTop.x,
                                                 textBottom.y - textTop.y)) == 100;
            last = s;
            return standing;
        },
        GameProcess::kPatience * 2, &shot))
        << "no sheet stood still";
    shot.save(std::string(TATTLEWICK_TEST_OUTPUT_DIR) + "/" + currentTestName() + "-sheet.png");

    // The sheet's letters, against FreeType's at the size they are drawn: a glyph pixel of
    // the game's 32-point font covers kTextSize / 32 units.
    const InkEdges letters = inkEdgesOf(shot, textTop.x, textTop.y, textBottom.x, textBottom.y);
    const double textScale = kTextSize / 32 * scale;
    const InkEdges own =
        freeTypeInkEdges(TATTLEWICK_DATA_DIR "/comic.ttf",
                         {"Did you hear that", " Jesse likes Ashley?", "", "Of course I knew that"},
                         32 * textScale, static_cast<int>(1.587 * kTextSize * scale));
    std::printf("sheet text: %.3f edge pixels per ink pixel, FreeType's %.3f\n", letters.perInk(),
                own.perInk());
    EXPECT_GT(letters.ink, 1000);
    EXPECT_LE(letters.perInk(), 1.5 * own.perInk());

    // The guess button against its art at its size, where the art is opaque.
    const WindowPoint buttonCorner =
        plane.at(kGuessButton.x - kGuessButton.width / 2, kGuessButton.y + kGuessButton.height / 2);
    const int buttonWidth = static_cast<int>(kGuessButton.width * scale);
    const int buttonHeight = static_cast<int>(kGuessButton.height * scale);
    const double button =
        opaquePsnr(shot.part(buttonCorner.x, buttonCorner.y, buttonWidth, buttonHeight),
                   renderArt("button", buttonWidth, buttonHeight, Rgb{255, 0, 255}),
                   renderArt("button", buttonWidth, buttonHeight, Rgb{0, 255, 0}));
    std::printf("guess button: %.1f dB\n", button);
    EXPECT_GE(button, 30);
    const long large = residentKiB(game.pid());

    // The panel's first row, its letters against FreeType's at their size.
    game.click(plane.at(kGuessButton));
    game.moveMouse(plane.at(kCancel));
    ASSERT_TRUE(game.waitForOutputLine("Loaded texture ./img/cancel2.png")) << game.output();
    game.moveMouse(plane.at(0, -290));
    const WindowPoint rowTop = plane.at(kLikerColumnX, kFirstRowY);
    const WindowPoint rowBottom = plane.at(kLikerColumnX + kRowHitRight, kFirstRowY - kRowStep);
    // The panel in, and still: two frames alike in the row's place.
    const auto rowOf = [&](const Screenshot& s) {
        return s.part(rowTop.x, rowTop.y, rowBottom.x - rowTop.x, rowBottom.y - rowTop.y);
    };
    last = Screenshot();
    ASSERT_TRUE(game.waitForScreen(
        [&](const Screenshot& s) {
            const bool still =
                inkEdgesOf(s, rowTop.x, rowTop.y, rowBottom.x, rowBottom.y).ink > 500 &&
                psnr(rowOf(s), rowOf(last)) == 100;
            last = s;
            return still;
        },
        GameProcess::kPatience, &shot));
    const InkEdges row = inkEdgesOf(shot, rowTop.x, rowTop.y, rowBottom.x, rowBottom.y);
    const double rowScale = kRowSize / 32 * scale;
    const InkEdges ownRow =
        freeTypeInkEdges(TATTLEWICK_DATA_DIR "/comic.ttf", {"Bartholomew"}, 32 * rowScale,
                         static_cast<int>(1.587 * kRowSize * scale));
    std::printf("panel row: %.3f edge pixels per ink pixel, FreeType's %.3f\n", row.perInk(),
                ownRow.perInk());
    EXPECT_LE(row.perInk(), 1.5 * ownRow.perInk());

    // Back at 800 by 600 the large versions go: the memory the 4K pictures took comes back
    // (the heap is handed back now and then, so it is waited for).
    resizeTo(800, 600);
    ASSERT_FALSE(HasFatalFailure());
    long after = 0;
    pollUntil(
        [&] {
            after = residentKiB(game.pid());
            return after - before < (large - before) / 4;
        },
        GameProcess::kPatience);
    std::printf("resident memory: %ld KiB at 800x600, %ld KiB at 4K, %ld KiB back at 800x600\n",
                before, large, after);
    EXPECT_GT(large - before, 50 * 1024);
    EXPECT_LT(after - before, (large - before) / 4);
}

// The game's data without its larger pictures, or with a damaged 2x background: at twice
// the plane's size it plays as it would at 800 by 600, and only the damaged file is said.
TEST_F(GameTest, WithoutItsLargerPicturesOrWithOneDamagedTheGamePlays) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        bool withLarger;
        const char* line;
    } cases[] = {
        {"only the 1x pictures", false, nullptr},
        {"a damaged 2x background", true, "Couldn't load texture ./img/2x/bg.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        fs::copy(TATTLEWICK_DATA_DIR, folder.path(), fs::copy_options::recursive);
        if (!c.withLarger) {
            fs::remove_all(folder.path() + "/img/2x");
            fs::remove_all(folder.path() + "/img/4x");
        } else {
            ASSERT_TRUE(writeDamaged(TATTLEWICK_DATA_DIR "/img/2x/bg.jpg",
                                     folder.path() + "/img/2x/bg.jpg", Damage::Garbage));
        }
        GameProcess player;
        player.screenWidth = 1600 + kScreenMargin;
        player.screenHeight = 1200 + kScreenMargin;
        ASSERT_TRUE(player.start(folder.path()));
        ASSERT_TRUE(player.waitForWindow("Tattlewick"));
        ASSERT_TRUE(enterLiveScreen(player));
        player.resize(1600, 1200);
        ASSERT_TRUE(player.waitForSize(1600, 1200));
        const PlaneInWindow plane(1600, 1200);
        EXPECT_TRUE(player.waitForScreen([&](const Screenshot& s) {
            return boardShowing(plane.planeOf(s)) > 0.9;
        })) << player.output();
        EXPECT_TRUE(player.waitForScreen(
            [&](const Screenshot& s) { return sheetShowing(plane.planeOf(s)) > 0.8; },
            GameProcess::kPatience * 2))
            << player.output();
        const std::string output = player.output();
        EXPECT_EQ(output.find("Couldn't"), c.line ? output.find(c.line) : std::string::npos)
            << output;
        if (c.line) {
            EXPECT_EQ(player.countOutputLines(c.line), 1) << output;
        }
        player.key(XK_Escape);
        EXPECT_EQ(player.waitForExit(), std::optional<int>(0));
    }
}

}  // namespace
