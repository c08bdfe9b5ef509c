#pragma once

// The fixed render state's hints to a fixed-function GL: smooth shading and the nicest
// perspective correction. One file per kind of platform gives it: a desktop's GL takes
// both; the browser's WebGL always interpolates smoothly and perspective-correctly, and
// has neither call (its GL 1 emulation would only warn of them in the console).
void setShadingHints();
