#include <ostream>
#include <vector>

#include "LiveTest.h"
#include "game/Hits.h"

namespace {

const std::vector<float> kHovered{0.8f, 0.8f, 0, 1};
const std::vector<float> kChosen{0, 0, 1, 1};
const std::vector<float> kPlain{0, 0, 0, 1};

constexpr int kRight = 2;
constexpr int kMiddle = 1;

}  // namespace

using PanelTest = LiveTest;

TEST_F(PanelTest, TheGuessButtonOpensThePanelWithNoChoice) {
    live.panel.likerChoice = 3;
    live.panel.likedChoice = 5;
    leftAt(0, 100);
    EXPECT_EQ(live.phase, Phase::Conversation) << "a click beside the button";
    live.mouse(kRight, 0, windowX(275), windowY(-175));
    live.mouse(kMiddle, 1, windowX(275), windowY(-175));
    EXPECT_EQ(live.phase, Phase::Conversation) << "another button than the left";
    // A press beside the button, then its release over it: the release opens the panel.
    leftAt(0, 100, 0);
    leftAt(175, -125, 1);  // the button's top left corner
    EXPECT_EQ(live.phase, Phase::Choosing);
    EXPECT_EQ(live.panel.likerChoice, -1);
    EXPECT_EQ(live.panel.likedChoice, -1);
}

TEST_F(PanelTest, TheButtonsEdgesCount) {
    leftAt(174, -175);
    leftAt(376, -175);
    leftAt(275, -124);
    leftAt(275, -226);
    EXPECT_EQ(live.phase, Phase::Conversation);
    leftAt(375, -225);  // bottom right corner
    EXPECT_EQ(live.phase, Phase::Choosing);
}

TEST_F(PanelTest, RowsChooseOneLikerAndOneLiked) {
    openPanel();
    choose(4, -1);
    EXPECT_EQ(live.panel.likerChoice, 4);
    EXPECT_EQ(live.panel.likedChoice, -1);
    choose(-1, 7);
    EXPECT_EQ(live.panel.likerChoice, 4);
    EXPECT_EQ(live.panel.likedChoice, 7);
    choose(8, 0);  // "No one", and the first name on the right
    EXPECT_EQ(live.panel.likerChoice, 8);
    EXPECT_EQ(live.panel.likedChoice, 0);
    // Between rows, and below the last one, nothing changes.
    leftAt(-150, 74);  // between the third and fourth rows
    leftAt(-150, -120 - 50);
    leftAt(100, 200 - 40 * 7 - 50);
    EXPECT_EQ(live.panel.likerChoice, 8);
    EXPECT_EQ(live.panel.likedChoice, 0);
    EXPECT_EQ(live.phase, Phase::Choosing);
    // Buttons other than the left choose nothing.
    const Point3 p = insideRow(*live.panel.likerRows[2]);
    live.mouse(kRight, 0, windowX(p.x), windowY(p.y));
    EXPECT_EQ(live.panel.likerChoice, 8);
}

TEST_F(PanelTest, WhereRowsOverlapTheLastOneWins) {
    openPanel();
    live.panel.likerRows[6]->y = live.panel.likerRows[1]->y;
    live.panel.likedRows[5]->y = live.panel.likedRows[0]->y;
    live.panel.likedRows[5]->x = live.panel.likedRows[0]->x;
    choose(1, 0);
    EXPECT_EQ(live.panel.likerChoice, 6);
    EXPECT_EQ(live.panel.likedChoice, 5);
}

TEST_F(PanelTest, ConfirmNeedsBothChoices) {
    openPanel();
    clickConfirm();
    choose(2, -1);
    clickConfirm();
    EXPECT_EQ(live.phase, Phase::Choosing);
    leftAt(100, -180);  // cancel; reopening clears the choice
    openPanel();
    choose(-1, 3);
    clickConfirm();
    EXPECT_EQ(live.phase, Phase::Choosing);
    choose(2, -1);
    leftAt(147, -180);  // just beside confirm
    EXPECT_EQ(live.phase, Phase::Choosing);
    leftAt(212, -212);  // its bottom right corner
    EXPECT_EQ(live.phase, Phase::Verdict);
}

