/*
 * Makes a unique folder under /tmp, fills it with generated pictures and removes it again. An
 * empty path_ marks a folder that couldn't be made: writing then fails and the destructor has
 * nothing to remove.
 */
#include "support/DataFolder.h"

#include <stdlib.h>  // Required for: mkdtemp

#include <cstdio>
#include <filesystem>
#include <vector>

#include "support/ImageFile.h"

DataFolder::DataFolder() {
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char pattern[] = "/tmp/tattlewick-data-XXXXXX";
    if (mkdtemp(pattern))
        path_ = pattern;
    else
        std::printf("DataFolder: can't make a folder under /tmp\n");
}

DataFolder::~DataFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool DataFolder::writeSolidImage(const std::string& relativePath, Rgb colour, int width,
                                 int height) const {
    if (path_.empty()) return false;
    const std::filesystem::path file = std::filesystem::path(path_) / relativePath;
    std::error_code failed;
    std::filesystem::create_directories(file.parent_path(), failed);
    if (failed) {
        std::printf("DataFolder: can't make %s\n", file.parent_path().c_str());
        return false;
    }
    // Widened before multiplying, so that a large picture doesn't overflow int.
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = static_cast<unsigned char>(colour.r);
        rgb[i + 1] = static_cast<unsigned char>(colour.g);
        rgb[i + 2] = static_cast<unsigned char>(colour.b);
    }
    return saveRgbImage(file.string(), width, height, rgb.data());
}
