#pragma once

// The desktop's idle callback, which GLUT's loop calls whenever it has no event waiting
// (the main loop registers it): ends the game if a signal asked (platform/SignalExit.h),
// waits for the next tick (DisplayPacing.h), runs it (runTick, shell/Callbacks.h) and
// posts a redisplay if it asks. Freed heap goes back to the system at the first tick on
// a new screen, and now and then (HeapTrim.h).
void onIdle();
