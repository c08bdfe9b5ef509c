#pragma once

#include <string>

#include "support/Screenshot.h"

// The game's own drawing of `name` (assets/art/NAME.svg) rendered by rsvg-convert at
// `width` by `height` pixels over a background of `under` (white for the full-screen
// pictures, as they are made): what a picture drawn at that size should look like. Empty,
// with one line printed, when rsvg-convert fails.
Screenshot renderArt(const std::string& name, int width, int height, Rgb under);
