#include "platform/SignalExit.h"

#include <csignal>

#include "platform/web/GameEnd.h"
#include "platform/web/PageCalls.h"

// A page has no signals. Its closing (or the player leaving it for good) is the browser's
// request to end: the game ends then and there, in the page's last turn, with SIGTERM's
// status, so the sound device closes as for a `kill` on the desktop. A page the browser
// keeps in its back/forward cache is only frozen, and plays on when shown again.

namespace {
void endAsThePageCloses() { SignalExit::endBy(SIGTERM); }
}  // namespace

SignalExit::~SignalExit() = default;

void SignalExit::catchSignals() { tattlewickAtPageHide(endAsThePageCloses); }

void SignalExit::endBy(int signal) { endGameNow(128 + signal); }
