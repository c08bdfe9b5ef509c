#pragma once

#include <string>

#include "shell/Settings.h"

// The settings file's text, key by key:
//   sound=on|off  fullscreen=on|off  width=  height=  x=  y=
// width and height are the window's size in pixels, x and y its top left corner's place
// on the desktop. Unknown keys are skipped; a key with a value out of its range falls
// back to its default alone; the place counts only when all four of its keys are good.

// The settings that `text` (readKeptText's) says; `damaged` is set when anything in it
// could not be read (KeyValueText.h) or a known key's value was bad.
Settings settingsFromText(const std::string& text, bool* damaged);

std::string settingsText(const Settings& settings);
