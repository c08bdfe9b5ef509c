#pragma once

// Whether the picture in the window is out of date. The main loop draws a frame at a
// tick only when something asked for one since the last; otherwise the last frame
// stands, and a screen where nothing moves costs next to nothing. Screens ask whenever
// something they draw changes: a sprite moves, fades or changes picture or colour, a
// text changes, a phase starts. switchState asks for the new screen; the window system
// asks on its own when the window is exposed or resized.
void requestRedraw();

// Whether a redraw was asked for since the last call; forgets the request.
bool takeRedrawRequest();
// Whether a redraw is asked for and not yet taken.
bool redrawAsked();
