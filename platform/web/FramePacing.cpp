#include "platform/FramePacing.h"

// The browser paces the page: the main loop ticks on its animation frames (MainLoop.cpp),
// which follow the display's refresh, and the browser swaps in step with it. Nothing is
// waited for or asked of the display.

// The browser tells no rate, and its animation frames keep none for long: a battery
// saver halves them, a phone drawing at a high pixel ratio manages 14 to 18 with frames
// of uneven length, a 120 Hz screen doubles them. Each of those frames is time the player
// saw pass, so the clock counts it whole, and only a frame no display would show, a
// hidden tab's or a stopped debugger's, is a stall. A rate measured from recent frames
// would lag behind every change, and take the first slow frame after fast ones for a
// stall. While nothing moves the loop ticks on a 16 ms timer instead; those ticks are
// ordinary frames too, so the first animation frame after them is measured from the last
// timer tick, neither a stall nor a burst of the whole still stretch.
float longestOrdinaryFrame() { return kLongestAnimationFrame; }
