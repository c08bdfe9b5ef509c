#pragma once

// Swap control (vsync) through the window system's GL binding, found by its extension
// string. One file per platform gives it.

// True once probeSwapControl has found a way to set the swap interval.
extern bool swapControlSupported;
// Looks for the window system's swap-interval extension; needs the window's context
// current. startFramePacing calls it once.
void probeSwapControl();
// Asks for one buffer swap per display refresh on the current window, through what
// probeSwapControl found. False when there is no swap control; a driver may also take
// the request and ignore it.
bool requestVsync();
