#pragma once

// What the game asks of its platform around GLUT's window, at two moments of main. One
// file per platform gives them (shell/linux/, shell/windows/, shell/web/; what the two
// desktops share is in shell/desktop/); each platform's services are listed here:
//   shell/MonotonicClock.h  the clock
//   shell/FramePacing.h     the pace of the ticks: the display's refresh rate and the
//                           wait between ticks on a desktop (shell/DisplayWatch.h,
//                           shell/SwapControl.h for vsync), the page's animation frames
//                           in a browser
//   shell/MainLoop.h        the main loop: GLUT's own, or the browser's
//   shell/Quit.h            quitting: an exit, or the page's game ending
//   shell/Desktop.h         work area, maximised and fullscreen windows
//   shell/SignalExit.h      ending the game from outside (signals, the console, log-off,
//                           the page's closing)
//   shell/HeapTrim.h        handing freed heap back to the system
//   shell/ShadingHints.h    the fixed-function shading hints, where GL has them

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
