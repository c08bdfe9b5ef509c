#pragma once

// Shift+Tab for GLUT on X: with Shift, the Tab key gives the keysym ISO_Left_Tab, which
// has no character, so GLUT reports nothing for it and the keys' focus could not go
// back. Binds that keysym to a tab character on GLUT's own connection (a binding of this
// client alone; the keyboard map is left as it is), so that GLUT reports Tab with Shift
// held. Needs GLUT's window to exist, with its context current.
void bindShiftTab();
