#include "shell/FrameTime.h"

float frameDelta = 0;
int elapsedSeconds = 0;
