#include <X11/keysym.h>

#include <ostream>
#include <vector>

#include "SolidStartScreen.h"

namespace {
struct Chord {
    const char* name;
    unsigned long key;
    std::vector<unsigned long> modifiers;
};

// Names the chord in test listings instead of dumping its bytes.
void PrintTo(const Chord& chord, std::ostream* out) { *out << chord.name; }
}

class QuitKey : public SolidStartScreen, public testing::WithParamInterface<Chord> {};

TEST_P(QuitKey, EndsTheGameWithExitCodeZero) {
    game.key(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitKey,
                         testing::Values(Chord{"Escape", XK_Escape, {}},
                                         Chord{"CtrlQ", XK_q, {XK_Control_L}},
                                         Chord{"AltF4", XK_F4, {XK_Alt_L}}),
                         [](const testing::TestParamInfo<Chord>& info) { return info.param.name; });

// Keys near the quitting ones reach the screen, which ignores them.
TEST_F(SolidStartScreen, OtherKeysDoNotEndTheGame) {
    const Chord others[] = {
        {"q", XK_q, {}},   {"Shift+q", XK_q, {XK_Shift_L}},    {"Alt+q", XK_q, {XK_Alt_L}},
        {"F4", XK_F4, {}}, {"Ctrl+F4", XK_F4, {XK_Control_L}}, {"Shift+F4", XK_F4, {XK_Shift_L}},
    };
    for (const Chord& chord : others) game.key(chord.key, chord.modifiers);
    // The click queues behind the keys: once it has shown the instructions, the game
    // has handled every key and is still running.
    game.click(kCentreX, kCentreY);
    EXPECT_TRUE(game.waitForPixel(kCentreX, kCentreY, kInstructions));
    EXPECT_TRUE(game.running());
    game.key(XK_Escape);
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0));
}

TEST_F(SolidStartScreen, TheCloseBoxEndsTheGameWithExitCodeZero) {
    game.closeWindow();
    EXPECT_EQ(game.waitForExit(), std::optional<int>(0));
}
