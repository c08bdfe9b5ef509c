#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <ctime>
#include <vector>

#include "LiveTest.h"
#include "game/GossipRules.h"
#include "game/Layout.h"
#include "game/SheetColours.h"
#include "media/TextSprite.h"
#include "shell/LogicalPlane.h"

namespace {

// A sprite's drawn quad on the logical plane.
struct Box {
    float left, right, bottom, top;
};

Box boxOf(const Sprite& s) {
    return {s.x - s.scaleX / 2, s.x + s.scaleX / 2, s.y - s.scaleY / 2, s.y + s.scaleY / 2};
}

bool inside(const Box& inner, const Box& outer) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.bottom <= inner.bottom &&
           inner.top <= outer.top;
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

const Box kPlane = {-kPlaneWidth / 2.0f, kPlaneWidth / 2.0f, -kPlaneHeight / 2.0f,
                    kPlaneHeight / 2.0f};

// A panel row's hit band, as hitNameRow takes it.
Box rowBand(const TextSprite& row) {
    return {row.x - kRowHitLeft, row.x + kRowHitRight, row.y - kRowHitBottom * row.scaleY,
            row.y - kRowHitTop * row.scaleY};
}

}  // namespace

class LayoutTest : public LiveTest {
protected:
    struct Laid {
        const char* name;
        const Sprite* sprite;
        const Placement* placement;
    };
    // Every picture of the screen with the placement the layout gives it.
    std::vector<Laid> pictures() const {
        return {{"background", &live.background, &kBackground},
                {"sheet", &live.sheet, &kSheet},
                {"guessButton", &live.guessButton, &kGuessButton},
                {"chooseBox", &live.panel.chooseBox, &kChooseBox},
                {"confirm", &live.panel.confirm, &kConfirm},
                {"cancel", &live.panel.cancel, &kCancel},
                {"playAgain", &live.playAgain, &kPlayAgain}};
    }

    // Every picture, the text and the 17 rows as enter leaves them: where the layout
    // puts them, in their plain pictures and colours, the note waiting off the plane.
    void expectFreshLayout() {
        for (const Laid& p : pictures()) {
            SCOPED_TRACE(p.name);
            const Sprite& s = *p.sprite;
            EXPECT_EQ(pictureOf(s), p.placement->picture);
            EXPECT_EQ(s.scaleX, p.placement->width);
            EXPECT_EQ(s.scaleY, p.placement->height);
            EXPECT_EQ(s.scaleZ, p.placement->depth);
            EXPECT_EQ(s.x, p.placement->x);
            EXPECT_EQ(s.y, p.placement->y);
            EXPECT_EQ(s.z, 0);
            EXPECT_EQ(s.rotation, 0);
            if (p.sprite != &live.sheet) {
                EXPECT_EQ(rgba(s.color), rgba(Sprite().color));
            }
        }
        // The sheet wears its first teller's colour, off the plane until it slides in.
        ASSERT_GE(live.currentRumor, 0);
        EXPECT_EQ(rgba(live.sheet.color), rgba(sheetColours[live.rumors[0].teller]));
        EXPECT_FALSE(overlap(boxOf(live.sheet), kPlane));

        ASSERT_TRUE(live.conversationText);
        const TextSprite& text = *live.conversationText;
        EXPECT_EQ(text.x, live.sheet.x);
        EXPECT_EQ(rgba(text.color), (std::vector<float>{0.2f, 0.2f, 0.2f, 0.8f}));

        const std::vector<float> black{0, 0, 0, 1};
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            std::vector<TextSprite*> rows{live.panel.likerRows[i].get()};
            if (i < 8) rows.push_back(live.panel.likedRows[i].get());
            for (TextSprite* row : rows) {
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(row->lines,
                          std::vector<std::string>{i < 8 ? live.cast[i].name : "No one"});
                EXPECT_EQ(rgba(row->color), black);
            }
        }
    }

    // Plays a round to the end: the panel, a guess, the verdict faded in.
    void playToRoundOver() {
        openPanel();
        choose(0, 1);
        clickConfirm();
        ASSERT_EQ(live.phase, Phase::Verdict);
        tick(30);
        ASSERT_EQ(live.phase, Phase::RoundOver);
    }
};

