#pragma once

// The hints a desktop's fixed-function GL takes: smooth shading and the nicest perspective
// correction, set once the window's context exists (settleFreeglutWindow). A browser's
// WebGL always interpolates smoothly and perspective-correctly, and has neither call (its
// GL 1 emulation would only warn of them in the console).
void setShadingHints();
