#include <GL/freeglut.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "shell/RenderState.h"
#include "shell/View.h"
#include "support/GlContext.h"

// After gtest: X11's macros (None, Bool) would break its headers.
#include <GL/glx.h>

namespace {

struct GlSnapshot {
    GLint viewport[4];
    GLfloat projection[16];
    GLfloat modelview[16];
};

GlSnapshot snapshot() {
    GlSnapshot s{};
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
    return s;
}

// Lets GLUT take in what the X server did with a resize request.
void pumpUntilWindowSize(int width, int height) {
    for (int i = 0; i < 200; ++i) {
        glutMainLoopEvent();
        if (glutGet(GLUT_WINDOW_WIDTH) == width && glutGet(GLUT_WINDOW_HEIGHT) == height) return;
        glFinish();
    }
}

class ViewTest : public GlTest {};

TEST_F(ViewTest, SizesBelowOneChangeNothing) {
    View view = *activeView;
    view.reshape(640, 480);
    const GlSnapshot before = snapshot();
    for (auto [w, h] : {std::pair{0, 0}, {0, 600}, {800, 0}, {-5, 600}, {800, -1}}) {
        view.reshape(w, h);
        const GlSnapshot after = snapshot();
        EXPECT_EQ(0, std::memcmp(&before, &after, sizeof before)) << w << " by " << h;
        EXPECT_EQ(640, view.width);
        EXPECT_EQ(480, view.height);
    }
}

TEST_F(ViewTest, KeepsTheWindowAtFourToThree) {
    activeView->reshape(1000, 500);
    GlSnapshot s = snapshot();
    EXPECT_EQ(1000, s.viewport[2]);
    EXPECT_EQ(750, s.viewport[3]);
    EXPECT_EQ(750, activeView->height);
    EXPECT_DOUBLE_EQ(1000.0 / 750.0, activeView->aspect);
    pumpUntilWindowSize(1000, 750);
    EXPECT_EQ(1000, glutGet(GLUT_WINDOW_WIDTH));
    EXPECT_EQ(750, glutGet(GLUT_WINDOW_HEIGHT));

    activeView->reshape(1001, 751);
    s = snapshot();
    EXPECT_EQ(1001, s.viewport[2]);
    EXPECT_EQ(750, s.viewport[3]);
}

TEST_F(ViewTest, PerspectiveIsTheVerticalFieldOfViewFrustum) {
    View view = *activeView;
    view.perspective = 1;
    view.fieldOfView = 55;
    view.reshape(800, 600);
    const GlSnapshot s = snapshot();
    // The usual perspective matrix: f = cot(fov / 2), near 0.1, far 1000.
    const double f = 1 / std::tan(55 * 3.14159265358979323846 / 360);
    const double n = 0.1, far = 1000;
    EXPECT_NEAR(f / (800.0 / 600.0), s.projection[0], 1e-5);
    EXPECT_NEAR(f, s.projection[5], 1e-5);
    EXPECT_NEAR((far + n) / (n - far), s.projection[10], 1e-5);
    EXPECT_FLOAT_EQ(-1, s.projection[11]);
    EXPECT_NEAR(2 * far * n / (n - far), s.projection[14], 1e-5);
    EXPECT_FLOAT_EQ(0, s.projection[15]);
    EXPECT_FLOAT_EQ(0, s.projection[8]);
    EXPECT_FLOAT_EQ(0, s.projection[9]);
}

TEST_F(ViewTest, OrthographicMatricesMapTheLogicalPlane) {
    activeView->reshape(1001, 751);
    const GlSnapshot s = snapshot();
    // Halves truncated before the 0.375 shift; then one logical unit is width / 800 pixels.
    EXPECT_FLOAT_EQ(500.375f, s.modelview[12]);
    EXPECT_FLOAT_EQ(375.375f, s.modelview[13]);
    EXPECT_FLOAT_EQ(-50.0f, s.modelview[14]);
    EXPECT_FLOAT_EQ(static_cast<float>(1001 / 800.0), s.modelview[0]);
    EXPECT_FLOAT_EQ(static_cast<float>(750 / 600.0), s.modelview[5]);
    // glOrtho(0, 1001, 0, 750, 0, 100).
    EXPECT_FLOAT_EQ(2.0f / 1001, s.projection[0]);
    EXPECT_FLOAT_EQ(2.0f / 750, s.projection[5]);
    EXPECT_FLOAT_EQ(-2.0f / 100, s.projection[10]);
    EXPECT_FLOAT_EQ(-1.0f, s.projection[12]);
    EXPECT_FLOAT_EQ(-1.0f, s.projection[13]);
    EXPECT_FLOAT_EQ(-1.0f, s.projection[14]);
}

TEST_F(ViewTest, LogicalCornersLandOnTheWindowCorners) {
    activeView->reshape(800, 600);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex3f(-400, -300, 0);
    glVertex3f(-390, -300, 0);
    glVertex3f(-390, -290, 0);
    glVertex3f(-400, -290, 0);
    glEnd();
    glColor3f(0, 0, 1);
    glBegin(GL_QUADS);
    glVertex3f(390, 290, 0);
    glVertex3f(400, 290, 0);
    glVertex3f(400, 300, 0);
    glVertex3f(390, 300, 0);
    glEnd();
    EXPECT_EQ(255, readPixel(2, 2)[0]);
    EXPECT_EQ(255, readPixel(797, 597)[2]);
    EXPECT_EQ(128, readPixel(400, 300)[1]) << "the clear colour is mid grey";
}

TEST_F(ViewTest, WindowToLogical) {
    struct Case {
        int width, x, y;
        Point3 expected;
    } cases[] = {
        {800, 0, 0, {-400, 300, 0}},       {800, 800, 600, {400, -300, 0}},
        {800, 400, 300, {0, 0, 0}},        {1000, 500, 375, {0, 0, 0}},
        {1000, 1000, 750, {400, -300, 0}}, {1000, 0, 750, {-400, -300, 0}},
    };
    for (const Case& c : cases) {
        activeView->width = c.width;
        const Point3 p = windowToLogical(c.x, c.y);
        EXPECT_FLOAT_EQ(c.expected.x, p.x) << c.width << ": " << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(c.expected.y, p.y) << c.width << ": " << c.x << ", " << c.y;
        EXPECT_EQ(0.0f, p.z);
    }
}

TEST_F(ViewTest, FixedRenderState) {
    setFaceCulling(true);
    setDepthTest(true, true);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    GLint func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(GL_LEQUAL, func);

    glDisable(GL_ALPHA_TEST);
    setFixedRenderState();
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(0.5f, clear[0]);
    EXPECT_FLOAT_EQ(1.0f, clear[3]);
}

}  // namespace

