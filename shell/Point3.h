#pragma once

// A point on the game's logical plane (x right, y up, origin at the window's centre);
// z is depth and is 0 for every point the mouse gives.
struct Point3 {
    float x, y, z;
};