TEST_F(PanelTest, CancelResumesTheConversationWhereItStood) {
    tick(1);
    tick(110);
    const float sheetX = live.sheet.x;
    const Interval* running = live.runningInterval.get();
    openPanel();
    choose(1, 2);
    tick(200);
    leftAt(100, -180);
    EXPECT_EQ(live.phase, Phase::Conversation);
    EXPECT_EQ(live.sheet.x, sheetX);
    EXPECT_EQ(live.runningInterval.get(), running);
    tick(1);
    EXPECT_NEAR(live.sheet.x - sheetX, live.rumors[0].side ? 12 : -12, 0.01f);
    openPanel();
    EXPECT_EQ(live.panel.likerChoice, -1);
    EXPECT_EQ(live.panel.likedChoice, -1);
}

TEST_F(PanelTest, DuringTheVerdictClicksDoNothing) {
    openPanel();
    choose(1, 2);
    clickConfirm();
    ASSERT_EQ(live.phase, Phase::Verdict);
    const Interval* pending = live.pendingInterval.get();
    for (int state : {0, 1}) {
        leftAt(275, -175, state);
        leftAt(100, -180, state);
        leftAt(0, -200, state);
    }
    EXPECT_EQ(live.phase, Phase::Verdict);
    EXPECT_EQ(live.pendingInterval.get(), pending);
    EXPECT_EQ(live.panel.likerChoice, 1);
    EXPECT_EQ(live.panel.likedChoice, 2);
}

// The press deals the new round at once; the release of the same click is not the new
// round's, wherever it falls. The next click is the round's own.
TEST_F(PanelTest, ARoundOverClickPlaysAgainAndItsReleaseIsPartOfIt) {
    openPanel();
    choose(1, 2);
    clickConfirm();
    tick(30);
    ASSERT_EQ(live.phase, Phase::RoundOver);
    live.mouse(kRight, 0, windowX(275), windowY(-175));
    EXPECT_EQ(live.phase, Phase::RoundOver) << "another button than the left";
    // By what it says: a new round's text may take the old one's address again, as
    // Windows' heap hands a freed block straight back.
    const std::string verdict = textOf(*live.conversationText);
    leftAt(275, -175, 0);
    EXPECT_EQ(live.phase, Phase::Conversation);
    ASSERT_NE(live.conversationText, nullptr);
    EXPECT_NE(textOf(*live.conversationText), verdict) << "the verdict is still shown";
    EXPECT_EQ(live.rumors.size(), 1u);
    leftAt(275, -175, 1);
    EXPECT_EQ(live.phase, Phase::Conversation) << "the release over the guess button";
    leftAt(275, -175, 1);
    EXPECT_EQ(live.phase, Phase::Choosing) << "a release of a click of its own";
}

TEST_F(PanelTest, TheGuessButtonLightsUnderThePointer) {
    moveTo(275, -175);
    EXPECT_EQ(pictureOf(live.guessButton), "./img/button2.png");
    moveTo(376, -175);
    EXPECT_EQ(pictureOf(live.guessButton), "./img/button.png");
    // Dragging lights it too.
    live.motion(windowX(375), windowY(-125));
    EXPECT_EQ(pictureOf(live.guessButton), "./img/button2.png");
    // With the panel open the guess button is left alone.
    openPanel();
    moveTo(0, 280);
    EXPECT_EQ(pictureOf(live.guessButton), "./img/button2.png");
}

TEST_F(PanelTest, RowsShowHoverThenChoiceThenBlack) {
    openPanel();
    choose(3, 6);
    // A click shows only after the next motion.
    EXPECT_EQ(rgba(live.panel.likerRows[3]->color), kPlain);
    const Point3 over = insideRow(*live.panel.likerRows[5]);
    moveTo(over.x, over.y);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rgba(live.panel.likerRows[i]->color), i == 5   ? kHovered
                                                        : i == 3 ? kChosen
                                                                 : kPlain);
        if (i < 8) {
            EXPECT_EQ(rgba(live.panel.likedRows[i]->color), i == 6 ? kChosen : kPlain);
        }
    }
    // Hovered beats chosen.
    const Point3 chosen = insideRow(*live.panel.likedRows[6]);
    live.motion(windowX(chosen.x), windowY(chosen.y));
    EXPECT_EQ(rgba(live.panel.likedRows[6]->color), kHovered);
    EXPECT_EQ(rgba(live.panel.likerRows[5]->color), kPlain);
    EXPECT_EQ(rgba(live.panel.likerRows[3]->color), kChosen);
}

