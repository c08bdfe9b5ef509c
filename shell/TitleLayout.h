#pragma once

#include "media/Placement.h"

// The start and end screens' pictures: squares as wide as the plane at its centre, so
// that their top and bottom 100 units fall outside the window.
extern const Placement kSplash;
extern const Placement kInstructions;
extern const Placement kEnd;
