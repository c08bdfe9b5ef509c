/*
 * Keeps the reasons for standing still as bits of one mask, changed only through set. Clock and
 * sounds stop with the first reason and resume after the last, while the card and its spoken title
 * follow kPlayer alone.
 */
#include "shell/Pause.h"

#include "media/SoundBank.h"
#include "shell/FrameClock.h"
#include "shell/PauseCard.h"
#include "shell/Redraw.h"
#include "shell/Speech.h"
#include "shell/State.h"

Pause gamePause;

namespace {
// GLUT's buttons up to the right one are clicks; those above are a wheel's steps.
constexpr int kLastClickButton = 2;

bool somethingToMiss() { return currentState && currentState->pausable(); }
}  // namespace

void Pause::toggle() {
    if (paused())
        set(reasons & ~kPlayer);
    else if (somethingToMiss())
        set(reasons | kPlayer);
}

void Pause::windowSeen(bool seen) {
    // Clears only kUnseen: a kPlayer added on the way out stays, so the game still waits.
    if (seen)
        set(reasons & ~kUnseen);
    else
        set(reasons | kUnseen | (somethingToMiss() ? kPlayer : 0u));
}

void Pause::hold(Reason reason, bool on) { set(on ? reasons | reason : reasons & ~reason); }

bool Pause::takeMouse(int button, int state) {
    if (paused()) {
        if (state != State::kButtonUp && button <= kLastClickButton) {
            // The release arrives after the pause has ended; remembering the button keeps it from
            // reaching the screen as a click.
            goingOnButton = button;
            set(reasons & ~kPlayer);
        }
        return true;
    }
    if (button != goingOnButton || state != State::kButtonUp) return false;
    goingOnButton = -1;
    return true;
}

void Pause::set(unsigned now) {
    const unsigned was = reasons;
    reasons = now;
    if (was == 0 && now != 0) {
        holdFrameClock();
        SoundBank::pauseAll(true);
    } else if (was != 0 && now == 0) {
        SoundBank::pauseAll(false);
        releaseFrameClock();
    }
    // The card comes or goes.
    if ((was ^ now) & kPlayer) requestRedraw();
    // Picks bits newly set: from kUnseen (2) to both (3) leaves kPlayer (1), so the title is
    // spoken even when already holding.
    if (now & ~was & kPlayer) speak(PauseCard::kTitle);
}
