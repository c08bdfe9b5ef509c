#include "support/ImageFile.h"

#include <IL/il.h>

#include <cstdio>

namespace {
// Nearly lossless, so a flat colour survives the trip through the game's JPEG decoder.
constexpr int kJpegQuality = 99;
bool imageLibraryReady = false;
}

bool saveRgbImage(const std::string& path, int width, int height, const unsigned char* rgb) {
    if (!imageLibraryReady) {
        ilInit();
        ilEnable(IL_FILE_OVERWRITE);
        ilSetInteger(IL_JPG_QUALITY, kJpegQuality);
        imageLibraryReady = true;
    }
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    bool saved =
        ilTexImage(width, height, 1, 3, IL_RGB, IL_UNSIGNED_BYTE, const_cast<unsigned char*>(rgb));
    if (saved) {
        // The rows are in screen order; without this the file would come out upside down.
        ilRegisterOrigin(IL_ORIGIN_UPPER_LEFT);
        saved = ilSaveImage(path.c_str());
    }
    if (!saved)
        std::printf("Couldn't save image %s (DevIL error 0x%x)\n", path.c_str(), ilGetError());
    ilDeleteImages(1, &image);
    return saved;
}
