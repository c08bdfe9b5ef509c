#pragma once

#include <memory>

#include "anim/BlendInterval.h"
#include "anim/Func.h"
#include "anim/Func1.h"
#include "anim/Interval.h"
#include "anim/Parallel.h"
#include "anim/Sequence.h"
#include "game/Layout.h"

// The live screen's animations, each one tree. Target is what slides and fades (the
// game's Sprite; anything with setX and setAlpha taking a float). Cues is what the trees
// call back: playSound(const char*), nextTurn() and finishRound(). Targets and cues are
// not owned and must outlive the tree; the caller owns the tree and starts it.

// Seconds.
constexpr float kWaitBeforeSlide = 2;
constexpr float kSlideTime = 2;
constexpr float kHoldTime = 3;
constexpr float kFadeTime = 0.5f;

// One conversation turn, nine seconds: wait, "slide", the sheet and its text slide in
// together, hold, "slide", they slide out on the far side, then nextTurn. fromLeft: the
// sheet comes in from the left edge (and leaves by the right), else the other way.
template <class Target, class Cues>
std::unique_ptr<Sequence> buildTurn(Target* sheet, Target* text, Cues* cues, bool fromLeft) {
    using Slide = BlendInterval<Target, float>;
    using Cue = Func1<Cues, const char*>;
    const float sheetFrom = fromLeft ? -kSheetOffstageX : kSheetOffstageX;
    const float sheetTo = -sheetFrom;
    const float textShown = kSheetShownX + kTextFromSheetX;
    // clang-format off
    return std::make_unique<Sequence>(
        new Interval(kWaitBeforeSlide, 1),
        new Cue(cues, &Cues::playSound, "slide"),
        new Parallel(
            new Slide(sheet, &Target::setX, kSlideTime, sheetFrom, kSheetShownX, nullptr),
            new Slide(text, &Target::setX, kSlideTime, sheetFrom + kTextFromSheetX, textShown,
                      nullptr),
            nullptr),
        new Interval(kHoldTime, 1),
        new Cue(cues, &Cues::playSound, "slide"),
        new Parallel(
            new Slide(sheet, &Target::setX, kSlideTime, kSheetShownX, sheetTo, nullptr),
            new Slide(text, &Target::setX, kSlideTime, textShown, sheetTo + kTextFromSheetX,
                      nullptr),
            nullptr),
        new Func<Cues>(cues, &Cues::nextTurn), nullptr);
    // clang-format on
}

// The verdict: the bubble and its text fade in together, then "laugh", then
// finishRound.
template <class Target, class Cues>
std::unique_ptr<Sequence> buildVerdict(Target* bubble, Target* text, Cues* cues) {
    using Fade = BlendInterval<Target, float>;
    return std::make_unique<Sequence>(
        new Parallel(new Fade(bubble, &Target::setAlpha, kFadeTime, 0, 1, nullptr),
                     new Fade(text, &Target::setAlpha, kFadeTime, 0, 1, nullptr), nullptr),
        new Func1<Cues, const char*>(cues, &Cues::playSound, "laugh"),
        new Func<Cues>(cues, &Cues::finishRound), nullptr);
}
