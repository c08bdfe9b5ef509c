/*
 * Writes small RGBA pictures as PPM or PNG by assembling the bytes by hand, and removes test
 * folders at exit. For PNG, the rows are gathered with their filter bytes, wrapped in an
 * uncompressed zlib stream, and put into chunks that carry their length and checksum. The folder
 * list is shared by the calls of removeAtExit and the one exit handler.
 */
#include "support/RgbaImage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

// The point must lie inside the picture, with pixels already sized to width * height * 4. At width
// 2, (1, 1) starts at byte 12.
void RgbaImage::set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

bool writePpm(const std::string& path, const RgbaImage& image) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.width << " " << image.height << "\n255\n";
    for (size_t i = 0; i < image.pixels.size(); i += 4)
        out.write(reinterpret_cast<const char*>(&image.pixels[i]), 3);
    return static_cast<bool>(out);
}

namespace {

std::uint32_t crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // One bit a round: 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise,
        // so the constant is mixed in only for a set bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, as PNG and the zlib trailer need: 18 becomes 0, 0, 0, 18.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& body) {
    // The length counts the body alone, while the checksum covers the type and the body.
    put32(out, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, crc32(typed.data(), typed.size()));
}

}  // namespace

bool writePng(const std::string& path, const RgbaImage& image) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no row filter
        const auto* row = &image.pixels[static_cast<size_t>(y) * image.width * 4];
        raw.insert(raw.end(), row, row + image.width * 4);
    }
    // zlib stream of stored blocks (at most 65535 bytes each) and an Adler-32 trailer.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // The test for at == 0 gives an empty picture its one, final block, without which the stream
    // would have no end.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        // Marks the last block with 1, then gives the length low byte first and its complement.
        // The 2 by 2 picture has 18 raw bytes, so this writes 1, 18, 0, 237, 255.
        z.push_back(at + n >= raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        if (raw.empty()) break;
    }
    // The checksum is taken over the raw rows with their filter bytes, not over the block headers.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

RgbaImage quadrantImage() {
    RgbaImage image{2, 2, std::vector<std::uint8_t>(16)};
    image.set(0, 0, 255, 0, 0);
    image.set(1, 0, 0, 255, 0);
    image.set(0, 1, 0, 0, 255);
    image.set(1, 1, 255, 255, 255);
    return image;
}

namespace {
std::vector<std::string>& foldersToRemove() {
    static std::vector<std::string> folders;
    return folders;
}
}  // namespace

void removeAtExit(const std::string& folder) {
    // Only the first call registers the handler. The list is built by this very test, before
    // atexit, so it is destroyed after the handler has run; registering first would leave the
    // handler a dead list.
    if (foldersToRemove().empty())
        std::atexit([] {
            // Errors go into a code rather than an exception, so one folder that can't be removed
            // doesn't stop the others.
            std::error_code ignored;
            for (const std::string& f : foldersToRemove()) std::filesystem::remove_all(f, ignored);
        });
    foldersToRemove().push_back(folder);
}
