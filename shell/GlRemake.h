#pragma once

// Makes the game's GL objects and state again in a GL context that replaced the one they
// were made in (a browser's WebGL context given back after the browser took it away):
// every picture of the texture cache and the font's atlas under new names, the fixed
// render state, the view's projection for the window's size as last reshaped, and GL's
// state as the sprites' caches know it. The old objects are forgotten, not deleted: they
// went with their context. Asks for a redraw. True when everything that was made before
// was made again.
bool remakeGlObjects();
