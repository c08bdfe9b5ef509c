/*
 * Opens one GLUT window on first use and reads pixels back from its back buffer. Each SetUp resets
 * the one shared view, so a test's camera changes don't reach the next.
 */
#include "support/GlContext.h"

#include <GL/glut.h>

#include "media/Sprite.h"
#include "shell/RenderState.h"
#include "shell/View.h"

namespace {
// At file scope because activeView still points here after SetUp returns.
View testView;
bool glReady = false;
}

void ensureGlContext() {
    // A second glutInit in one process is an error in GLUT.
    if (glReady) return;
    int argc = 1;
    char name[] = "tattlewick-tests";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(800, 600);
    glutCreateWindow("Tattlewick tests");
    // GLUT refuses to process events for a window without one.
    glutDisplayFunc([] {});
    glReady = true;
}

std::array<unsigned char, 4> readPixel(int x, int y) {
    std::array<unsigned char, 4> rgba{};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

std::vector<unsigned char> readFrame() {
    // 1,920,000 bytes, exactly what glReadPixels writes; pixel (x, y) starts at (y * 800 + x) * 4.
    std::vector<unsigned char> rgba(800 * 600 * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

void GlTest::SetUp() {
    ensureGlContext();
    testView = View();
    testView.position.z = -50.0f;
    testView.perspective = 0;
    activeView = &testView;
    testView.reshape(800, 600);
    setFixedRenderState();
    resetDrawState();
}
