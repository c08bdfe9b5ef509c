#pragma once

// Names the current GL window to the desktop: its X class is ("tattlewick", "Tattlewick"),
// which the installed menu entry names as its StartupWMClass, so taskbars and window
// switchers show the game's own icon and name. GLUT sets no class of its own. Needs the
// window's context current; does nothing without one.
void nameWindowForDesktop();
