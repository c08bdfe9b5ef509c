#pragma once

#include <string>
#include <vector>

#include "support/Screenshot.h"

// How sharp dark letters on a light ground are: the grey pixels of their edges per pixel
// of ink. A pixel's inkness is where its brightness lies from the ground's (1 - 0) to the
// ink's (1); ink is 0.8 or more, an edge between 0.2 and 0.8. A letter stretched from
// fewer pixels has wider edges, so more edge pixels per ink pixel.
struct InkEdges {
    long ink = 0;
    long edges = 0;

    double perInk() const { return ink > 0 ? static_cast<double>(edges) / ink : 0; }
};

// In the rectangle of `shot` from (x0, y0) to (x1, y1), inclusive: the ground is the
// brightest tenth's level, the ink the darkest pixel's.
InkEdges inkEdgesOf(const Screenshot& shot, int x0, int y0, int x1, int y1);

// The same of `lines` rendered by FreeType alone from `fontPath` at `points` at 96 dpi,
// black on white, each line `lineStep` pixels below the last: what letters drawn at that
// size should be.
InkEdges freeTypeInkEdges(const std::string& fontPath, const std::vector<std::string>& lines,
                          double points, int lineStep);
