#pragma once

// Whether a GL context is current on this thread. None is before the window opens
// (static objects are built before main) and none after the window's close box has
// ended the program (the window system destroys the context before static objects are
// destroyed); GL objects are made and deleted only while one is. One file per window
// system gives it.
bool glContextCurrent();
