#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small picture files for tests, written without any image library, so what a test
// loads is exactly what it meant. Pixels are RGBA bytes, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    void set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
};

// Binary PPM (P6); alpha is dropped.
bool writePpm(const std::string& path, const RgbaImage& image);
// PNG with alpha, stored (uncompressed) deflate blocks.
bool writePng(const std::string& path, const RgbaImage& image);

// Two by two: red top left, green top right, blue bottom left, white bottom right.
RgbaImage quadrantImage();

// Removes the folder and everything in it when the test process ends.
void removeAtExit(const std::string& folder);
