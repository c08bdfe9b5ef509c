#include <GL/freeglut.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "shell/RenderState.h"
#include "shell/View.h"
#include "support/GlContext.h"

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

// The plane takes the largest 4:3 rectangle centred in any window: the viewport and the
// scissor box both, in GL's rows from the bottom.
TEST_F(ViewTest, LetterboxesTallWideAndExactWindows) {
    struct Case {
        int width, height;
        GLint box[4];
    } cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1000, 750, {0, 0, 1000, 750}},
        // Wide: bars left and right.
        {1280, 720, {160, 0, 960, 720}},
        {1280, 701, {173, 0, 934, 701}},
        // Tall: bars above and below; the odd pixel goes to the bottom bar.
        {508, 724, {0, 172, 508, 381}},
        // A pixel off the shape: the plane fills the width, one spare row below it.
        {1001, 751, {0, 1, 1001, 750}},
        // Squeezed to a line, the plane is still a pixel high.
        {800, 1, {399, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        activeView->reshape(c.width, c.height);
        GLint viewport[4], scissor[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.box[i], viewport[i]) << c.width << " by " << c.height << ", item " << i;
            EXPECT_EQ(c.box[i], scissor[i]) << c.width << " by " << c.height << ", item " << i;
        }
        EXPECT_EQ(c.width, activeView->width);
        EXPECT_EQ(c.height, activeView->height);
        EXPECT_DOUBLE_EQ(static_cast<double>(c.box[2]) / c.box[3], activeView->aspect);
    }
}

TEST_F(ViewTest, PerspectiveIsTheVerticalFieldOfViewFrustum) {
    View view = *activeView;
    view.perspective = 1;
    view.fieldOfView = 55;
    view.reshape(800, 600);
    const GlSnapshot s = snapshot();
    // The usual perspective matrix: f = cot(fov / 2), near 0.1, far 1000. (Not named
    // near and far: <windows.h>, which GLUT includes there, defines both as macros.)
    const double f = 1 / std::tan(55 * 3.14159265358979323846 / 360);
    const double n = 0.1, d = 1000;
    EXPECT_NEAR(f / (800.0 / 600.0), s.projection[0], 1e-5);
    EXPECT_NEAR(f, s.projection[5], 1e-5);
    EXPECT_NEAR((d + n) / (n - d), s.projection[10], 1e-5);
    EXPECT_FLOAT_EQ(-1, s.projection[11]);
    EXPECT_NEAR(2 * d * n / (n - d), s.projection[14], 1e-5);
    EXPECT_FLOAT_EQ(0, s.projection[15]);
    EXPECT_FLOAT_EQ(0, s.projection[8]);
    EXPECT_FLOAT_EQ(0, s.projection[9]);
}

