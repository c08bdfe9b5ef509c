#pragma once

// What the game asks of its platform around GLUT's window, at two moments of main. One
// file per platform gives them (platform/linux/, platform/windows/, platform/web/; what
// the two desktops share is in platform/desktop/); each platform's services are listed
// here:
//   platform/MonotonicClock.h  the clock
//   platform/FramePacing.h     the pace of the ticks: the display's refresh rate and the
//                              wait between ticks on a desktop
//                              (platform/desktop/DisplayPacing.h, over DisplayWatch.h,
//                              and SwapControl.h for vsync), the page's animation frames
//                              in a browser
//   platform/MainLoop.h        the main loop: GLUT's own, or the browser's
//   platform/Quit.h            quitting: an exit, or the page's game ending
//   platform/Desktop.h         work area, maximised and fullscreen windows
//   platform/SignalExit.h      ending the game from outside (signals, the console,
//                              log-off, the page's closing)
// and on the desktops only:
//   platform/desktop/HeapTrim.h      handing freed heap back to the system
//   platform/desktop/ShadingHints.h  the fixed-function shading hints

// Before GLUT and before any static object that looks at the game's data (a
// PreparedProcess, shell/PreparedProcess.h, calls it): catches what ends the game from
// outside, and settles the process (output lines, working directory, sound libraries) as
// the platform needs.
void prepareProcess();
// How to start the game so that it finds its data, for the line that says it found none.
extern const char* const kStartHint;
// Once GLUT's window exists, with its context current: names it to the desktop and sets
// up what the platform tells the game about it.
void prepareWindow();
