/*
 * Asks GLX about the calling thread only; a context current in another thread doesn't count.
 */
#include "media/CurrentContext.h"

#include <GL/glx.h>

bool glContextCurrent() { return glXGetCurrentContext() != nullptr; }