// What a player sees of the layout: the background covers the window, every button and
// the panel are whole on it, the panel's rows stand in order inside its box, and nothing
// that can be clicked at one time overlaps anything else clickable then.
TEST_F(LayoutTest, EverythingIsOnScreenInsideItsBoxAndApart) {
    EXPECT_TRUE(inside(kPlane, boxOf(live.background)));
    for (const Sprite* s : {&live.guessButton, &live.panel.chooseBox, &live.panel.confirm,
                            &live.panel.cancel, &live.playAgain})
        EXPECT_TRUE(inside(boxOf(*s), kPlane)) << pictureOf(*s);

    // The sheet and the bubble, where they hold still, are whole on the plane.
    Sprite shown = live.sheet;
    shown.x = kSheetShownX;
    EXPECT_TRUE(inside(boxOf(shown), kPlane));
    Sprite bubble = live.sheet;
    bubble.scaleY = kBubble.height;
    bubble.x = kBubble.x;
    bubble.y = kBubble.y;
    EXPECT_TRUE(inside(boxOf(bubble), kPlane));

    const Box panelBox = boxOf(live.panel.chooseBox);
    std::vector<Box> clickable = {boxOf(live.panel.confirm), boxOf(live.panel.cancel)};
    for (auto* column : {&live.panel.likerRows[0], &live.panel.likedRows[0]}) {
        const int count = column == &live.panel.likerRows[0] ? 9 : 8;
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const TextSprite& row = *column[i];
            EXPECT_TRUE(inside(rowBand(row), panelBox));
            if (i > 0) {
                EXPECT_LT(row.y, column[i - 1]->y) << "rows go down the panel in order";
            }
            clickable.push_back(rowBand(row));
        }
    }
    for (size_t a = 0; a < clickable.size(); ++a)
        for (size_t b = a + 1; b < clickable.size(); ++b) {
            EXPECT_FALSE(overlap(clickable[a], clickable[b])) << a << " and " << b;
        }
}

TEST_F(LayoutTest, EnterLaysOutEverySpriteTheTextAndTheRows) {
    expectFreshLayout();
    EXPECT_EQ(live.phase, Phase::Conversation);
    // The first turn is a new rumor, shown without a reply, waiting in the pending slot.
    ASSERT_EQ(live.rumors.size(), 1u);
    EXPECT_EQ(live.currentRumor, 0);
    EXPECT_EQ(live.rumors[0].reply, ReplyKind::Pending);
    EXPECT_FALSE(live.runningInterval);
    EXPECT_TRUE(live.pendingInterval);
    EXPECT_TRUE(played("bg"));
    EXPECT_FALSE(played("slide"));
    EXPECT_FALSE(played("laugh"));
}

TEST_F(LayoutTest, LeaveDropsTheTextTheRowsTheRumorsAndBothAnimations) {
    tick(1);  // one animation running, and after the next turn one pending as well
    live.pendingInterval = std::make_unique<Interval>(1.0f, 1);
    ASSERT_TRUE(live.runningInterval);
    EXPECT_TRUE(live.leave(nullptr));
    currentState = nullptr;
    EXPECT_FALSE(live.conversationText);
    EXPECT_TRUE(live.rumors.empty());
    EXPECT_FALSE(live.runningInterval);
    EXPECT_FALSE(live.pendingInterval);
    for (auto& row : live.panel.likerRows) EXPECT_FALSE(row);
    for (auto& row : live.panel.likedRows) EXPECT_FALSE(row);
    // The cast and the sprites stay until the next round.
    EXPECT_NE(live.cast[0].name, nullptr);
    EXPECT_EQ(pictureOf(live.sheet), "./img/paper.png");
}

TEST_F(LayoutTest, PlayingAgainLaysEverythingOutAnew) {
    playToRoundOver();
    ASSERT_FALSE(HasFatalFailure());
    // The verdict has made the sheet a bubble and moved and faded the text.
    ASSERT_EQ(pictureOf(live.sheet), "./img/speech1.png");
    // Leave the last round's marks on the rest too: hover pictures, coloured rows.
    live.guessButton.setImage("./img/button2.png");
    live.panel.confirm.setImage("./img/confirm2.png");
    live.panel.cancel.setImage("./img/cancel2.png");
    live.panel.likerRows[3]->color[2] = 1;

    leftAt(-390, 290);  // anywhere
    EXPECT_EQ(live.phase, Phase::Conversation);
    EXPECT_EQ(currentState, &live);
    expectFreshLayout();
    ASSERT_EQ(live.rumors.size(), 1u);
    EXPECT_EQ(live.rumors[0].reply, ReplyKind::Pending);
    EXPECT_FALSE(live.runningInterval);
    EXPECT_TRUE(live.pendingInterval);
}

