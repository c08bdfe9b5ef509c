/*
 * Asks WGL about the calling thread only, whichever thread made the context.
 */
#include "media/CurrentContext.h"

#include <windows.h>

bool glContextCurrent() { return wglGetCurrentContext() != nullptr; }
