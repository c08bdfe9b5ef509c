#pragma once

#include <string>

// Writes `width` by `height` RGB bytes, top row first, to `path`; the extension picks the
// format (.png, .jpg, ...). Prints one line and answers false on failure.
bool saveRgbImage(const std::string& path, int width, int height, const unsigned char* rgb);
