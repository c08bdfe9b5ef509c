#include <functional>
#include <string>
#include <vector>

#include "LiveTest.h"
#include "game/Layout.h"
#include "media/Font.h"
#include "shell/RenderState.h"

namespace {

// Crushes of the hand-made cast: 1 is liked by 4 and 6, 4 by 0 and 1; nobody likes 3 or 7.
const int kCrushes[8] = {4, 4, 5, 6, 1, 0, 1, 2};

}  // namespace

class VerdictTest : public LiveTest {
protected:
    // Opens the panel, chooses and confirms through clicks.
    void guess(int liker, int liked) {
        openPanel();
        choose(liker, liked);
        clickConfirm();
        ASSERT_EQ(live.phase, Phase::Verdict);
    }
};

// The panel's choices reach the bubble; the words for every kind of guess are checked
// without a window, in the game's own tests.
TEST_F(VerdictTest, TheBubbleAnswersNoOne) {
    setCast(kCrushes);
    guess(8, 4);
    EXPECT_EQ(textOf(*live.conversationText), "That's not true,\nN1 likes N4!!\n\n(oops)");
}

TEST_F(VerdictTest, TheBubbleAnswersAWrongGuess) {
    setCast(kCrushes);
    guess(6, 7);
    EXPECT_EQ(textOf(*live.conversationText), "N7???\nEww, no!\n\nI like N1\n(oops)");
}

TEST_F(VerdictTest, TheBubbleFadesInThenALaughEndsTheRound) {
    // Early in the second turn: the first rumor is answered and counting down, the
    // sheet waits where the first turn's slide left it.
    tick(1);
    ASSERT_GT(ticksToNextTurn(), 0);
    tick(2);
    ASSERT_EQ(live.rumors.size(), 2u);
    forgetPlays();
    guess(1, 2);

    EXPECT_EQ(pictureOf(live.sheet), "./img/speech1.png");
    EXPECT_EQ(live.sheet.scaleX, 500);
    EXPECT_EQ(live.sheet.scaleY, 250);
    EXPECT_EQ(live.sheet.scaleZ, 500);
    EXPECT_EQ(live.sheet.x, 0);
    EXPECT_EQ(live.sheet.y, 0);
    EXPECT_EQ(live.sheet.z, 0);
    EXPECT_EQ(rgba(live.sheet.color), (std::vector<float>{1, 1, 1, 0}));
    const TextSprite& text = *live.conversationText;
    EXPECT_EQ(text.x, -150);
    EXPECT_EQ(text.y, 75);
    EXPECT_EQ(rgba(text.color), (std::vector<float>{0.2f, 0.2f, 0.2f, 0}));
    EXPECT_FALSE(live.runningInterval) << "the conversation goes on";
    ASSERT_TRUE(live.pendingInterval);
    EXPECT_EQ(live.rumors.size(), 2u) << "the rumors stay";

    const int countdown = live.rumors[0].countdown;
    tick(1);  // the verdict takes over; nothing moves yet
    EXPECT_EQ(live.sheet.color[3], 0);
    for (int ticks = 1; ticks <= 16; ++ticks) {
        tick(1);
        SCOPED_TRACE(ticks);
        EXPECT_NEAR(live.sheet.color[3], ticks * 0.03f / 0.5f, 1e-4f);
        EXPECT_NEAR(text.color[3], ticks * 0.03f / 0.5f, 1e-4f);
        ASSERT_EQ(live.phase, Phase::Verdict);
        EXPECT_FALSE(played("laugh"));
    }
    EXPECT_EQ(live.rumors[0].countdown, countdown > 17 ? countdown - 17 : 0)
        << "countdowns keep falling during the verdict";
    tick(1);
    EXPECT_EQ(live.sheet.color[3], 1);
    EXPECT_EQ(text.color[3], 1);
    EXPECT_TRUE(played("laugh"));
    EXPECT_EQ(live.phase, Phase::RoundOver);
    // The bubble stays put: no turn follows.
    EXPECT_FALSE(played("slide"));
    tick(400);
    EXPECT_EQ(live.sheet.x, 0);
    EXPECT_EQ(text.x, -150);
    EXPECT_EQ(live.phase, Phase::RoundOver);
}

namespace {
// The records that the live screen handed on to be kept, in order.
std::vector<std::string> kept;
void keep(const PlayerRecord& record) { kept.push_back(recordLine(record)); }

// The frame as drawn now.
std::vector<unsigned char> frameOf(const std::function<void()>& draw) {
    clearFrame();
    draw();
    return readFrame();
}
}  // namespace

// Two rounds, one guessed right and one wrong: the verdict's last line counts both, each
// count is handed on to be kept, and the line drawn is that text in the game's font, in
// the bubble under the words, fading in with them.
TEST_F(VerdictTest, TheRecordCountsEachGuessUnderTheVerdict) {
    kept.clear();
    live.record = PlayerRecord{};
    live.recordCounted = keep;
    setCast(kCrushes);
    guess(0, 4);
    EXPECT_EQ(textOf(*live.recordText), "Right 1 of 1, best run 1");
    EXPECT_EQ(live.recordText->color[3], 0) << "shown before the words";
    tick(9);
    EXPECT_EQ(live.recordText->color[3], live.conversationText->color[3]);
    EXPECT_GT(live.recordText->color[3], 0);
    tick(10);
    ASSERT_EQ(live.phase, Phase::RoundOver);
    EXPECT_EQ(live.recordText->color[3], 1);

    leftAt(0, 0);
    leftAt(0, 0, 1);
    ASSERT_EQ(live.phase, Phase::Conversation);
    setCast(kCrushes);
    guess(6, 7);
    tick(19);
    ASSERT_EQ(live.phase, Phase::RoundOver);
    EXPECT_EQ(textOf(*live.recordText), "Right 1 of 2, best run 1");
    EXPECT_EQ(kept,
              (std::vector<std::string>{"Right 1 of 1, best run 1", "Right 1 of 2, best run 1"}));

    // The screen as drawn, against the same screen without the line and with a line of
    // the game's own text sprite in its place: the same pixels for the right words alone.
    const auto shown = frameOf([&] { live.display(); });
    const auto reference = [&](const char* words) {
        return frameOf([&] {
            live.recordText->hidden = true;
            live.display();
            live.recordText->hidden = false;
            TextSprite line(defaultFont);
            line.scaleX = line.scaleY = line.scaleZ = kRecordTextSize;
            line.x = kRecordTextX;
            line.y = kRecordTextY;
            line.setColour(live.recordText->color);
            line.setText("%s", words);
            line.draw();
        });
    };
    EXPECT_TRUE(shown == reference("Right 1 of 2, best run 1"));
    EXPECT_FALSE(shown == reference("Right 2 of 2, best run 2"));
    const auto without = frameOf([&] {
        live.recordText->hidden = true;
        live.display();
        live.recordText->hidden = false;
    });
    EXPECT_FALSE(shown == without) << "no line drawn";
}
