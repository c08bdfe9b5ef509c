#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "LiveTest.h"
#include "game/GossipRules.h"
#include "game/SheetColours.h"
#include "media/TextSprite.h"
#include "shell/Callbacks.h"

namespace {

struct Placement {
    const char* name;
    Sprite LiveMode::*member;
    const char* picture;
    float scale[3];
    float position[3];
};

// Every member picture as a round lays it out.
const Placement kLayout[] = {
    {"background", &LiveMode::background, "./img/bg.jpg", {800, 800, 800}, {0, 0, 0}},
    {"sheet", &LiveMode::sheet, "./img/paper.png", {500, 500, 500}, {-8000, 0, 0}},
    {"guessButton", &LiveMode::guessButton, "./img/button.png", {200, 100, 1}, {275, -175, 0}},
    {"chooseBox", &LiveMode::chooseBox, "./img/chooseBox.png", {512, 512, 512}, {0, 0, 0}},
    {"confirm", &LiveMode::confirm, "./img/confirm.png", {64, 64, 64}, {180, -180, 0}},
    {"cancel", &LiveMode::cancel, "./img/cancel.png", {64, 64, 64}, {100, -180, 0}},
    {"playAgain", &LiveMode::playAgain, "./img/playAgain.png", {256, 64, 1}, {0, -200, 0}},
};

std::vector<float> rgba(const float* c) { return {c[0], c[1], c[2], c[3]}; }

}  // namespace

class LayoutTest : public LiveTest {
protected:
    // Every member sprite, the text and the 17 rows as enter leaves them.
    void expectFreshLayout() {
        for (const Placement& p : kLayout) {
            SCOPED_TRACE(p.name);
            const Sprite& s = live.*p.member;
            EXPECT_EQ(pictureOf(s), p.picture);
            EXPECT_EQ(s.scaleX, p.scale[0]);
            EXPECT_EQ(s.scaleY, p.scale[1]);
            EXPECT_EQ(s.scaleZ, p.scale[2]);
            EXPECT_EQ(s.x, p.position[0]);
            EXPECT_EQ(s.y, p.position[1]);
            EXPECT_EQ(s.z, p.position[2]);
            EXPECT_EQ(s.rotation, 0);
            if (p.member != &LiveMode::sheet) {
                EXPECT_EQ(rgba(s.color), rgba(Sprite().color));
            }
        }
        // The sheet wears its first teller's colour.
        ASSERT_GE(live.currentRumor, 0);
        EXPECT_EQ(rgba(live.sheet.color), rgba(sheetColours[live.rumors[0].teller]));

        ASSERT_TRUE(live.conversationText);
        const TextSprite& text = *live.conversationText;
        EXPECT_EQ(text.x, -8000);
        EXPECT_EQ(text.y, 75);
        EXPECT_EQ(text.z, 0);
        EXPECT_EQ(text.scaleX, 20);
        EXPECT_EQ(text.scaleY, 20);
        EXPECT_EQ(text.scaleZ, 20);
        EXPECT_EQ(rgba(text.color), (std::vector<float>{0.2f, 0.2f, 0.2f, 0.8f}));

        const std::vector<float> black{0, 0, 0, 1};
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const float y = i < 8 ? 200.0f - 40 * i : -120;
            std::vector<TextSprite*> rows{live.likerRows[i].get()};
            if (i < 8) rows.push_back(live.likedRows[i].get());
            for (size_t column = 0; column < rows.size(); ++column) {
                ASSERT_NE(rows[column], nullptr);
                const TextSprite& row = *rows[column];
                EXPECT_EQ(row.lines, std::vector<std::string>{i < 8 ? live.cast[i].name : "No one"});
                EXPECT_EQ(row.x, column == 0 ? -200 : 75);
                EXPECT_EQ(row.y, y);
                EXPECT_EQ(row.z, 0);
                EXPECT_EQ(row.scaleX, 25);
                EXPECT_EQ(row.scaleY, 25);
                EXPECT_EQ(row.scaleZ, 25);
                EXPECT_EQ(rgba(row.color), black);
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
    for (auto& row : live.likerRows) EXPECT_FALSE(row);
    for (auto& row : live.likedRows) EXPECT_FALSE(row);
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
    live.confirm.setImage("./img/confirm2.png");
    live.cancel.setImage("./img/cancel2.png");
    live.likerRows[3]->color[2] = 1;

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
    ASSERT_NE(live.soundBank.channels[bg], SoundBank::kNoChannel);
    const int channel = live.soundBank.channels[bg];
    EXPECT_TRUE(Mix_Playing(channel));
    live.leave(nullptr);
    currentState = nullptr;
    EXPECT_FALSE(Mix_Playing(channel));
    forgetPlays();
    ASSERT_TRUE(switchState(&live));
    ASSERT_NE(live.soundBank.channels[bg], SoundBank::kNoChannel);
    EXPECT_TRUE(Mix_Playing(live.soundBank.channels[bg]));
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
    for (Sprite* s : {&live.guessButton, &live.chooseBox, &live.playAgain}) {
        s->texture = nullptr;
        s->blend = false;
    }
    live.guessButton.color[0] = 0;  // cyan
    live.chooseBox.color[1] = 0;    // magenta
    live.playAgain.color[2] = 0;    // yellow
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
// rumor: the same second gives the same round, whatever rand() was doing before.
TEST_F(LayoutTest, EnterSeedsWithTheTimeThenDealsThenMakesTheFirstRumor) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        live.leave(nullptr);
        currentState = nullptr;
        std::srand(12345);
        std::rand();
        const std::time_t before = std::time(nullptr);
        ASSERT_TRUE(switchState(&live));
        if (std::time(nullptr) != before) continue;  // the second turned over; try again

        std::srand(static_cast<unsigned>(before));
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
