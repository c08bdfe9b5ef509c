#pragma once

#include <string>
#include <vector>

#include "app/Program.h"
#include "game/LiveMode.h"
#include "shell/FrameClock.h"
#include "support/GlContext.h"
#include "support/PlanePoint.h"

// The game screen run in-process as main runs it: a GL context, the game's data folder as
// the working directory, the default font, sounds loaded into a silent device, and the
// live screen entered through switchState. Ticks, clicks and motion are fed by hand.
class LiveTest : public GlTest {
protected:
    // One idle tick at most as long as the frame clock allows, in seconds.
    static constexpr float kTick = kFrameDeltaCap;

    void SetUp() override;
    void TearDown() override;

    // `count` idle ticks of `delta` seconds each.
    void tick(int count, float delta = kTick);
    // Ticks of kTick until the running animation is replaced by the next turn's; answers
    // how many ticks that took, or -1 when it did not happen within `limit` ticks.
    int ticksToNextTurn(int limit = 400);

    // A left-button press (state 0) or release (state 1) at a logical point.
    void leftAt(float x, float y, int state = 0);
    void moveTo(float x, float y);
    // A point inside panel row `row`: its left part, half-way down its hit box.
    static Point3 insideRow(const TextSprite& row);
    // Presses and releases over the guess button: the panel opens.
    void openPanel();
    // Chooses a row in each column with clicks; -1 leaves a column unchosen.
    void choose(int liker, int liked);
    void clickConfirm();

    // The slot of the bank's sample called `name`, or -1.
    int soundSlot(const char* name) const;
    // True once the named sound has been played since the bank was loaded.
    bool played(const char* name) const;
    // Forgets which sounds were played.
    void forgetPlays();

    // A colour as red, green, blue, alpha, comparable and printable.
    static std::vector<float> rgba(const float* c) { return {c[0], c[1], c[2], c[3]}; }
    // The text's lines joined with newlines.
    static std::string textOf(const TextSprite& text);
    // The path the sprite's picture was loaded from; "" when it has none.
    static std::string pictureOf(const Sprite& sprite);

    // A hand-made cast: names "N0" to "N7", the given crushes, each classmate knowing
    // only their own crush.
    void setCast(const int crushes[8]);

    LiveMode& live = liveMode;

private:
    std::string savedDir_;
};
