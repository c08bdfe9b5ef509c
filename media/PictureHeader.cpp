/*
 * Works on the file's raw bytes without a decoder. The type found from the leading signature
 * selects the parser, and neither parser checks that signature again. Sizes are stored big-endian
 * in both formats, so one reader serves both; it has no bounds check, and callers compare lengths
 * first.
 */
#include "media/PictureHeader.h"

#include <cstdint>
#include <cstring>

namespace {

using Bytes = std::vector<unsigned char>;

bool startsWith(const Bytes& data, const char* magic, size_t length) {
    return data.size() >= length && std::memcmp(data.data(), magic, length) == 0;
}

std::uint32_t bigEndian(const Bytes& d, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | d[at + i];
    return v;
}

// The PNG's size from its IHDR chunk, which a PNG must start with.
bool pngSize(const Bytes& d, PictureSize& size) {
    // 8 signature bytes, 4 of chunk length and 4 of chunk type put the width at 16 and the height
    // at 20, ending at 24.
    if (d.size() < 24) return false;
    size = {static_cast<long>(bigEndian(d, 16, 4)), static_cast<long>(bigEndian(d, 20, 4))};
    return true;
}

// The JPEG's size from its frame header (an SOFn segment), walking the segments before it.
bool jpegSize(const Bytes& d, PictureSize& size) {
    size_t at = 2;
    while (at + 4 <= d.size()) {
        if (d[at] != 0xff) return false;
        const unsigned char marker = d[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        const size_t length = bigEndian(d, at + 2, 2);
        // C4, C8 and CC lie within the SOF range but are not frame headers.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > d.size()) return false;
            // Marker, length and a precision byte take 5 bytes; height comes before width.
            size.height = bigEndian(d, at + 5, 2);
            size.width = bigEndian(d, at + 7, 2);
            return true;
        }
        if (marker == 0xd9 || marker == 0xda) return false;  // end, or a scan before any frame
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20.
        at += 2 + length;
    }
    return false;
}

}  // namespace

PictureType pictureTypeByContent(const Bytes& d) {
    if (startsWith(d, "\x89PNG\r\n\x1a\n", 8)) return PictureType::Png;
    if (startsWith(d, "\xff\xd8\xff", 3)) return PictureType::Jpeg;
    return PictureType::Unknown;
}

bool pictureHeaderSize(PictureType type, const Bytes& d, PictureSize& size) {
    switch (type) {
    case PictureType::Png:
        return pngSize(d, size);
    case PictureType::Jpeg:
        return jpegSize(d, size);
    case PictureType::Unknown:
        break;
    }
    return false;
}
