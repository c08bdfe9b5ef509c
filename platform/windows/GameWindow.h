#pragma once

#include <windows.h>

// GLUT's window, found through the current GL context's device: freeglut does not hand
// its handle out. Null without a current context.
inline HWND gameWindow() {
    const HDC dc = wglGetCurrentDC();
    return dc ? WindowFromDC(dc) : nullptr;
}
