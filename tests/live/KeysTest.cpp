/*
 * Sends key actions straight to the live screen and checks the phase, the panel's focus and picks,
 * and the lines spoken in answer. A sink installed for each test gathers the spoken lines in one
 * shared list, which a test clears before a stretch it wants to check by itself. Expected lines
 * are built from the live cast's names and the game's own text functions, so they hold whoever is
 * in the cast.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "LiveTest.h"
#include "game/Layout.h"
#include "game/PlayerRecord.h"
#include "game/SheetText.h"
#include "game/VerdictText.h"
#include "shell/Speech.h"

namespace {

// The lines said since the test began.
std::vector<std::string> said;

// The words of a drawn text as they are said: one space for each run of line breaks.
std::string flat(const std::string& text) {
    // A space is added only after a word, so leading breaks vanish and runs shrink to one: "N1
    // likes N4!!\n\n(oops)" becomes "N1 likes N4!! (oops)".
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == ' ') {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += c;
        }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

class KeysTest : public LiveTest {
protected:
    // The list is cleared after the base set-up, so anything said during it does not count towards
    // a test.
    void SetUp() override {
        LiveTest::SetUp();
        said.clear();
        spokenLineSink = [](const char* line) { said.push_back(line); };
    }
    void TearDown() override {
        spokenLineSink = nullptr;
        LiveTest::TearDown();
    }
    // No tick passes between the actions, so their effects have to show without one.
    void keys(std::initializer_list<KeyAction> actions) {
        for (KeyAction a : actions) live.keyAction(a);
    }
    std::string name(int i) const { return live.cast[i].name; }
};

using K = KeyAction;

}  // namespace

TEST_F(KeysTest, AWholeRoundWithKeysAloneSaysEveryStep) {
    keys({K::Press, K::Up, K::Left});
    EXPECT_EQ(live.phase, Phase::Conversation) << "Enter with nothing in focus";
    EXPECT_TRUE(said.empty());

    keys({K::Next});
    EXPECT_TRUE(live.focusRingShown());
    keys({K::Press});
    ASSERT_EQ(live.phase, Phase::Choosing);
    EXPECT_EQ(live.panel.focus, PanelFocus::Liker);
    EXPECT_EQ(live.panel.focusRow, 0);

    // Two Downs go from row 0 to row 2, which Press picks. Right keeps that row in the other
    // column, Up makes it row 1, and the two Nexts pass Cancel to reach Confirm.
    keys({K::Down, K::Down, K::Press, K::Right, K::Up, K::Press, K::Next, K::Next});
    EXPECT_EQ(live.panel.likerChoice, 2);
    EXPECT_EQ(live.panel.likedChoice, 1);
    EXPECT_EQ(live.panel.focus, PanelFocus::Confirm);
    // Rows are spoken counting from 1. The likers have nine because "No one" follows the eight
    // classmates.
    const std::vector<std::string> expected = {
        "Guess!",
        "Who likes: " + name(0) + ", 1 of 9",
        "Who likes: " + name(1) + ", 2 of 9",
        "Who likes: " + name(2) + ", 3 of 9",
        "Who likes: " + name(2) + ", picked",
        "Whom: " + name(2) + ", 3 of 8",
        "Whom: " + name(1) + ", 2 of 8",
        "Whom: " + name(1) + ", picked",
        "Cancel",
        "Confirm",
    };
    EXPECT_EQ(said, expected);

    said.clear();
    keys({K::Press});
    ASSERT_EQ(live.phase, Phase::Verdict);
    const std::vector<std::string> verdict = {flat(verdictText(live.cast, 2, 1)),
                                              recordLine(live.record)};
    EXPECT_EQ(said, verdict) << "the verdict's words as drawn, then the record";
    keys({K::Press});
    EXPECT_EQ(live.phase, Phase::Verdict) << "Enter before the round is over";
    // Ticks, not a key, end the verdict; only then does Enter start a new round.
    tick(100);
    ASSERT_EQ(live.phase, Phase::RoundOver);
    said.clear();
    keys({K::Press});
    EXPECT_EQ(live.phase, Phase::Conversation) << "Enter plays again";
    EXPECT_FALSE(live.focusRingShown());
    EXPECT_EQ(live.currentRumor, 0) << "a new round's first turn";
}

TEST_F(KeysTest, TabGoesRoundThePanelAndReachesConfirmOnlyWithTwoNames) {
    keys({K::Guess, K::Press});
    said.clear();
    // Nothing picked: likers, liked, cancel, and round again past confirm.
    keys({K::Next, K::Next, K::Next});
    EXPECT_EQ(live.panel.focus, PanelFocus::Liker);
    keys({K::Previous});
    EXPECT_EQ(live.panel.focus, PanelFocus::Cancel) << "Shift+Tab skips confirm too";
    keys({K::Right});
    EXPECT_EQ(live.panel.focus, PanelFocus::Cancel);
    EXPECT_EQ(said.back(), "Confirm, needs two names");
    // Tab into a column says its pick first and then the focused row, while Right in the round
    // above said the row alone.
    const std::vector<std::string> first = {"Whom: not picked", "Whom: " + name(0) + ", 1 of 8",
                                            "Cancel", "Who likes: not picked"};
    EXPECT_EQ(std::vector<std::string>(said.begin(), said.begin() + 4), first);

    // Tab into a column lands on its picked row.
    keys({K::Next, K::Down, K::Down, K::Down, K::Press, K::Next});
    // An unpicked column is entered at row 0, so the picks become liker row 3 and liked row 1.
    keys({K::Down, K::Press, K::Previous, K::Next});
    EXPECT_EQ(live.panel.focus, PanelFocus::Liked);
    EXPECT_EQ(live.panel.focusRow, 1);
    keys({K::Previous});
    EXPECT_EQ(live.panel.focus, PanelFocus::Liker);
    EXPECT_EQ(live.panel.focusRow, 3);
    // "No one" is the likers' last row; Right from it lands on the liked column's last.
    for (int i = 0; i < 10; ++i) keys({K::Down});
    // Only five Downs were needed from row 3; the rest stay on the last row, where wrapping round
    // would have ended on row 4.
    EXPECT_EQ(live.panel.focusRow, 8);
    keys({K::Right});
    EXPECT_EQ(live.panel.focus, PanelFocus::Liked);
    EXPECT_EQ(live.panel.focusRow, 7);
    // Moving through the rows has not changed either pick, so Confirm can still be reached.
    keys({K::Next, K::Next});
    EXPECT_EQ(live.panel.focus, PanelFocus::Confirm);
    keys({K::Left, K::Press});
    EXPECT_EQ(live.phase, Phase::Conversation) << "Enter on cancel";
    EXPECT_EQ(said.back(), "Guess!") << "the focus goes back to the guess button";
}

TEST_F(KeysTest, KeysWithNoMeaningDoNothing) {
    // In the conversation only Tab and G move the focus; in the panel G does nothing.
    keys({K::Up, K::Down, K::Left, K::Right, K::Press});
    EXPECT_EQ(live.phase, Phase::Conversation);
    EXPECT_FALSE(live.focusRingShown());
    // Guess only focuses the button and Press opens the panel at row 0, so row 1 comes from the
    // single Down.
    keys({K::Guess, K::Press, K::Down, K::Guess});
    EXPECT_EQ(live.phase, Phase::Choosing);
    EXPECT_EQ(live.panel.focusRow, 1);
}

TEST_F(KeysTest, TheMouseHidesTheRingAndAKeyBringsItBack) {
    keys({K::Guess});
    EXPECT_TRUE(live.focusRingShown());
    moveTo(-300, 200);
    EXPECT_FALSE(live.focusRingShown());
    // The key that brings the ring back also acts at once, on the guess button that kept the
    // focus.
    keys({K::Press});
    EXPECT_EQ(live.phase, Phase::Choosing) << "the focus stays where it was";
    EXPECT_TRUE(live.focusRingShown());
}

TEST_F(KeysTest, EachSheetIsSaidOnceItStands) {
    // The first sheet waits two seconds, then slides for two.
    for (int i = 0; i < 400 && live.sheet.x != kSheetShownX; ++i) tick(1);
    // The loop gives up after 400 ticks, so a sheet that never arrives fails here instead of
    // hanging the test.
    ASSERT_EQ(live.sheet.x, kSheetShownX);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], flat(sheetText(live.cast, live.rumors[live.currentRumor])));
    tick(10);
    EXPECT_EQ(said.size(), 1u) << "said once, not at every tick it stands";
}
