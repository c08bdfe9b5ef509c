#include "platform/Desktop.h"

#include "platform/web/PageCalls.h"

// The game's window is the page's canvas, which the page lays out to fill the browser's
// window; its size follows the page's, never the game's asking.

PixelSize desktopWorkArea() { return {tattlewickCanvasWidth(), tattlewickCanvasHeight()}; }

bool windowSizeHeld() { return true; }

void toggleFullscreen() { tattlewickToggleFullscreen(); }

// The page's canvas takes its size from the page; the first window's size asks nothing.
double desktopScale() { return 1; }
