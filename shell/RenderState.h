#pragma once

// Swap control (vsync) through GLX: GLX_EXT_swap_control where the driver has it, else
// the MESA or SGI variant. probeSwapControl finds which; swapControlSupported is true when
// any is there, and glxSwapIntervalEXT is set only for the EXT one.
extern bool swapControlSupported;
using SwapIntervalFn = void (*)(void* display, unsigned long drawable, int interval);
extern SwapIntervalFn glxSwapIntervalEXT;
void probeSwapControl();
// Asks for one buffer swap per display refresh on the current window, through what
// probeSwapControl found. False when there is no swap control; a driver may also take
// the request and ignore it.
bool requestVsync();

void setFaceCulling(bool enabled);
void setDepthTest(bool enabled, bool alphaTest);
// The render state main sets once before the main loop: grey clear colour, no
// culling, no depth test, a cleared frame.
void setFixedRenderState();
// Clears the window for a frame of the active view: the bars around the plane in their
// colour, the plane in the game's grey. Leaves the scissor box on the plane (the view
// sets it), so nothing drawn for the plane spills onto a bar.
void clearFrame();
