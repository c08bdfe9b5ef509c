#pragma once

#include <string>

#include "support/Rgb.h"

// A throw-away working directory for the game under /tmp, holding only the files a test
// puts there; removed with everything in it when this object goes.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return path_; }

    // Writes a `width` by `height` picture of one flat colour at `relativePath`
    // (e.g. "img/splash.jpg"), making the folders on the way; the extension picks the format.
    bool writeSolidImage(const std::string& relativePath, Rgb colour, int width = 64,
                         int height = 64) const;

private:
    std::string path_;
};