TEST_F(PanelTest, ConfirmLightsOnlyWithBothChoices) {
    openPanel();
    moveTo(180, -180);
    EXPECT_EQ(pictureOf(live.panel.confirm), "./img/confirm.png");
    choose(0, -1);
    moveTo(180, -180);
    EXPECT_EQ(pictureOf(live.panel.confirm), "./img/confirm.png");
    choose(-1, 1);
    moveTo(180, -180);
    EXPECT_EQ(pictureOf(live.panel.confirm), "./img/confirm2.png");
    moveTo(100, -180);
    EXPECT_EQ(pictureOf(live.panel.confirm), "./img/confirm.png");
    EXPECT_EQ(pictureOf(live.panel.cancel), "./img/cancel2.png");
    moveTo(0, 0);
    EXPECT_EQ(pictureOf(live.panel.cancel), "./img/cancel.png");
}

TEST_F(PanelTest, MotionAfterTheGuessChangesNothing) {
    openPanel();
    choose(0, 1);
    clickConfirm();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "Verdict" : "RoundOver");
        moveTo(275, -175);
        moveTo(180, -180);
        moveTo(100, -180);
        const Point3 p = insideRow(*live.panel.likerRows[0]);
        moveTo(p.x, p.y);
        EXPECT_EQ(pictureOf(live.guessButton), "./img/button.png");
        EXPECT_EQ(pictureOf(live.panel.confirm), "./img/confirm.png");
        EXPECT_EQ(pictureOf(live.panel.cancel), "./img/cancel.png");
        EXPECT_EQ(rgba(live.panel.likerRows[0]->color), kPlain);
        tick(30);
    }
    EXPECT_EQ(live.phase, Phase::RoundOver);
}

struct SpriteHit {
    float x, y;
    bool hits;
};
// Test listings show the point and whether it should hit.
void PrintTo(const SpriteHit& h, std::ostream* out) {
    *out << "(" << h.x << ", " << h.y << ") " << (h.hits ? "hits" : "misses");
}

class SpriteEdges : public ::testing::TestWithParam<SpriteHit> {};

// A quad of 40 by 60 centred on (10, 20): x from -10 to 30, y from -10 to 50.
TEST_P(SpriteEdges, AreInclusive) {
    Sprite s;
    s.x = 10;
    s.y = 20;
    s.scaleX = 40;
    s.scaleY = 60;
    s.scaleZ = 7;
    const SpriteHit& h = GetParam();
    EXPECT_EQ(hitSprite(Point3{h.x, h.y, 0}, s), h.hits) << h.x << ", " << h.y;
}

INSTANTIATE_TEST_SUITE_P(
    Points, SpriteEdges,
    ::testing::Values(SpriteHit{10, 20, true}, SpriteHit{-10, -10, true}, SpriteHit{30, 50, true},
                      SpriteHit{-10, 50, true}, SpriteHit{30, -10, true},
                      SpriteHit{-10.01f, 20, false}, SpriteHit{30.01f, 20, false},
                      SpriteHit{10, -10.01f, false}, SpriteHit{10, 50.01f, false}));

struct RowHit {
    float scaleX, scaleY;
    float x, y;
    bool hits;
};
// Test listings show the row's scale, the point and whether it should hit.
void PrintTo(const RowHit& h, std::ostream* out) {
    *out << "scale " << h.scaleX << " by " << h.scaleY << ", (" << h.x << ", " << h.y << ") "
         << (h.hits ? "hits" : "misses");
}

class RowEdges : public ::testing::TestWithParam<RowHit> {};

// A row at (100, 200): x from 90 to 250; y from 200 - 1.75 s to 200 - 0.33 s, s its height.
TEST_P(RowEdges, AreInclusive) {
    TextSprite row(nullptr);
    row.x = 100;
    row.y = 200;
    const RowHit& h = GetParam();
    row.scaleX = h.scaleX;
    row.scaleY = h.scaleY;
    EXPECT_EQ(hitNameRow(Point3{h.x, h.y, 0}, row), h.hits) << h.x << ", " << h.y;
}

INSTANTIATE_TEST_SUITE_P(
    Points, RowEdges,
    ::testing::Values(RowHit{25, 25, 90, 191.75f, true}, RowHit{25, 25, 250, 156.25f, true},
                      RowHit{25, 25, 89.99f, 180, false}, RowHit{25, 25, 250.01f, 180, false},
                      RowHit{25, 25, 150, 191.76f, false}, RowHit{25, 25, 150, 156.24f, false},
                      // The height alone sets the band, whatever the width.
                      RowHit{80, 20, 150, 193.4f, true}, RowHit{80, 20, 150, 165, true},
                      RowHit{80, 20, 150, 164.99f, false}, RowHit{80, 20, 250, 193.41f, false}));
