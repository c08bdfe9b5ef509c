#include "shell/RenderState.h"

#include <GL/gl.h>

#include "shell/View.h"

namespace {

// Where no picture covers the plane: mid grey.
constexpr float kPlaneGrey = 0.5f;
// The bars around the plane: a deep shade of the plum that outlines everything in the
// pictures, so that the plane reads as framed rather than cut off.
constexpr float kBarRed = 0.165f, kBarGreen = 0.122f, kBarBlue = 0.212f;

}  // namespace

void setFaceCulling(bool enabled) {
    if (enabled) {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

void setDepthTest(bool enabled, bool alphaTest) {
    if (enabled) {
        glEnable(GL_DEPTH_TEST);
        glClearDepth(1.0);
        glDepthFunc(GL_LEQUAL);
        if (alphaTest) {
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GREATER, 0.001f);
        }
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void setFixedRenderState() {
    glClearColor(kPlaneGrey, kPlaneGrey, kPlaneGrey, 1.0f);
    glPolygonMode(GL_FRONT, GL_FILL);
    setFaceCulling(false);
    setDepthTest(false, false);
    glEnable(GL_NORMALIZE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void clearFrame() {
    if (!activeView) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const View& view = *activeView;
    if (view.plane.width < view.width || view.plane.height < view.height) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(kBarRed, kBarGreen, kBarBlue, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(kPlaneGrey, kPlaneGrey, kPlaneGrey, 1.0f);
    }
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
