#pragma once

#include "shell/Settings.h"

// The desktops' side of the window's settings (shell/PlayerSettings.h), once GLUT's window
// exists: puts it fullscreen where the player left it so, and tells the settings of its
// moves, which reach no reshape.
void restoreRememberedWindow();

// Whether a window at the remembered place (its frame's top left corner, its picture's
// size) lies whole within the work area of the monitor that would show most of it; one
// file per desktop gives it. initFirstWindow restores the place only then.
bool rememberedPlaceFits(const Settings& settings);
