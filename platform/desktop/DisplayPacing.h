#pragma once

// How a desktop paces its main loop by the display (platform/FramePacing.h says what
// every platform shares): shared by both desktops (FramePacing.cpp), over the window
// system's display watch and swap control.

// Asks for vsync where the window system offers it; settleFreeglutWindow calls it once
// the window exists, with its context current. The loop ticks at kDefaultFrameRate until
// followRefreshRate has read the display's rate.
void startFramePacing();

// From now on, ticks at the refresh rate of the monitor that shows most of the window,
// and follows it when the window moves to another monitor or a monitor's mode changes;
// kDefaultFrameRate where the window system does not tell a rate. The main loop calls it
// once the first frame is shown: asking the window system takes time the first frame
// need not wait for.
void followRefreshRate();

// Called first by the idle callback (IdleTick.h). Waits until the next tick's deadline, or until the
// window system has events for the game, whichever comes first. True when the tick is
// due: run it. False when events came first: the main loop handles them and then calls
// idle again, so input is answered at once and drawn at the next tick.
bool waitForFrameTick();
