#pragma once

void setFaceCulling(bool enabled);
void setDepthTest(bool enabled, bool alphaTest);
// The render state main sets once before the main loop: grey clear colour, no
// culling, no depth test, a cleared frame.
void setFixedRenderState();
// Clears the window for a frame of the active view: the bars around the plane in their
// colour, the plane in the game's grey. Leaves the scissor box on the plane (the view
// sets it), so nothing drawn for the plane spills onto a bar.
void clearFrame();
