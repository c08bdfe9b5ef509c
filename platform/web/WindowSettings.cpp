#include "platform/WindowSettings.h"

#include <GL/glut.h>
#include <emscripten.h>

#include "platform/Desktop.h"
#include "shell/WindowSizing.h"

namespace {

EM_JS(int, tattlewickPageFullscreen, (), { return document.fullscreenElement ? 1 : 0; });

}  // namespace

// The canvas's size is the page's; the game asks for it as its first window's.
// Fullscreen is never restored here: a browser goes fullscreen only in answer to a
// gesture of the player's.
void initFirstWindow(const Settings&) {
    const PixelSize first = firstWindowSize(desktopWorkArea(), desktopScale());
    glutInitWindowSize(first.width, first.height);
}

void readWindowSettings(Settings* settings) { settings->fullscreen = tattlewickPageFullscreen(); }
