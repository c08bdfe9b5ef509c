#pragma once

#include <GL/gl.h>

#include <array>
#include <vector>

#include <gtest/gtest.h>

// A real GL context for tests: one hidden-from-nobody GLUT window of 800 by 600 on the
// X display (Xvfb under `make test`), made once per process and kept current.
// The view is set up as the game sets it: orthographic, logical 800 by 600 plane.
void ensureGlContext();

// Pixel (x, y) of the back buffer, counted from the bottom left, as RGBA bytes.
std::array<unsigned char, 4> readPixel(int x, int y);

// The whole back buffer, 800 by 600, as RGBA bytes, the bottom row first.
std::vector<unsigned char> readFrame();

// Fixture for tests that draw: the context, the game's view and fixed render state,
// a cleared back buffer, and the sprite caches reset to GL's initial state.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
};
