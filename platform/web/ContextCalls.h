#pragma once

// What the page does for the game when the browser takes its WebGL context away and
// gives it back (ContextLoss.js, linked as an Emscripten JS library). Callbacks are
// called from the browser's event handlers and timers, each in its own turn.
extern "C" {
// Keeps the canvas's context restorable, and from then on:
// - calls `lost` when the browser takes it away;
// - when the browser gives it back, makes Emscripten's GL emulation's own WebGL objects
//   again and calls `restored`, which makes the game's and answers 1 when all were made
//   again, 0 when not; on 1 the page's Module.onContextRestored is called, if it has one;
// - calls `failed` where `restored` answered 0, or where the context hasn't come back
//   `waitMillis` after the loss (or, the page hidden then, at a later such moment when
//   it shows), and follows the context no longer.
// To be called once GLUT has its window.
void tattlewickFollowTheContext(void (*lost)(), int (*restored)(), void (*failed)(),
                                int waitMillis);
}
