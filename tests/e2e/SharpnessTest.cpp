// Pictures and letters made for the pixels they are drawn on: the real game on a 4K
// screen, its frames compared with the art rendered at that size.
#include <X11/keysym.h>

#include <cstdio>

#include "GameTest.h"
#include "support/ArtRendering.h"
#include "support/PlaneInWindow.h"

namespace {

// A 4K monitor's fullscreen plane, 3.6 times the 800 by 600 one each way.
constexpr int kPlaneWidth = 2880;
constexpr int kPlaneHeight = 2160;
// The screen leaves room around the window, which sits a little in from its top left
// corner: X reads no pixels of a window that reaches past the screen's edge.
constexpr int kScreenMargin = 64;

class SharpnessTest : public GameTest {
protected:
    void SetUp() override {
        game.screenWidth = kPlaneWidth + kScreenMargin;
        game.screenHeight = kPlaneHeight + kScreenMargin;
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

TEST_F(SharpnessTest, TheTitleAt4KIsDrawnFromItsLargestPicture) {
    ASSERT_FALSE(HasFatalFailure());
    const double small = titleScore(800, 600);
    resizeTo(kPlaneWidth, kPlaneHeight);
    ASSERT_FALSE(HasFatalFailure());
    {
        auto g = game.geometry();
        std::printf("geom %d %d %d %d\n", g.x, g.y, g.width, g.height);
    }
    const double large = titleScore(kPlaneWidth, kPlaneHeight);
    std::printf("title PSNR: %.1f dB at 800x600, %.1f dB at 2880x2160\n", small, large);
    EXPECT_GE(large, 34);
    EXPECT_GE(small, 25.5);
}

}  // namespace
