#pragma once

// Xlib's default handler for a protocol error (a request the X server refused) ends the
// process with status 1 and nothing on standard output. The game never relies on a
// request succeeding, so after this call each such error is reported as one line and the
// game goes on. Needs the window's context current; does nothing without one.
void reportWindowSystemErrors();
