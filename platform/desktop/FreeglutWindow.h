#pragma once

// What the game settles about its window on a desktop, once it exists with its context
// current:
//  - a held key repeats its press, and only a fresh press should quit or toggle
//    anything, so freeglut drops repeated presses;
//  - the close box ends the process like Esc does, through exit(0), so static
//    destructors run and the sound device closes;
//  - GL's shading hints (ShadingHints.h), and vsync where the driver offers it
//    (DisplayPacing.h);
//  - the window comes back as the player left it (RememberedWindow.h).
void settleFreeglutWindow();