namespace {

TEST_F(ViewTest, SwapControlIsRecordedWhenTheDisplayOffersIt) {
    Display* display = glXGetCurrentDisplay();
    ASSERT_NE(nullptr, display);
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    const bool offered = extensions && std::strstr(extensions, "GLX_EXT_swap_control");
    swapControlSupported = false;
    glxSwapIntervalEXT = nullptr;
    probeSwapControl();
    EXPECT_EQ(offered, swapControlSupported);
    EXPECT_EQ(offered, glxSwapIntervalEXT != nullptr);
}

// Too narrow for the shape to have a height, the window is asked to grow to the
// narrowest size: asking X for a height of 0 is an error that Xlib ends the program for.
TEST_F(ViewTest, ANarrowWindowIsAskedToGrow) {
    for (int width : {1, 2, 159}) {
        activeView->reshape(800, 600);
        pumpUntilWindowSize(800, 600);
        activeView->reshape(width, 600);
        EXPECT_EQ(View::kMinimumWidth, activeView->width) << width;
        EXPECT_EQ(120, activeView->height) << width;
        pumpUntilWindowSize(160, 120);
        XSync(glXGetCurrentDisplay(), False);
        EXPECT_EQ(160, glutGet(GLUT_WINDOW_WIDTH)) << width;
        EXPECT_EQ(120, glutGet(GLUT_WINDOW_HEIGHT)) << width;
    }
}

// GLUT sends a size asked for only once the queued events are handled. A window that
// already has the shape is not asked again: the request would undo a resize made in the
// meantime, and the window would stay at its old size for good.
TEST_F(ViewTest, AResizeMadeMeanwhileIsNotUndone) {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    activeView->reshape(640, 640);
    pumpUntilWindowSize(640, 480);
    ASSERT_EQ(480, glutGet(GLUT_WINDOW_HEIGHT));
    // The window's report of its new 640 by 480 size reaches the view...
    activeView->reshape(640, 480);
    // ...after the user has already dragged it bigger.
    XResizeWindow(display, window, 1001, 751);
    XSync(display, False);
    pumpUntilWindowSize(1001, 751);
    for (int i = 0; i < 20; ++i) {
        glutMainLoopEvent();
        XSync(display, False);
    }
    EXPECT_EQ(1001, glutGet(GLUT_WINDOW_WIDTH));
    EXPECT_EQ(751, glutGet(GLUT_WINDOW_HEIGHT));
}

}  // namespace
