/*
 * Takes a started game from its title through its instructions to the live screen, one click per
 * screen.
 */
#include "support/EnterLiveScreen.h"

#include "support/LiveScreenLooks.h"
#include "support/PlanePoint.h"

// The window must have been found with waitForWindow before, as moveMouse does nothing without it.
bool enterLiveScreen(GameProcess& game, GameProcess::Millis timeout) {
    if (!game.waitForOutputLine("Loaded texture ./img/splash.jpg", timeout)) return false;
    game.click(windowPoint(0, 0));
    if (!game.waitForOutputLine("Loaded texture ./img/instructions.jpg", timeout)) return false;
    game.click(windowPoint(0, 0));
    // The last picture the live screen's layout loads, then its first frame.
    return game.waitForOutputLine("Loaded texture ./img/playAgain.png", timeout) &&
           game.waitForScreen([](const Screenshot& s) { return boardShowing(s) > 0.9; }, timeout);
}
