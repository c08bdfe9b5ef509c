#include "media/PictureHeader.h"

#include <IL/il.h>

#include <cctype>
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

std::uint32_t littleEndian(const Bytes& d, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + i];
    return v;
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
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > d.size()) return false;
            size.height = bigEndian(d, at + 5, 2);
            size.width = bigEndian(d, at + 7, 2);
            return true;
        }
        if (marker == 0xd9 || marker == 0xda) return false;  // end, or a scan before any frame
        at += 2 + length;
    }
    return false;
}

// The numbers after a PNM's magic, skipping white space and # comments.
bool pnmSize(const Bytes& d, PictureSize& size) {
    size_t at = 2;
    long values[2] = {0, 0};
    for (long& value : values) {
        while (at < d.size() && (std::isspace(d[at]) || d[at] == '#')) {
            if (d[at] == '#')
                while (at < d.size() && d[at] != '\n') ++at;
            else
                ++at;
        }
        if (at >= d.size() || !std::isdigit(d[at])) return false;
        while (at < d.size() && std::isdigit(d[at]) && value < 1000000000L)
            value = value * 10 + (d[at++] - '0');
    }
    size.width = values[0];
    size.height = values[1];
    return true;
}

}  // namespace

// The format the file's first bytes name, IL_TYPE_UNKNOWN when they name none that
// DevIL reads (TGA, for one, has no such mark).
unsigned pictureTypeByContent(const Bytes& d) {
    if (startsWith(d, "\x89PNG\r\n\x1a\n", 8)) return IL_PNG;
    if (startsWith(d, "\xff\xd8\xff", 3)) return IL_JPG;
    if (startsWith(d, "GIF87a", 6) || startsWith(d, "GIF89a", 6)) return IL_GIF;
    if (startsWith(d, "BM", 2) && d.size() >= 26) return IL_BMP;
    if (d.size() >= 3 && d[0] == 'P' && d[1] >= '1' && d[1] <= '6' && std::isspace(d[2]))
        return IL_PNM;
    if (startsWith(d, "II*\0", 4) || startsWith(d, "MM\0*", 4)) return IL_TIF;
    if (startsWith(d, "8BPS", 4)) return IL_PSD;
    if (startsWith(d, "DDS ", 4)) return IL_DDS;
    return IL_TYPE_UNKNOWN;
}

// The picture's size as its header gives it, before anything is decoded; false for a
// format whose size isn't read here (it is checked once decoded) or a header cut short.
bool pictureHeaderSize(unsigned type, const Bytes& d, PictureSize& size) {
    switch (type) {
    case IL_PNG:
        if (d.size() < 24) return false;
        size = {static_cast<long>(bigEndian(d, 16, 4)), static_cast<long>(bigEndian(d, 20, 4))};
        return true;
    case IL_JPG:
        return jpegSize(d, size);
    case IL_GIF:
        if (d.size() < 10) return false;
        size = {static_cast<long>(littleEndian(d, 6, 2)), static_cast<long>(littleEndian(d, 8, 2))};
        return true;
    case IL_BMP:
        if (littleEndian(d, 14, 4) == 12) {  // the old OS/2 header: 16-bit sides
            size = {static_cast<long>(littleEndian(d, 18, 2)),
                    static_cast<long>(littleEndian(d, 20, 2))};
        } else {
            // The height is negative for rows stored top first.
            const auto height = static_cast<std::int32_t>(littleEndian(d, 22, 4));
            size = {static_cast<long>(static_cast<std::int32_t>(littleEndian(d, 18, 4))),
                    height < 0 ? -static_cast<long>(height) : static_cast<long>(height)};
        }
        return true;
    case IL_PNM:
        return pnmSize(d, size);
    case IL_PSD:
        if (d.size() < 22) return false;
        size = {static_cast<long>(bigEndian(d, 18, 4)), static_cast<long>(bigEndian(d, 14, 4))};
        return true;
    case IL_DDS:
        if (d.size() < 20) return false;
        size = {static_cast<long>(littleEndian(d, 16, 4)),
                static_cast<long>(littleEndian(d, 12, 4))};
        return true;
    default:
        return false;
    }
}
