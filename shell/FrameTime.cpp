/*
 * Defines the shared frame time, starting as one zero-length step.
 */
#include "shell/FrameTime.h"

float frameDelta = 0;
int frameSteps = 1;
int elapsedSeconds = 0;
