#pragma once

// The desktops' side of the window's settings (shell/PlayerSettings.h), once GLUT's window
// exists: puts it fullscreen where the player left it so, and tells the settings of its
// moves, which reach no reshape.
void restoreRememberedWindow();
