/*
 * Drives the live screen by hand for the tests that derive from this fixture. Set-up enters the
 * screen through switchState, and the helpers then feed it ticks and pointer events and read back
 * its sprites, text and sound slots. They all work on the one global screen, so tear-down leaves
 * it and restores the working directory before the next test.
 */
#include "LiveTest.h"

#include <SDL2/SDL_mixer.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "app/Program.h"
#include "game/Layout.h"
#include "media/Font.h"
#include "media/Texture.h"
#include "shell/FrameClock.h"
#include "support/HandCast.h"

namespace {

const char* const kHandNames[kCastSize] = {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7"};

}  // namespace

void LiveTest::SetUp() {
    GlTest::SetUp();
    char here[PATH_MAX];
    savedDir_ = getcwd(here, sizeof here) ? here : "";
    // The screen names its pictures and sounds relative to the working directory.
    ASSERT_EQ(chdir(TATTLEWICK_DATA_DIR), 0);
    // SDL reads this when its audio starts, so it has to be set before the sounds are opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The bank was filled before main, in the folder the tests started in; fill it again
    // from the data folder so that plays reach real samples.
    live.soundBank.close();
    live.openSounds();
    // The font is made once and kept for later tests; tear-down doesn't delete it.
    if (!defaultFont) defaultFont = new Font(TATTLEWICK_DATA_DIR "/comic.ttf", 32);
    currentState = nullptr;
    ASSERT_TRUE(switchState(&live));
    ASSERT_EQ(currentState, &live);
}

void LiveTest::TearDown() {
    // A test that has left the screen itself clears currentState, which keeps leave from running
    // twice.
    if (currentState == &live) live.leave(nullptr);
    currentState = nullptr;
    if (!savedDir_.empty()) {
        EXPECT_EQ(chdir(savedDir_.c_str()), 0);
    }
}

void LiveTest::tick(int count, float delta) {
    for (int i = 0; i < count; ++i) {
        frameDelta = delta;
        live.idle();
    }
}

int LiveTest::ticksToNextTurn(int limit) {
    // Straight after entering nothing runs yet, so the first turn's own start would count as the
    // change; tick once before calling.
    const Interval* before = live.runningInterval.get();
    for (int i = 1; i <= limit; ++i) {
        tick(1);
        if (live.runningInterval.get() != before) return i;
    }
    return -1;
}

void LiveTest::leftAt(float x, float y, int state) {
    live.mouse(State::kLeftButton, state, windowX(x), windowY(y));
}

void LiveTest::moveTo(float x, float y) { live.passiveMotion(windowX(x), windowY(y)); }

Point3 LiveTest::insideRow(const TextSprite& row) {
    // A row at (100, 200) with height 25 gives (120, 175), within its band of 156.25 to 191.75.
    return Point3{row.x + 20, row.y - row.scaleY, 0};
}

void LiveTest::openPanel() {
    leftAt(kGuessButton.x, kGuessButton.y, 0);
    leftAt(kGuessButton.x, kGuessButton.y, 1);
    // A failed ASSERT ends only this helper; the calling test runs on unless it checks
    // HasFatalFailure.
    ASSERT_EQ(live.phase, Phase::Choosing);
}

void LiveTest::choose(int liker, int liked) {
    // Likers run from 0 to 8, where 8 is "No one"; liked rows stop at 7.
    if (liker >= 0) {
        const Point3 p = insideRow(*live.panel.likerRows[liker]);
        leftAt(p.x, p.y);
    }
    if (liked >= 0) {
        const Point3 p = insideRow(*live.panel.likedRows[liked]);
        leftAt(p.x, p.y);
    }
}

void LiveTest::clickConfirm() { leftAt(kConfirm.x, kConfirm.y); }

int LiveTest::soundSlot(const char* name) const {
    for (int i = 0; i < live.soundBank.count; ++i)
        if (std::strcmp(live.soundBank.slots[i].name, name) == 0) return i;
    return -1;
}

bool LiveTest::played(const char* name) const {
    const int slot = soundSlot(name);
    if (slot < 0) return false;
    // A loop plays on the mixer's one music stream, not on a channel.
    if (live.soundBank.slots[slot].music) return Mix_PlayingMusic() != 0;
    return live.soundBank.slots[slot].channel != SoundBank::kNoChannel;
}

void LiveTest::forgetPlays() {
    for (SoundSlot& slot : live.soundBank.slots) slot.channel = SoundBank::kNoChannel;
    // A loop has no channel mark to clear, so only halting the music makes played answer false for
    // it.
    Mix_HaltMusic();
}

std::string LiveTest::textOf(const TextSprite& text) {
    std::string all;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        if (i > 0) all += '\n';
        all += text.lines[i];
    }
    return all;
}

std::string LiveTest::pictureOf(const Sprite& sprite) {
    return sprite.texture && sprite.texture->path ? sprite.texture->path : "";
}

// Entering deals a new cast, so call this again after each new round.
void LiveTest::setCast(const int crushes[8]) { fillCast(live.cast, kHandNames, crushes); }
