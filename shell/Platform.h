#pragma once

// What the game asks of its platform around GLUT's window, at two moments of main. One
// file per platform gives them; each platform's services are listed here:
//   shell/MonotonicClock.h  the clock
//   shell/SwapControl.h     vsync
//   shell/DisplayWatch.h    refresh rate and the wait between ticks
//   shell/Desktop.h         work area, maximised and fullscreen windows
//   shell/SignalExit.h      ending the game from outside (signals, the console, log-off)
//   shell/HeapTrim.h        handing freed heap back to the system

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
