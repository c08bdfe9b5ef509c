#include <GL/glut.h>

#include "app/Program.h"
#include "media/Font.h"
#include "platform/Desktop.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "shell/Callbacks.h"
#include "shell/RenderState.h"
#include "shell/WindowSizing.h"

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    // 800 by 600 times the desktop's scale where it fits, else the largest 4:3 window
    // that does.
    const PixelSize first = firstWindowSize(desktopWorkArea(), desktopScale());
    glutInitWindowSize(first.width, first.height);
    glutCreateWindow("Tattlewick");
    prepareWindow();

    view.position.z = -50.0f;
    view.perspective = 0;
    activeView = &view;

    defaultFont = new Font("./comic.ttf", 32);
    // Kept for the whole run, like the font its line is written in.
    muteSwitch = new MuteSwitch(&liveMode.soundBank, defaultFont);
    pauseCard = new PauseCard(defaultFont);
    // The sound device opens while the player looks at the splash, not before it shows.
    afterFirstFrame = [] { liveMode.ensureSounds(); };
    registerCallbacks();
    switchState(&startState);
    setFixedRenderState();
    runMainLoop();
}
