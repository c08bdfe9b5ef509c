#pragma once

// Swap control (vsync) through GLX. Recorded for completeness; nothing sets an interval.
extern bool swapControlSupported;
using SwapIntervalFn = void (*)(void* display, unsigned long drawable, int interval);
extern SwapIntervalFn glxSwapIntervalEXT;
void probeSwapControl();

void setFaceCulling(bool enabled);
void setDepthTest(bool enabled, bool alphaTest);
// The render state main sets once before the main loop: grey clear colour, no
// culling, no depth test, a cleared frame.
void setFixedRenderState();
