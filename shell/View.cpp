#include "shell/View.h"

#include <GL/glut.h>

#include <cmath>

void View::reshape(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) return;
    // The window always keeps the plane's shape; the height GLUT reported is not used.
    // Narrower than kMinimumWidth, the shape's height would round to nothing, which X
    // refuses with an error: such a window is asked to grow instead.
    const int w = newWidth < kMinimumWidth ? kMinimumWidth : newWidth;
    const int h = static_cast<int>(w * (static_cast<double>(kPlaneHeight) / kPlaneWidth));
    // Asked only when the window is not that size already. GLUT keeps one pending size
    // per window and sends it after all queued events are handled: asking again for the
    // size the window has would undo a resize the user made meanwhile.
    if (w != newWidth || h != newHeight) glutReshapeWindow(w, h);
    width = w;
    height = h;
    aspect = static_cast<double>(w) / h;
    glViewport(0, 0, w, h);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (perspective) {
        // The frustum of a vertical field of view, as GLU's perspective makes it; done
        // here so that the game needs no GLU library for a mode it never selects.
        constexpr double kNear = 0.1, kFar = 1000, kPi = 3.14159265358979323846;
        const double top = kNear * std::tan(fieldOfView * kPi / 360);
        glFrustum(-top * aspect, top * aspect, -top, top, kNear, kFar);
    } else
        glOrtho(0, w, 0, h, 0, 100);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(static_cast<float>(w / 2), static_cast<float>(h / 2), position.z);
    // Puts pixel centres on whole logical coordinates for crisp one-pixel lines.
    if (!perspective) glTranslatef(0.375f, 0.375f, 0);
    glScalef(static_cast<float>(w / static_cast<double>(kPlaneWidth)),
             static_cast<float>(h / static_cast<double>(kPlaneHeight)), 1);
}
