/*
 * Flips the bank's mute and tells the player by card and by speech. toggle starts the countdown in
 * noticeLeft, idle runs it down and hides the card, and draw leaves visibility to the card's own
 * hidden flags.
 */
#include "shell/MuteSwitch.h"

#include "media/SoundBank.h"
#include "shell/FrameTime.h"
#include "shell/LogicalPlane.h"
#include "shell/Redraw.h"
#include "shell/Speech.h"

namespace {
// The line's letters, in logical units.
constexpr float kTextSize = 24;
// The card's top left corner, inset from the plane's.
constexpr float kLeft = -kPlaneWidth / 2.0f + 12;
constexpr float kTop = kPlaneHeight / 2.0f - 12;
}  // namespace

MuteSwitch::MuteSwitch(SoundBank* bank, Font* font) : bank(bank), notice(font) {}

bool MuteSwitch::toggle() {
    if (!bank->hasSound()) return false;
    bank->setMuted(!bank->muted());
    const char* line = bank->muted() ? "Sound off" : "Sound on";
    notice.setLines(line, kTextSize);
    speak(line);
    // setLines hides the card and measures the new words, so place has to follow it, to show the
    // card at the right width.
    notice.place(kLeft, kTop);
    noticeLeft = kNoticeSeconds;
    requestRedraw();
    return true;
}

bool MuteSwitch::soundOn() const { return !bank->muted(); }

void MuteSwitch::idle() {
    if (noticeLeft <= 0) return;
    noticeLeft -= frameDelta * static_cast<float>(frameSteps);
    if (noticeLeft > 0) return;
    noticeLeft = 0;
    notice.hide();
    requestRedraw();
}

void MuteSwitch::draw() { notice.draw(); }