TEST_F(ViewTest, OrthographicMatricesMapTheLogicalPlane) {
    // A plane of at most 800 pixels across: its halves truncated and shifted 0.375 pixel;
    // a larger one from its exact centre, which keeps texels on whole pixels.
    activeView->reshape(640, 480);
    EXPECT_FLOAT_EQ(320.375f, snapshot().modelview[12]);
    EXPECT_FLOAT_EQ(240.375f, snapshot().modelview[13]);
    activeView->reshape(1001, 751);
    const GlSnapshot s = snapshot();
    // One logical unit is width / 800 pixels.
    EXPECT_FLOAT_EQ(500.5f, s.modelview[12]);
    EXPECT_FLOAT_EQ(375.0f, s.modelview[13]);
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

void drawCornerMarks() {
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
}

TEST_F(ViewTest, LogicalCornersLandOnTheWindowCorners) {
    activeView->reshape(800, 600);
    clearFrame();
    drawCornerMarks();
    EXPECT_EQ(255, readPixel(2, 2)[0]);
    EXPECT_EQ(255, readPixel(797, 597)[2]);
    EXPECT_EQ(128, readPixel(400, 300)[1]) << "the clear colour is mid grey";
}

// In a window wider than 4:3 the plane's corners land on the letterbox's corners, the
// bars take their own colour, and what is drawn beyond the plane stays off the bars.
TEST_F(ViewTest, ThePlaneIsDrawnBetweenBars) {
    // The test window is 800 by 600; the view takes its top 800 by 400 for a wide window,
    // whose plane is 533 by 400 from x = 133.
    activeView->reshape(800, 400);
    clearFrame();
    drawCornerMarks();
    glColor3f(0, 1, 0);
    glBegin(GL_QUADS);  // far wider than the plane, across its middle
    glVertex3f(-2000, -10, 0);
    glVertex3f(2000, -10, 0);
    glVertex3f(2000, 10, 0);
    glVertex3f(-2000, 10, 0);
    glEnd();
    const auto bar = readPixel(130, 200);
    EXPECT_EQ(bar, readPixel(670, 200)) << "the bars have one colour";
    EXPECT_NE(bar, readPixel(136, 100)) << "the plane is not bar";
    EXPECT_LT(bar[0] + bar[1] + bar[2], 3 * 80) << "the bars are dark";
    EXPECT_EQ(255, readPixel(135, 2)[0]) << "the plane's bottom left corner";
    EXPECT_EQ(255, readPixel(663, 397)[2]) << "the plane's top right corner";
    EXPECT_EQ(128, readPixel(400, 100)[1]) << "the plane is mid grey";
    EXPECT_EQ(255, readPixel(400, 200)[1]) << "the band across the plane";
    EXPECT_EQ(bar, readPixel(20, 200)) << "the band spilled onto the left bar";
    EXPECT_EQ(bar, readPixel(780, 200)) << "the band spilled onto the right bar";
}

// Clicks map through the same letterbox the view draws in: the plane's corners and centre
// in exact, wide and tall windows, and points on the bars fall outside the plane.
TEST_F(ViewTest, WindowToLogical) {
    struct Case {
        int width, height, x, y;
        Point3 expected;
        bool onPlane;
    } cases[] = {
        {800, 600, 0, 0, {-400, 300, 0}, true},
        {800, 600, 799, 599, {399, -299, 0}, true},
        {800, 600, 400, 300, {0, 0, 0}, true},
        {1000, 750, 500, 375, {0, 0, 0}, true},
        {1000, 750, 1000, 750, {400, -300, 0}, false},
        {1000, 750, 0, 750, {-400, -300, 0}, false},
        // 1280 by 720: the plane is 960 by 720 from x = 160.
        {1280, 720, 160, 0, {-400, 300, 0}, true},
        {1280, 720, 640, 360, {0, 0, 0}, true},
        {1280, 720, 1120, 720, {400, -300, 0}, false},
        {1280, 720, 159, 360, {-400 - 800.0f / 960, 0, 0}, false},
        {1280, 720, 1120, 360, {400, 0, 0}, false},
        // 600 by 900: the plane is 600 by 450 from y = 225.
        {600, 900, 300, 450, {0, 0, 0}, true},
        {600, 900, 0, 225, {-400, 300, 0}, true},
        {600, 900, 600, 675, {400, -300, 0}, false},
        {600, 900, 300, 224, {0, 300 + 600.0f / 450, 0}, false},
        {600, 900, 300, 10, {0, 300 + 215 * 600.0f / 450, 0}, false},
    };
    for (const Case& c : cases) {
        activeView->reshape(c.width, c.height);
        const Point3 p = windowToLogical(c.x, c.y);
        SCOPED_TRACE(testing::Message()
                     << c.width << " by " << c.height << ": " << c.x << ", " << c.y);
        EXPECT_NEAR(c.expected.x, p.x, 1e-3);
        EXPECT_NEAR(c.expected.y, p.y, 1e-3);
        EXPECT_EQ(0.0f, p.z);
        EXPECT_EQ(c.onPlane, onPlane(c.x, c.y));
    }
}

// Both ways: a logical point drawn through the view's matrices lands on the window pixel
// that windowToLogical maps back to the same point, in every shape of window.
TEST_F(ViewTest, DrawingAndClicksAgree) {
    for (auto [w, h] : {std::pair{800, 600}, {1280, 720}, {508, 724}, {1001, 751}}) {
        activeView->reshape(w, h);
        for (Point3 logical : {Point3{-250, 120, 0}, Point3{0, 0, 0}, Point3{399, -299, 0}}) {
            GLdouble modelview[16], projection[16];
            GLint viewport[4];
            glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
            glGetDoublev(GL_PROJECTION_MATRIX, projection);
            glGetIntegerv(GL_VIEWPORT, viewport);
            // The fixed-function transform by hand: eye, clip, then window coordinates.
            double eye[4] = {0, 0, 0, 0}, clip[4] = {0, 0, 0, 0};
            const double in[4] = {logical.x, logical.y, logical.z, 1};
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 4; ++k) eye[row] += modelview[k * 4 + row] * in[k];
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 4; ++k) clip[row] += projection[k * 4 + row] * eye[k];
            const double fromLeft = viewport[0] + (clip[0] / clip[3] + 1) / 2 * viewport[2];
            const double fromBottom = viewport[1] + (clip[1] / clip[3] + 1) / 2 * viewport[3];
            const int x = static_cast<int>(fromLeft);
            const int y = h - 1 - static_cast<int>(fromBottom);
            const Point3 back = windowToLogical(x, y);
            SCOPED_TRACE(testing::Message() << w << " by " << h << ": " << logical.x << ", "
                                            << logical.y << " at " << x << ", " << y);
            // Within the pixel the point lands in.
            EXPECT_NEAR(logical.x, back.x, 1.7);
            EXPECT_NEAR(logical.y, back.y, 1.7);
            EXPECT_TRUE(onPlane(x, y));
        }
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
