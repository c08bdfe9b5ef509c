#include "platform/Quit.h"

#include <emscripten.h>

#include <cstdint>

#include "platform/web/GameEnd.h"

namespace {
void endNow(void* status) { endGameNow(static_cast<int>(reinterpret_cast<std::intptr_t>(status))); }
}  // namespace

// A key's callback runs inside GLUT's event listener, which can't take an exit: the game
// ends in a turn of its own, right after.
void quitGame(int status) {
    emscripten_async_call(endNow, reinterpret_cast<void*>(static_cast<std::intptr_t>(status)), 0);
}
