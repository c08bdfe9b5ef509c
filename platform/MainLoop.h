#pragma once

// Runs the game's main loop for the rest of the run: the callbacks registered with GLUT,
// and the ticks. On a desktop that is GLUT's own loop, which calls the idle callback;
// in a browser the page's animation frames drive the ticks, and the call hands control
// back to the browser for good. One file per kind of platform gives it.
[[noreturn]] void runMainLoop();
