#include <GL/freeglut.h>

#include "app/Program.h"
#include "media/Font.h"
#include "shell/Callbacks.h"
#include "shell/DesktopIdentity.h"
#include "shell/FramePacing.h"
#include "shell/RenderState.h"
#include "shell/SignalExit.h"
#include "shell/WindowSystemErrors.h"

int main(int argc, char** argv) {
    SignalExit::catchSignals();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(kPlaneWidth, kPlaneHeight);
    glutCreateWindow("Tattlewick");
    // The close box ends the process like Esc does: exit(0), so static destructors run.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);
    nameWindowForDesktop();
    reportWindowSystemErrors();

    view.position.z = -50.0f;
    view.perspective = 0;
    activeView = &view;

    defaultFont = new Font("./comic.ttf", 32);
    // The refresh rate is read and the sound device opens while the player looks at the
    // splash, not before it shows.
    afterFirstFrame = [] {
        followRefreshRate();
        liveMode.ensureSounds();
    };
    registerCallbacks();
    switchState(&startState);
    setFixedRenderState();
    startFramePacing();
    glutMainLoop();
    return 0;
}
