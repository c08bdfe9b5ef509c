#include "shell/View.h"

#include <GL/gl.h>

#include <cmath>

#include "media/PixelScale.h"

void View::reshape(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) return;
    width = newWidth;
    height = newHeight;
    plane = letterboxIn(newWidth, newHeight);
    const int w = plane.width;
    const int h = plane.height;
    aspect = static_cast<double>(w) / h;
    pixelScale.x = static_cast<float>(static_cast<double>(w) / kPlaneWidth);
    pixelScale.y = static_cast<float>(static_cast<double>(h) / kPlaneHeight);
    pixelScale.eyeInPixels = !perspective;
    // GL counts rows from the bottom; the letterbox from the top.
    const int bottom = newHeight - plane.top - h;
    glViewport(plane.left, bottom, w, h);
    glScissor(plane.left, bottom, w, h);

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
    if (perspective || w <= kPlaneWidth) {
        glTranslatef(static_cast<float>(w / 2), static_cast<float>(h / 2), position.z);
        // Puts pixel centres on whole logical coordinates for crisp one-pixel lines.
        if (!perspective) glTranslatef(0.375f, 0.375f, 0);
    } else {
        // A plane larger than its own 800 by 600 pixels: a logical unit spans several
        // pixels, and the shift above would only move every picture off the pixels its
        // texels were made for, blurring it (at 3.6 pixels a unit it alone costs the title
        // 9 dB against its own art). The plane's exact centre, not the truncated one, so
        // that the pictures reach the last column and row of an odd size.
        glTranslatef(static_cast<float>(w / 2.0), static_cast<float>(h / 2.0), position.z);
    }
    glScalef(static_cast<float>(w / static_cast<double>(kPlaneWidth)),
             static_cast<float>(h / static_cast<double>(kPlaneHeight)), 1);
}
