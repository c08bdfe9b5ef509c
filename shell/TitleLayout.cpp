#include "shell/TitleLayout.h"

// Picture, hover picture, width, height, depth, x, y: logical units.
const Placement kSplash = {"./img/splash.jpg", nullptr, 800, 800, 800, 0, 0};
const Placement kInstructions = {"./img/instructions.jpg", nullptr, 800, 800, 800, 0, 0};
const Placement kEnd = {"./img/end.jpg", nullptr, 800, 800, 800, 0, 0};
