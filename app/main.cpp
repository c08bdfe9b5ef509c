#include <GL/glut.h>

#include "app/Program.h"
#include "media/Font.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "platform/SpokenLines.h"
#include "platform/WindowSettings.h"
#include "shell/Callbacks.h"
#include "shell/RenderState.h"
#include "shell/Speech.h"

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    spokenLineSink = openSpokenLines(argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    // The player's settings, as the last run left them, shape the first window.
    keptSettings.load();
    playerSettings = &keptSettings;
    initFirstWindow(keptSettings.settings());
    glutCreateWindow("Tattlewick");
    prepareWindow();

    view.position.z = -50.0f;
    view.perspective = 0;
    activeView = &view;

    defaultFont = new Font("./comic.ttf", 32);
    // Kept for the whole run, like the font its line is written in.
    muteSwitch = new MuteSwitch(&liveMode.soundBank, defaultFont);
    pauseCard = new PauseCard(defaultFont);
    // Muted before its device opens, the bank stays so; no notice is shown for it.
    liveMode.soundBank.setMuted(!keptSettings.settings().sound);
    liveMode.record = recordFile.read();
    liveMode.recordCounted = [](const PlayerRecord& record) { recordFile.write(record); };
    // The sound device opens while the player looks at the splash, not before it shows.
    afterFirstFrame = [] { liveMode.ensureSounds(); };
    registerCallbacks();
    switchState(&startState);
    setFixedRenderState();
    runMainLoop();
}
