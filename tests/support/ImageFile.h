#pragma once

#include <string>
#include <vector>

// Picture files for tests, written and read with libpng and libjpeg, the libraries the
// game decodes with. Pixels are RGB bytes, rows from the top.

// Nearly lossless, so a flat colour survives the trip through the game's JPEG decoder.
constexpr int kJpegQuality = 99;

// `width` by `height` RGB bytes as a PNG file's bytes; empty on failure.
std::vector<unsigned char> encodePng(int width, int height, const unsigned char* rgb);
// `width` by `height` RGB bytes as a JPEG file's bytes, at kJpegQuality; empty on failure.
std::vector<unsigned char> encodeJpeg(int width, int height, const unsigned char* rgb);
// A PNG or JPEG file's bytes (told by their first bytes) decoded into `rgb`; a PNG's alpha
// is dropped, its colours kept as they are. False on failure or any other format.
bool decodeRgbPicture(const std::vector<unsigned char>& file, int& width, int& height,
                      std::vector<unsigned char>& rgb);

// Writes `width` by `height` RGB bytes, top row first, to `path`; the extension picks the
// format, .png or .jpg. Prints one line and answers false on failure.
bool saveRgbImage(const std::string& path, int width, int height, const unsigned char* rgb);
