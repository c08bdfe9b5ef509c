#include "support/GlContext.h"

#include <GL/glut.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "media/Sprite.h"
#include "shell/View.h"

namespace {
View testView;
bool glReady = false;
}

void ensureGlContext() {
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

void GlTest::SetUp() {
    ensureGlContext();
    testView = View();
    testView.position.z = -50.0f;
    testView.perspective = 0;
    activeView = &testView;
    testView.reshape(800, 600);
    setFixedRenderState();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    lastBoundTexture = -1;
    lastBlend = false;
}

StdoutCapture::StdoutCapture() {
    std::fflush(stdout);
    char pattern[] = "/tmp/tattlewick-stdout-XXXXXX";
    const int fd = mkstemp(pattern);
    path_ = pattern;
    savedFd_ = dup(STDOUT_FILENO);
    dup2(fd, STDOUT_FILENO);
    close(fd);
}

StdoutCapture::~StdoutCapture() { finish(); }

std::string StdoutCapture::finish() {
    if (finished_) return text_;
    std::fflush(stdout);
    dup2(savedFd_, STDOUT_FILENO);
    close(savedFd_);
    std::ifstream in(path_);
    std::stringstream all;
    all << in.rdbuf();
    text_ = all.str();
    unlink(path_.c_str());
    finished_ = true;
    return text_;
}
