#pragma once

// What freeglut lets the game settle about its window on a desktop, once it exists:
//  - a held key repeats its press, and only a fresh press should quit or toggle
//    anything, so repeated presses are dropped;
//  - the close box ends the process like Esc does, through exit(0), so static
//    destructors run and the sound device closes;
//  - the window comes back as the player left it (RememberedWindow.h).
void settleFreeglutWindow();