TEST_F(LayoutTest, LeaveStopsTheMusicAndEnterStartsItAgain) {
    const int bg = soundSlot("bg");
    ASSERT_GE(bg, 0);
    ASSERT_NE(live.soundBank.slots[bg].music, nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
    live.leave(nullptr);
    currentState = nullptr;
    EXPECT_FALSE(Mix_PlayingMusic());
    forgetPlays();
    ASSERT_TRUE(switchState(&live));
    EXPECT_TRUE(Mix_PlayingMusic());
}

// Drawn back to front by phase: the phase's own pictures show over the sheet.
TEST_F(LayoutTest, DisplayDrawsThePhasesPictures) {
    const auto centrePixel = [](float x, float y) {
        return readPixel(static_cast<int>(x + 400), static_cast<int>(y + 300));
    };
    const auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glPushMatrix();
        live.display();
        glPopMatrix();
    };
    // Flat tints make each picture tell itself apart from the background.
    live.background.texture = nullptr;
    live.background.color[0] = live.background.color[1] = live.background.color[2] = 0;
    for (Sprite* s : {&live.guessButton, &live.panel.chooseBox, &live.playAgain}) {
        s->texture = nullptr;
        s->blend = false;
    }
    live.guessButton.color[0] = 0;  // cyan
    live.panel.chooseBox.color[1] = 0;  // magenta
    live.playAgain.color[2] = 0;  // yellow
    const auto is = [](std::array<unsigned char, 4> p, int r, int g, int b) {
        return p[0] == r && p[1] == g && p[2] == b;
    };

    frame();
    EXPECT_TRUE(is(centrePixel(275, -175), 0, 255, 255));
    EXPECT_TRUE(is(centrePixel(0, 100), 0, 0, 0));

    live.phase = Phase::Choosing;
    frame();
    EXPECT_TRUE(is(centrePixel(0, 240), 255, 0, 255));
    EXPECT_FALSE(is(centrePixel(275, -175), 0, 255, 255));

    live.phase = Phase::Verdict;
    frame();
    EXPECT_TRUE(is(centrePixel(0, 240), 0, 0, 0));
    EXPECT_TRUE(is(centrePixel(275, -175), 0, 0, 0));

    live.phase = Phase::RoundOver;
    frame();
    EXPECT_TRUE(is(centrePixel(0, -200), 255, 255, 0));
    EXPECT_TRUE(is(centrePixel(275, -175), 0, 0, 0));
}

// Enter seeds with the time before anything else draws, deals, then makes the first
// rumor: the same second gives the same round, whatever the dice were doing before.
TEST_F(LayoutTest, EnterSeedsWithTheTimeThenDealsThenMakesTheFirstRumor) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        live.leave(nullptr);
        currentState = nullptr;
        dice.seed(12345);
        dice.next();
        const std::time_t before = std::time(nullptr);
        ASSERT_TRUE(switchState(&live));
        if (std::time(nullptr) != before) continue;  // the second turned over; try again

        dice.seed(static_cast<unsigned>(before));
        Character cast[kCastSize];
        dealCast(cast);
        std::vector<Rumor> rumors;
        ASSERT_EQ(advanceTurn(cast, rumors, -1), 0);
        for (int i = 0; i < kCastSize; ++i) {
            SCOPED_TRACE(i);
            EXPECT_STREQ(live.cast[i].name, cast[i].name);
            EXPECT_EQ(live.cast[i].crush, cast[i].crush);
            EXPECT_EQ(std::vector<bool>(live.cast[i].knows, live.cast[i].knows + kCastSize),
                      std::vector<bool>(cast[i].knows, cast[i].knows + kCastSize));
        }
        ASSERT_EQ(live.rumors.size(), 1u);
        const Rumor& r = live.rumors[0];
        EXPECT_EQ(r.teller, rumors[0].teller);
        EXPECT_EQ(r.listener, rumors[0].listener);
        EXPECT_EQ(r.subject, rumors[0].subject);
        EXPECT_EQ(r.guess, rumors[0].guess);
        EXPECT_EQ(r.side, rumors[0].side);
        return;
    }
    FAIL() << "every attempt straddled a second";
}
