#pragma once

#include <windows.h>

// The game's window procedure (Platform.cpp) hands WindowSight.cpp every message before
// GLUT sees it; the ones that say the window was minimised or restored, or the session
// locked or unlocked, tell the game whether the player can see it.
void takeSightMessage(HWND window, UINT message, WPARAM wParam);
